// The browser host beside the desktop host, on this machine: time to the first finished frame
// after load, frame time with a full board, and memory. Not a test: it prints figures.
//   node bench/web/web-vs-sdl.mjs        (after `make web` and `make build-release`)
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createInterface } from 'node:readline';
import { join } from 'node:path';
import { openBrowser, Phone, Root } from '../../tests/web/browser.mjs';

const Frames = 300;
const FullBoard = readFileSync(join(Root, 'bench/web/full-board.jsonl'), 'utf8');
const SdlHost = process.env.ZEMBRA_SDL || join(Root, 'build/release/src/hosts/zembra');
const size = `${Phone.width * Phone.deviceScaleFactor}x${Phone.height * Phone.deviceScaleFactor}`;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mb = (bytes) => `${(bytes / 1048576).toFixed(1)} MB`;

// Runs a scenario in the SDL host (offscreen) and notes when each "log" line comes out.
function runSdl(script) {
  return new Promise((resolve, reject) => {
    const started = performance.now();
    const child = spawn(SdlHost, ['--size', size, '--scenario', '-'], {
      env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', LP_NUM_THREADS: '1' }, stdio: ['pipe', 'pipe', 'inherit'] });
    const marks = {};
    let rss = 0;
    createInterface({ input: child.stdout }).on('line', (line) => {
      if (!line.startsWith('# ')) return;
      marks[line.slice(2)] = performance.now() - started;
      const status = readFileSync(`/proc/${child.pid}/status`, 'utf8');
      rss = Math.max(rss, Number(/VmRSS:\s+(\d+)/.exec(status)[1]) * 1024);
    });
    child.on('error', reject);
    child.on('exit', (code) => (code === 0 ? resolve({ marks, rss }) : reject(new Error(`zembra exited ${code}`))));
    child.stdin.end(script);
  });
}

async function web() {
  const chromium = await openBrowser();
  try {
    const page = await chromium.page();
    await page.waitForFunction(() => window.zembra.metrics.firstFrameMs !== null, { timeout: 120000 });
    const firstFrameMs = await page.evaluate(() => window.zembra.metrics.firstFrameMs);
    await page.close();

    const bench = await chromium.page('?scenario');
    const run = await bench.evaluate((text) => window.zembra.runScenario(text, { keepRunning: true }), FullBoard);
    if (!run.ok) throw new Error(run.error);
    const board = JSON.parse(run.output.split('\n').filter((l) => l.startsWith('{')).pop()).board;
    await bench.evaluate((n) => window.zembra.measureFrames(n), 30); // warm the atlas
    const measured = await bench.evaluate((n) => window.zembra.measureFrames(n), Frames);
    // The metrics domain answers only once it is enabled.
    const devtools = await bench.createCDPSession();
    await devtools.send('Performance.enable');
    const metrics = await devtools.send('Performance.getMetrics');
    const jsHeap = metrics.metrics.find((m) => m.name === 'JSHeapUsedSize').value;
    await bench.close();
    return { firstFrameMs, frameMs: median(measured.times), wasm: measured.wasmBytes, jsHeap,
             creatures: board.filter((e) => e).length };
  } finally {
    await chromium.close();
  }
}

async function sdl() {
  const first = await runSdl('{"op":"frames","count":1}\n{"op":"log","message":"first"}\n');
  const full = await runSdl(`${FullBoard}{"op":"frames","count":30}\n{"op":"log","message":"start"}\n` +
                            `{"op":"frames","count":${Frames}}\n{"op":"log","message":"end"}\n`);
  return { firstFrameMs: first.marks.first, frameMs: (full.marks.end - full.marks.start) / Frames, rss: full.rss };
}

const w = await web();
const s = await sdl();
console.log(`Screen ${size} (a ${Phone.width}x${Phone.height} phone at device scale ${Phone.deviceScaleFactor}); ` +
            `full board: ${w.creatures} creatures`);
console.log('                                   browser (headless chromium)   SDL host (offscreen)');
console.log(`first finished frame after load   ${w.firstFrameMs.toFixed(0).padStart(8)} ms` +
            `${s.firstFrameMs.toFixed(0).padStart(25)} ms`);
console.log(`frame time, full board (median)   ${w.frameMs.toFixed(2).padStart(8)} ms` +
            `${s.frameMs.toFixed(2).padStart(25)} ms (mean)`);
console.log(`memory                            ${mb(w.wasm).padStart(11)} wasm + ${mb(w.jsHeap)} JS heap` +
            `${mb(s.rss).padStart(10)} resident`);
