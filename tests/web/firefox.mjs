// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Debian's Firefox ESR, driven through puppeteer-core over WebDriver BiDi (Firefox's own Remote
// Agent: no separate driver, and no browser downloaded). Firefox has no WebGL when headless, so it
// runs on the test's X server (DISPLAY), where it draws WebGL with Mesa's software GL as it comes:
// no preference is changed for it.
// Each page gets a fresh profile, the walk's viewport at the device pixel ratio asked for, and the
// guards of browser.mjs: a request off the local server is stopped and written down, and so is
// every console error and uncaught exception.
import puppeteer from 'puppeteer-core';
import { VIEWPORT } from './browser.mjs';
import { DrivenPage } from './driven-page.mjs';

const KEYS = { Space: ' ' }; // the walk's key names (Playwright's) that puppeteer spells otherwise over BiDi

class FirefoxPage extends DrivenPage {
  constructor(page) {
    super();
    this.page = page;
  }
  async shot() {
    return Buffer.from(await this.page.screenshot({ type: 'png' }));
  }
  run(fn, arg) {
    return this.page.evaluate(fn, arg);
  }
  key(name) {
    return this.page.keyboard.press(KEYS[name] ?? name, { delay: 0 });
  }
  move(x, y) {
    return this.page.mouse.move(x, y);
  }
  click(x, y, button) {
    return this.page.mouse.click(x, y, { button, delay: 0 });
  }
  async wheel(dx, dy) {
    await this.page.mouse.wheel({ deltaX: dx, deltaY: dy });
  }
}

// The page's own requests: those for the local server, or for what the page made of its bytes.
const local = (origin, url) => url.startsWith(origin + '/') || url.startsWith(`blob:${origin}/`) || url.startsWith('data:');

// Resolves to the session browser.mjs gives, with the page at the origin's index.html.
export async function openPage(origin, deviceScaleFactor, deadlineMs) {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.VEXLOR_FIREFOX ?? '/usr/bin/firefox-esr',
    headless: false,
    args: [`--width=${VIEWPORT.width}`, `--height=${VIEWPORT.height}`],
    timeout: deadlineMs,
    protocolTimeout: deadlineMs,
  });
  const foreign = [];
  const errors = [];
  const messages = [];
  try {
    const page = (await browser.pages())[0] ?? (await browser.newPage());
    await page.setViewport({ ...VIEWPORT, deviceScaleFactor });
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      if (local(origin, request.url())) return request.continue();
      foreign.push(request.url());
      return request.abort('blockedbyclient');
    });
    page.on('console', (message) => {
      messages.push(`${message.type()}: ${message.text()}`);
      if (message.type() === 'error') errors.push(`console: ${message.text()}`);
    });
    page.on('pageerror', (error) => errors.push(`exception: ${error.message}`));
    page.setDefaultTimeout(deadlineMs);
    await page.goto(`${origin}/index.html`, { timeout: deadlineMs });
    return { page: new FirefoxPage(page), foreign, errors, messages, close: () => browser.close() };
  } catch (error) {
    await browser.close().catch(() => {});
    throw error;
  }
}
