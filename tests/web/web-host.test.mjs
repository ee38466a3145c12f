// The browser host in headless Chromium at a phone's size: the shared first-half-hour script
// must print exactly the state lines zembra-sim prints, its screenshots must be real pictures
// of the phone's screen, a finger's touch must reach the game, and the save must outlive a
// reload and a tab closed without warning.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { openBrowser, Phone, Root } from './browser.mjs';

const Script = join(Root, 'docs/scenarios/first-half-hour.jsonl');
const Sim = process.env.ZEMBRA_SIM || join(Root, 'build/debug/src/hosts/zembra-sim');
const ShotFolder = join(Root, 'build/web-test/screenshots');

const stateLines = (output) => output.split('\n').filter((line) => line.startsWith('{'));

// Width and height from a PNG's header (IHDR is always the first chunk).
function pngSize(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG', 'not a PNG');
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

let chromium;
before(async () => { chromium = await openBrowser(); });
after(async () => { await chromium?.close(); });

describe('the shared scenario', () => {
  test('plays to the same state lines as zembra-sim and draws every screenshot', async () => {
    const expected = stateLines(execFileSync(Sim, ['--scenario', Script], { encoding: 'utf8' }));
    assert.ok(expected.length > 40, 'zembra-sim printed too few state lines');

    const page = await chromium.page('?scenario');
    const run = await page.evaluate((text) => window.zembra.runScenario(text), readFileSync(Script, 'utf8'));
    assert.equal(run.error, '');
    assert.ok(run.ok);
    const actual = stateLines(run.output);
    assert.equal(actual.length, expected.length, 'number of state lines');
    actual.forEach((line, i) => assert.equal(line, expected[i], `state line ${i + 1}`));

    const asked = readFileSync(Script, 'utf8').split('\n').filter((l) => l.includes('"screenshot"'))
      .map((l) => JSON.parse(l).path);
    assert.deepEqual(Object.keys(run.screenshots).sort(), [...asked].sort());
    mkdirSync(ShotFolder, { recursive: true });
    for (const [path, url] of Object.entries(run.screenshots)) {
      const bytes = Buffer.from(url.slice(url.indexOf(',') + 1), 'base64');
      assert.deepEqual(pngSize(bytes), { width: Phone.width * Phone.deviceScaleFactor,
                                         height: Phone.height * Phone.deviceScaleFactor }, path);
      writeFileSync(join(ShotFolder, path.split('/').pop()), bytes);
    }
    await page.close();
  });

  test('a script with a bad line stops before anything runs, naming the line', async () => {
    const page = await chromium.page('?scenario');
    const run = await page.evaluate((text) => window.zembra.runScenario(text),
                                    '{"op":"frames","count":2}\n{"op":"fly"}\n');
    assert.equal(run.ok, false);
    assert.match(run.error, /scenario line 2/);
    assert.equal(run.output, '');
    await page.close();
  });
});

// Waits for the page's game to reach a state that passes `accept` (polled, bounded).
async function waitForState(page, accept, what) {
  for (let i = 0; i < 300; ++i) {
    const state = await page.evaluate(() => window.zembra.state());
    if (state && accept(state)) return state;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`timed out waiting for ${what}`);
}

const occupied = (state) => state.board.filter((entry) => entry !== null).length;
// The board is listed (empty) a frame before the save has filled it: only a loaded game counts.
const loadedBoard = (state) => state.loaded === true && Array.isArray(state.board) && state.board.length > 0;

async function tapControl(page, control) {
  const point = await page.evaluate((name) => window.zembra.controlPoint(name), control);
  await page.touchscreen.tap(point.x, point.y);
}

// A page whose player has finished the tutorial (through the developer hook), for the tests
// that are about something else.
async function pageOfAFinishedPlayer(context, options = {}) {
  const page = await chromium.page('?developer', { context, ...options });
  await waitForState(page, loadedBoard, 'the board');
  assert.equal(await page.evaluate(() => window.zembra.developer({ command: 'finishTutorial' })), '');
  return page;
}

// Buys one creature with a finger on the buy button; the state with it on the board. A new
// player first taps through the narrator's greeting, as the tutorial asks.
async function buyWithATouch(page) {
  let fresh = await waitForState(page, loadedBoard, 'the board');
  // The panel takes taps once it has come in: touch again until the line changes.
  for (let touch = 0; touch < 80 && (fresh.narrator || fresh.tutorialStep?.startsWith('TalkingPerson')); ++touch) {
    if (fresh.narrator) await tapControl(page, 'ui:TutorialNext').catch(() => {});
    await new Promise((r) => setTimeout(r, 250));
    fresh = await page.evaluate(() => window.zembra.state());
  }
  const before = occupied(fresh);
  // The buy button appears a moment after the board; retry the touch until it is there.
  for (let attempt = 0; attempt < 20; ++attempt) {
    try {
      await tapControl(page, 'buy');
      const bought = await waitForState(page, (s) => occupied(s) > before, 'the bought creature').catch(() => null);
      if (bought) return bought;
    } catch {
      await new Promise((r) => setTimeout(r, 250));
    }
  }
  assert.fail('a touch on the buy button bought nothing');
}

// The tab goes to the background: the game pauses and saves, and IndexedDB is written.
async function hideTab(page) {
  return page.evaluate(async () => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
    await window.zembra.whenFlushed();
    return window.zembra.metrics.frames;
  });
}

