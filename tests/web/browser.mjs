// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Debian's Chromium, headless, driven through playwright-core: never a browser of its own. Each
// page gets a fresh profile, a viewport of 1280x1024 CSS pixels (or the screen asked for: its
// size, a phone's or tablet's viewport, touch) at the device pixel ratio asked for, and guards:
// a request that is not for the local server is stopped and written down, and
// so is every console error, uncaught exception and crash. Every console line is kept, to look at.
import { chromium } from 'playwright-core';
import { serveFolder } from './serve.mjs';
import { Failure } from './failure.mjs';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const VIEWPORT = { width: 1280, height: 1024 };

// What every Chromium of the tests is started with: software WebGL, and nothing that reaches out
// to the network on its own.
export const CHROMIUM_FLAGS = [
  '--no-sandbox', // as root
  '--use-angle=swiftshader', // WebGL on the processor: no graphics card on the machine
  '--enable-unsafe-swiftshader',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
];
const FLAGS = ['--headless=new', ...CHROMIUM_FLAGS];

// Resolves to { page, foreign, errors, messages, sendClick(x, y), close() } with the page at the
// origin's index.html, or at another path of it. options: path, viewport, isMobile and hasTouch
// (a phone's or tablet's screen), also (more origins the page may load from: an embedding
// page's). sendClick sends a left button's press and release at once, without waiting for the
// page to take either (drive.mjs holds the page meanwhile).
export async function openPage(origin, deviceScaleFactor, deadlineMs, { path = '/index.html', viewport = VIEWPORT, isMobile = false, hasTouch = false, also = [] } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'web-walk-profile-'));
  const env = { ...process.env };
  delete env.DISPLAY; // headless: nothing of it may reach the test's X server
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.VEXLOR_CHROMIUM ?? '/usr/bin/chromium',
    headless: false, // --headless=new is among the flags, as asked, not Playwright's own choice
    args: FLAGS,
    env,
    viewport,
    deviceScaleFactor,
    isMobile,
    hasTouch,
    timeout: deadlineMs,
  });
  const foreign = [];
  const errors = [];
  const messages = []; // every console line
  await context.route('**/*', (route) => {
    const url = route.request().url();
    if ([origin, ...also].some((allowed) => url.startsWith(allowed + '/'))) return route.continue();
    foreign.push(url);
    return route.abort('blockedbyclient');
  });
  context.on('websocket', (socket) => foreign.push(socket.url()));
  const page = context.pages()[0] ?? (await context.newPage());
  page.on('console', (message) => {
    messages.push(`${message.type()}: ${message.text()}`);
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => errors.push(`exception: ${error.message}`));
  page.on('crash', () => errors.push('the page crashed'));
  page.setDefaultTimeout(deadlineMs);
  await page.goto(origin + path, { timeout: deadlineMs });
  const cdp = await context.newCDPSession(page);
  const sendClick = (x, y) => {
    const event = { x, y, button: 'left', clickCount: 1 };
    return Promise.all([
      cdp.send('Input.dispatchMouseEvent', { ...event, type: 'mousePressed', buttons: 1 }),
      cdp.send('Input.dispatchMouseEvent', { ...event, type: 'mouseReleased', buttons: 0 }),
    ]);
  };
  return {
    page,
    foreign,
    errors,
    messages,
    sendClick,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// How often each line occurs.
export function tally(lines) {
  const times = new Map();
  for (const line of lines) times.set(line, (times.get(line) ?? 0) + 1);
  return times;
}

// Serves the folder, opens its page (in Chromium, or with open: engines.mjs) and walks it
// (walk(session, server)), then closes both.
// Resolves to { problems, session, server }: the FAIL lines of the walk's failure, of each request
// that left the local server and of each error the page logged.
export async function walkPage(folder, deviceScaleFactor, deadlineMs, walk, screen, open = openPage) {
  const server = await serveFolder(folder);
  const problems = [];
  let session;
  try {
    session = await open(server.origin, deviceScaleFactor, deadlineMs, screen);
    await walk(session, server);
  } catch (error) {
    problems.push(error instanceof Failure ? error.message : `FAIL: ${error.stack ?? error}`);
  } finally {
    await session?.close().catch(() => {});
    await server.close();
  }
  for (const url of session?.foreign ?? []) problems.push(`FAIL: a request left 127.0.0.1: ${url}`);
  for (const [error, times] of tally(session?.errors ?? [])) problems.push(`FAIL: ${error}${times > 1 ? ` (${times} times)` : ''}`);
  return { problems, session, server };
}
