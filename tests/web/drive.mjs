// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// How the walker's input reaches the page, and how it tells that the page still answers. The
// pace is part of what is walked, so it is set here and never left to the driver's defaults:
// - a key goes down and comes up at once: its release follows as soon as the page has taken the
//   press, with no pause between them;
// - a click's press and release reach the page in one turn of its main thread where the engine's
//   driver can send input behind a busy page (Chromium's sendClick): the page is held in a
//   synchronous request to the server while both are sent, then let go, so that the program gets
//   the release before it has run anything for the press (the driver's own quick click splits
//   them over two turns now and then); elsewhere it is the driver's own click, press and release
//   in one action sequence;
// - the storm (storm.mjs) sends 30 to 50 inputs a second without waiting for the page.
import { within } from './failure.mjs';
import { HOLD_PATH } from './serve.mjs';

// The page answers a round trip within this much, at every step and every second of a storm.
export const ANSWER_MS = 2000;
// Given to the browser to queue the press and release behind the held page before it is let go.
const QUEUE_MS = 50;

// Fails unless the page's main thread runs a script for the walker within ANSWER_MS.
export async function answers(page, where) {
  await within(ANSWER_MS, page.evaluate(() => true), `the page stopped answering at ${where}`);
}

// What the walker asks of the page (an input, a look at an element) must be done within
// ANSWER_MS too: the driver itself would wait for ever on a page that no longer answers.
export function answered(promise, where, what) {
  return within(ANSWER_MS, promise, `the page stopped answering at ${where} (${what})`);
}

export async function pressKey(page, key, where) {
  await answered(page.keyboard.press(key, { delay: 0 }), where, `key ${key}`);
}

export async function moveMouse(page, x, y, where) {
  await answered(page.mouse.move(x, y), where, 'a move of the pointer');
}

// Wheel turns at a point, up (negative) or down, a notch at a time.
export async function turnWheel(page, x, y, notches, where) {
  await moveMouse(page, x, y, where);
  for (let turn = 0; turn < Math.abs(notches); turn++) await answered(page.mouse.wheel(0, Math.sign(notches) * 120), where, 'a wheel turn');
}

function holdMainThread(path) {
  const request = new XMLHttpRequest();
  request.open('GET', path, false);
  request.send();
}

export class Clicker {
  constructor(session, server) {
    this.page = session.page;
    this.sendClick = session.sendClick;
    this.server = server;
  }

  // A left click at a point of the page (CSS pixels), pressed and released in one turn where the
  // engine can.
  async click(x, y, where) {
    await moveMouse(this.page, x, y, where);
    if (!this.sendClick) {
      await answered(this.page.mouse.click(x, y, { delay: 0 }), where, 'a click');
      return;
    }
    const hold = this.server.hold();
    try {
      const held = this.page.evaluate(holdMainThread, HOLD_PATH);
      held.catch(() => {}); // a page that never took it rejects it as it closes: failed below
      await answered(hold.reached, where, 'a click');
      const sent = this.sendClick(x, y);
      await new Promise((queued) => setTimeout(queued, QUEUE_MS));
      hold.release();
      await answered(Promise.all([held, sent]), where, 'a click');
    } finally {
      hold.release();
    }
  }
}