describe('a player on a phone', () => {
  test('buys with a touch, and the save outlives a hidden tab, a reload and a closed tab', async () => {
    const context = await chromium.freshContext();
    let page = await chromium.page('', { context });
    const bought = await buyWithATouch(page);
    assert.notEqual(await page.evaluate(() => window.zembra.audioState()), 'none', 'the touch started no sound');

    const framesBefore = await hideTab(page);
    await new Promise((r) => setTimeout(r, 500));
    assert.equal(await page.evaluate(() => window.zembra.metrics.frames), framesBefore, 'a hidden tab drew');
    assert.ok(await page.evaluate(() => window.zembra.flushes()) > 0, 'nothing was written to IndexedDB');

    await page.reload({ waitUntil: 'load' });
    await page.evaluate(() => window.zembra.ready);
    const reloaded = await waitForState(page, loadedBoard, 'the board after the reload');
    assert.equal(occupied(reloaded), occupied(bought), 'the reload lost the creature');
    assert.equal(reloaded.maxItemLevel, bought.maxItemLevel);

    // Closed with no warning (no pause, no unload handlers): the last safe write is still there.
    await page.close({ runBeforeUnload: false });
    page = await chromium.page('', { context });
    const reopened = await waitForState(page, loadedBoard, 'the board after closing');
    assert.ok(occupied(reopened) >= occupied(bought), 'closing the tab lost progress');
    assert.equal(reopened.level, reloaded.level);
    await context.close();
  });

  test('a save that IndexedDB refuses once is written again and outlives a reload', { timeout: 600000 }, async () => {
    const context = await chromium.freshContext();
    const page = await pageOfAFinishedPlayer(context);
    const bought = await buyWithATouch(page);
    // The next write to IndexedDB fails at once, as when the browser closes the connection.
    await page.evaluate(() => {
      const transaction = IDBDatabase.prototype.transaction;
      let refused = false;
      IDBDatabase.prototype.transaction = function (stores, mode) {
        if (mode === 'readwrite' && !refused) {
          refused = true;
          throw new DOMException('refused once', 'InvalidStateError');
        }
        return transaction.call(this, stores, mode);
      };
    });
    await hideTab(page);
    assert.ok(await page.evaluate(() => window.zembra.flushFailures()) > 0, 'the refused write went unnoticed');

    await page.reload({ waitUntil: 'load' });
    await page.evaluate(() => window.zembra.ready);
    const reloaded = await waitForState(page, loadedBoard, 'the board after the reload');
    assert.equal(occupied(reloaded), occupied(bought), 'the refused write lost the creature');
    await context.close();
  });

  test('comes back to a closed tab two hours later and is paid for the time away', async () => {
    const context = await chromium.freshContext();
    // The window comes only to a player past the tutorial (a new one is paid without it).
    let page = await pageOfAFinishedPlayer(context);
    await buyWithATouch(page);
    await hideTab(page);
    const left = await page.evaluate(() => window.zembra.state());
    await page.close({ runBeforeUnload: false });

    const away = 2 * 3600;
    page = await chromium.page('', { context, clockAheadSeconds: away });
    const back = await waitForState(page, (s) => s.windows?.includes('OfflineEarningsWindow'),
                                    'the offline earnings window');

    // The board as the save brought it back (it may hold a creature still arriving when the
    // closing page was read) for two hours, from the world's documents: each creature's earnings
    // times its speed a second, the first bracket's share for both hours, the 1.2 comeback bonus.
    const dragons = join(Root, 'content/IdlerBundles/maincontent_dragons');
    const items = JSON.parse(readFileSync(join(dragons, 'GameItems.json'), 'utf8')).GameItems;
    const brackets = JSON.parse(readFileSync(join(dragons, 'Balance.json'), 'utf8')).OfflineEarningsRewards;
    assert.ok(brackets[0].HourUpperLimit >= 2, 'the first bracket no longer covers two hours');
    assert.ok(occupied(back) >= occupied(left), 'the creatures did not come back');
    const perSecond = back.board.filter((entry) => entry !== null)
      .map((entry) => items.find((i) => i.Level === entry.level))
      .reduce((sum, item) => sum + Number(item.Earnings) * item.Speed, 0);
    assert.ok(perSecond > 0, 'the saved board earns nothing');
    const paid = perSecond * away * brackets[0].RewardMultiplier * 1.2;
    // The real seconds between closing and reading add a little: the next bracket's share, and
    // the board's income while the page ran.
    const gain = Number(BigInt(back.money) - BigInt(left.money));
    const slack = 60 * perSecond * 1.2 + 60 * perSecond;
    assert.ok(gain >= paid - 1 && gain <= paid + slack,
              `paid ${gain} for two hours away, expected ${paid} (at most ${slack} more)`);
    await context.close();
  });

  test('the back gesture closes the window on top, and leaves the page from the bare main screen', async () => {
    const context = await chromium.freshContext();
    const page = await pageOfAFinishedPlayer(context);
    await waitForState(page, (s) => loadedBoard(s) && s.windows?.length === 0, 'the bare main screen');
    const gameUrl = page.url();
    // A touch in the frame the tutorial's overlay goes away may be lost: touch until it opens.
    let shop = null;
    for (let attempt = 0; attempt < 10 && !shop; ++attempt) {
      await tapControl(page, 'ui:ShopButton').catch(() => {});
      for (let i = 0; i < 20 && !shop; ++i) {
        const s = await page.evaluate(() => window.zembra.state());
        if (s?.windows?.includes('ShopWindowHandler')) shop = s;
        else await new Promise((r) => setTimeout(r, 100));
      }
    }
    assert.ok(shop, 'a touch on the shop button opened no shop');

    await page.goBack();
    await waitForState(page, (s) => s.windows?.length === 0, 'the shop closed by Back');
    assert.equal(page.url(), gameUrl, 'Back with a window open left the game');

    // Nothing left to close: the browser goes back to the page before the game.
    await page.goBack();
    for (let i = 0; i < 50 && page.url() === gameUrl; ++i) await new Promise((r) => setTimeout(r, 100));
    assert.equal(page.url(), 'about:blank', 'Back on the bare main screen kept the player in the game');
    await context.close();
  });
});
