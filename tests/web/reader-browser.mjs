// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Debian's Chromium on the X display in DISPLAY, not headless, its accessibility on and exposed on
// the accessibility bus of DBUS_SESSION_BUS_ADDRESS, showing the served page with the keyboard in
// the page's canvas, as a reader's user who tabbed into it has it. Prints "ready" once the page is
// up; runs until it is ended.
// Usage: node reader-browser.mjs PAGE_FOLDER
import { chromium } from 'playwright-core';
import { serveFolder } from './serve.mjs';
import { CHROMIUM_FLAGS } from './browser.mjs';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [pageFolder] = process.argv.slice(2);
const deadlineMs = 1000 * Number(process.env.WEB_DEADLINE ?? 60);
const server = await serveFolder(pageFolder);
const profile = mkdtempSync(join(tmpdir(), 'web-reader-profile-'));
// The browser would offer to translate the page, a bubble that takes the reader's attention.
mkdirSync(join(profile, 'Default'));
writeFileSync(join(profile, 'Default', 'Preferences'), JSON.stringify({ translate: { enabled: false } }));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: process.env.VEXLOR_CHROMIUM ?? '/usr/bin/chromium',
  headless: false,
  args: [
    ...CHROMIUM_FLAGS,
    '--test-type', // no bar warning of --no-sandbox, which a reader would read too
    '--force-renderer-accessibility',
    '--start-maximized',
  ],
  env: { ...process.env, ACCESSIBILITY_ENABLED: '1' },
  viewport: null,
  timeout: deadlineMs,
});
const page = context.pages()[0] ?? (await context.newPage());
page.setDefaultTimeout(deadlineMs);
await page.goto(`${server.origin}/index.html`);
await page.bringToFront();
// The program's frame and its canvas, there once the program has drawn its first window.
const canvas = async () => {
  for (const frame of page.frames()) if (await frame.$('canvas[aria-owns]')) return frame;
  return null;
};
const until = Date.now() + deadlineMs;
let frame;
while (!(frame = await canvas())) {
  if (Date.now() > until) throw new Error('the page showed no program');
  await new Promise((pause) => setTimeout(pause, 200));
}
await frame.focus('canvas');
console.log('ready');
const end = async () => {
  await context.close().catch(() => {});
  await server.close();
  rmSync(profile, { recursive: true, force: true });
  process.exit(0);
};
process.on('SIGTERM', end);
process.on('SIGINT', end);
