// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The part of Playwright's page that the walk uses (walk.mjs, drive.mjs, storm.mjs), over a
// WebDriver client, for the engines Playwright cannot drive as Debian ships them. A subclass
// gives the primitives: shot() (the viewport as PNG, in device pixels), run(fn, arg), key(name)
// with the walk's key names (Playwright's), move(x, y), click(x, y, button) and, for the storm,
// wheel(dx, dy), in CSS pixels. An element is looked at through the page's own script, and
// pressed by the pointer.
import { writeFileSync } from 'node:fs';
import { within } from './failure.mjs';

const POLL_MS = 200;

export class DrivenPage {
  constructor() {
    this.keyboard = { press: (key) => this.key(key) };
    this.mouse = {
      move: (x, y) => this.move(x, y),
      click: (x, y, { button = 'left' } = {}) => this.click(x, y, button),
      wheel: (dx, dy) => this.wheel(dx, dy),
    };
  }

  async screenshot({ path, timeout = 30000 } = {}) {
    const png = await within(timeout, this.shot(), `no screenshot within ${timeout / 1000}s`);
    if (path) writeFileSync(path, png);
    return png;
  }

  evaluate(fn, arg) {
    return this.run(fn, arg);
  }

  title() {
    return this.run(() => document.title);
  }

  locator(selector) {
    return new Locator(this, selector);
  }
}

class Locator {
  constructor(page, selector) {
    this.page = page;
    this.selector = selector;
  }

  // The element's centre in CSS pixels while it shows, or null.
  centre() {
    return this.page.run((selector) => {
      const element = document.querySelector(selector);
      if (!element || !element.checkVisibility({ visibilityProperty: true })) return null;
      const box = element.getBoundingClientRect();
      return box.width && box.height ? { x: box.x + box.width / 2, y: box.y + box.height / 2 } : null;
    }, this.selector);
  }

  async isVisible() {
    return (await this.centre()) !== null;
  }

  innerText() {
    return this.page.run((selector) => document.querySelector(selector)?.innerText ?? '', this.selector);
  }

  async waitFor({ timeout = 30000 } = {}) {
    const until = Date.now() + timeout;
    for (;;) {
      const centre = await this.centre();
      if (centre) return centre;
      if (Date.now() > until) throw new Error(`${this.selector} did not show within ${timeout / 1000}s`);
      await new Promise((wait) => setTimeout(wait, POLL_MS));
    }
  }

  async click({ timeout } = {}) {
    const { x, y } = await this.waitFor({ timeout });
    await this.page.click(x, y, 'left');
  }
}
