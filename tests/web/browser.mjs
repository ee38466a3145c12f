// Debian's chromium, headless, at a phone's size with touch, on build/web served from
// 127.0.0.1. Shared by the browser tests and the benchmark.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from '../../scripts/serve-web.mjs';

export const Root = resolve(import.meta.dirname, '../..');
export const WebFolder = join(Root, 'build/web');
export const Phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

export async function openBrowser() {
  const server = await serve(WebFolder);
  const profile = mkdtempSync(join(tmpdir(), 'zembra-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
                '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args,
                                           headless: true, protocolTimeout: 600000 });
  const url = `http://127.0.0.1:${server.address().port}/`;
  return {
    browser, url,
    // clockAheadSeconds moves the page's wall clock forward, as if that much time had passed
    // since the last visit (the module reads the time through Date.now).
    async page(query = '', { clockAheadSeconds = 0, context = browser } = {}) {
      const page = await context.newPage();
      if (clockAheadSeconds) {
        await page.evaluateOnNewDocument((seconds) => {
          const realNow = Date.now;
          Date.now = () => realNow() + seconds * 1000;
        }, clockAheadSeconds);
      }
      page.on('pageerror', (error) => console.error(`page error: ${error.message}`));
      page.on('console', (message) => {
        if (message.type() === 'error') console.error(`page console: ${message.text()}`);
      });
      await page.emulate({ viewport: Phone, userAgent: await browser.userAgent() });
      await page.goto(url + query, { waitUntil: 'load' });
      await page.evaluate(() => window.zembra.ready);
      return page;
    },
    // A browser context of its own: its pages share one storage that no other test sees.
    async freshContext() {
      return browser.createBrowserContext();
    },
    async close() {
      await browser.close();
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
