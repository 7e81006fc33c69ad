// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Whether the Linux picture of a step shows in a part of a page, waited for by screenshots: for
// the tests of how the page is served and embedded, which look at the login alone.
import { readdirSync } from 'node:fs';
import { join } from 'node:path';
import { decodePicture, findExact, readPicture, sampleShare } from './picture.mjs';
import { fail } from './failure.mjs';

// A window is found near the middle of the area it is drawn in (see walk.mjs).
const RADIUS = { x: 32, y: 64 };
const GONE_SHARE = 0.3;

// The Linux walk's picture of a run's step (NN-RUN-NAME.png).
export function linuxPicture(folder, name) {
  const file = readdirSync(folder).find((file) => file.slice(3) === `${name}.png`);
  return file ? readPicture(join(folder, file)) : fail(`the Linux walk left no picture of ${name} in ${folder}`);
}

const screen = async (page) => decodePicture(await page.screenshot({ type: 'png' }));

// Where the picture shows, near the middle of area ({ x, y, width, height } of the page), once it
// does within ms; a failure saying what did not show otherwise.
export async function waitShown(page, picture, area, ms, what) {
  const around = {
    x: Math.round(area.x + (area.width - picture.width) / 2),
    y: Math.round(area.y + (area.height - picture.height) / 2),
    radius: RADIUS,
  };
  const until = Date.now() + ms;
  for (;;) {
    const at = findExact(await screen(page), picture, around);
    if (at) return at;
    if (Date.now() > until) fail(`${what} did not show (waited ${ms / 1000}s)`);
    await page.waitForTimeout(200);
  }
}

// Whether the picture still shows at a place, with no pixel beyond anti-aliasing.
export async function stillShown(page, picture, at) {
  return findExact(await screen(page), picture, at) !== null;
}

// Waits until the picture has gone from its place.
export async function waitGone(page, picture, at, ms, what) {
  const until = Date.now() + ms;
  while (sampleShare(await screen(page), picture, at) <= GONE_SHARE) {
    if (Date.now() > until) fail(`${what} (waited ${ms / 1000}s)`);
    await page.waitForTimeout(200);
  }
}
