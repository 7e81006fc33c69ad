// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// One cold load of a web page in Debian's Chromium: prints the milliseconds from the start of
// navigation to the last byte of the page's files, to the page showing its canvas (the loader
// does so once the module is compiled and about to run) and to the first frame that shows the
// page as it settles.
// The frames are the browser's own, as it composites them (a screencast at half size, each with
// its swap time). The load has settled once the page shows its canvas and no new frame has come
// for a while (a page that never stops changing fails at the deadline); the first paint is the
// first frame equal to that last one (no channel of any pixel off by more than 8 of 255, for the
// scaling's rounding), so the program's window is there whole, whatever it shows.
// Usage: node first_paint.mjs URL [PNG]   PNG: where to keep the frame taken as the first paint
// WEB_LOAD_FRAMES=1 lists every frame on stderr: its time and whether it equals the settled one.
// The browser gets a fresh profile and its cache off; every wait gives up after WEB_DEADLINE
// seconds (120). WEB_LOAD_LINK=MBIT,MS makes its link that slow (each way) and that late.
import { chromium } from 'playwright-core';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { PNG } from 'pngjs';

const [url, keep] = process.argv.slice(2);
const deadlineMs = 1000 * Number(process.env.WEB_DEADLINE ?? 120);
const SETTLE_MS = 2000;
const TOLERANCE = 8;
const FLAGS = ['--no-sandbox', '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
  '--disable-quic'];

function sameFrame(a, b) {
  if (a.width !== b.width || a.height !== b.height) return false;
  for (let i = 0; i < a.data.length; i++) if (Math.abs(a.data[i] - b.data[i]) > TOLERANCE) return false;
  return true;
}

const profile = mkdtempSync(join(tmpdir(), 'web-load-profile-'));
const env = { ...process.env };
delete env.DISPLAY; // headless: no X server of the caller's
const context = await chromium.launchPersistentContext(profile, {
  executablePath: process.env.VEXLOR_CHROMIUM ?? '/usr/bin/chromium',
  headless: false, // --headless=new is among the flags, not Playwright's own choice
  args: FLAGS,
  env,
  viewport: { width: 1280, height: 1024 },
  deviceScaleFactor: 1,
  timeout: deadlineMs,
});
try {
  const page = context.pages()[0] ?? (await context.newPage());
  page.setDefaultTimeout(deadlineMs);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (process.env.WEB_LOAD_LINK) {
    const [mbit, latency] = process.env.WEB_LOAD_LINK.split(',').map(Number);
    const bytesPerSecond = (mbit * 1e6) / 8;
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond });
  }
  // Frames are kept as they come and decoded only once the load is over, so that watching costs
  // the browser no more than encoding them.
  const frames = [];
  cdp.on('Page.screencastFrame', (frame) => {
    frames.push({ swapped: 1000 * frame.metadata.timestamp, png: frame.data, arrived: Date.now() });
    cdp.send('Page.screencastFrameAck', { sessionId: frame.sessionId }).catch(() => {});
  });
  // Seen from inside the page, at once: its main thread may be too busy to answer a question.
  await page.addInitScript(() => {
    new MutationObserver((changes, observer) => {
      // The program's canvas, or the frame that holds it.
      const canvas = changes.find((change) => ['canvas', 'iframe'].includes(change.target.localName))?.target;
      if (canvas && getComputedStyle(canvas).display !== 'none') {
        window.canvasShownAt = performance.now();
        observer.disconnect();
      }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['style'] });
  });
  await cdp.send('Page.startScreencast', { format: 'png', maxWidth: 640, maxHeight: 512 });
  await page.goto(url, { waitUntil: 'commit' });
  const navigationStart = await page.evaluate(() => performance.timeOrigin);
  await page.locator('canvas, iframe').first().waitFor({ state: 'visible' });
  const until = Date.now() + deadlineMs;
  while (!frames.length || Date.now() - frames.at(-1).arrived < SETTLE_MS) {
    if (Date.now() > until) throw new Error(`the page never settled (waited ${deadlineMs / 1000}s)`);
    await page.waitForTimeout(100);
  }
  await cdp.send('Page.stopScreencast');
  const pictures = frames.map((frame) => PNG.sync.read(Buffer.from(frame.png, 'base64')));
  const settled = pictures.map((picture) => sameFrame(picture, pictures.at(-1)));
  if (process.env.WEB_LOAD_FRAMES === '1') {
    frames.forEach((frame, i) => console.error(`frame ${Math.round(frame.swapped - navigationStart)} ms${settled[i] ? ' settled' : ''}`));
  }
  const first = settled.indexOf(true);
  if (keep) writeFileSync(keep, Buffer.from(frames[first].png, 'base64'));
  const [downloaded, canvasShown] = await page.evaluate(() => [
    Math.max(...performance.getEntriesByType('resource').map((entry) => entry.responseEnd)),
    window.canvasShownAt,
  ]);
  console.log(Math.round(downloaded), Math.round(canvasShown), Math.round(frames[first].swapped - navigationStart));
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}
