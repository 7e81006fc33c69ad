// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// A storm of input over the page where the demo's windows are: clicks, right clicks, wheel turns
// and keys at random, 30 to 50 a second, sent without waiting for the page to take each one. The
// sequence comes from a seed, so that a storm that broke the page can be sent again.
import { ANSWER_MS, answers } from './drive.mjs';
import { fail, within } from './failure.mjs';

// 30 to 50 inputs a second: the pause before each is drawn between these.
const GAP_MS = [1000 / 50, 1000 / 30];
// Inputs sent and not yet taken by the page, at most; beyond it the storm waits for the oldest.
const IN_FLIGHT = 8;
const NAMED_KEYS = ['Space', 'Enter', 'Tab', 'Escape', 'y', 'n'];
const LETTERS = [...'abcdefghijklmnopqrstuvwxyz'];

// A small seeded generator (mulberry32): numbers in [0, 1).
export function seededRandom(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const pick = (random, list) => list[Math.floor(random() * list.length)];
const between = (random, [low, high]) => low + random() * (high - low);

// The kinds of input, by weight (keys and clicks move the demo along); each draws what it needs
// from the generator at once, so that the sequence never depends on how fast the page takes it.
const KINDS = [
  { weight: 3, kind: 'click', draw: () => ({}) },
  { weight: 1, kind: 'right click', draw: () => ({}) },
  { weight: 1, kind: 'wheel', draw: (random) => ({ delta: random() < 0.5 ? -120 : 120 }) },
  { weight: 3, kind: 'key', draw: (random) => ({ key: pick(random, NAMED_KEYS) }) },
  { weight: 1, kind: 'key', draw: (random) => ({ key: pick(random, LETTERS) }) },
];
const TOTAL_WEIGHT = KINDS.reduce((sum, kind) => sum + kind.weight, 0);

// A point over the windows: half of them anywhere over the largest window, half over the middle,
// where the small windows and the message boxes open.
function drawPoint(random, areas) {
  const area = random() < 0.5 ? areas.all : areas.middle;
  return { x: Math.round(between(random, [area.x, area.x + area.width])), y: Math.round(between(random, [area.y, area.y + area.height])) };
}

function drawInput(random, areas) {
  let left = random() * TOTAL_WEIGHT;
  const { kind, draw } = KINDS.find((entry) => (left -= entry.weight) < 0) ?? KINDS[KINDS.length - 1];
  return { kind, ...drawPoint(random, areas), ...draw(random) };
}

async function send(page, input) {
  const { kind, x, y } = input;
  if (kind === 'click') await page.mouse.click(x, y, { delay: 0 });
  else if (kind === 'right click') await page.mouse.click(x, y, { button: 'right', delay: 0 });
  else if (kind === 'key') await page.keyboard.press(input.key, { delay: 0 });
  else {
    await page.mouse.move(x, y);
    await page.mouse.wheel(0, input.delta);
  }
}

const sleepUntil = (time) => new Promise((wake) => setTimeout(wake, Math.max(0, time - Date.now())));

// The page must answer once a second while the storm lasts; the storm stops when it does not.
// Then everySecond runs, the inputs held meanwhile, and its time is added to the storm's.
async function watch(page, seconds, storming, everySecond) {
  try {
    for (let second = 1; second <= seconds; second++) {
      await sleepUntil(storming.start + storming.held + second * 1000);
      await answers(page, `second ${second} of the storm`);
      const from = Date.now();
      storming.holding = everySecond(Promise.allSettled(storming.flying));
      await storming.holding;
      storming.holding = null;
      storming.held += Date.now() - from;
    }
  } finally {
    storming.over = true;
  }
}

// Sends the storm for the given seconds over areas ({ all, middle }: x, y, width, height in CSS
// pixels). Each input sent is added to inputs, with the storm's time in milliseconds when it went.
// everySecond(landed) runs once a second, after the page has answered, with a promise that the
// inputs sent so far have been taken (one of them may still change the page); the storm waits for
// it, and the time it takes does not count as the storm's.
export async function storm(page, { seed, seconds, areas, inputs, everySecond = async () => {} }) {
  const random = seededRandom(seed);
  const flying = [];
  const storming = { start: Date.now(), held: 0, holding: null, over: false, flying };
  const watching = watch(page, seconds, storming, everySecond);
  watching.catch(() => {}); // its failure is taken below, where the storm stops for it
  // Each input a gap after the one before was due; a page that held the storm back gets at most
  // one gap's worth of the inputs it missed, not a burst.
  const next = (at) => Math.max(at, Date.now() - GAP_MS[1]) + between(random, GAP_MS);
  for (let at = next(storming.start); !storming.over; at = next(at)) {
    const input = drawInput(random, areas);
    await sleepUntil(at);
    if (storming.holding) await Promise.race([storming.holding, watching]);
    if (flying.length >= IN_FLIGHT) await Promise.race([flying.shift(), watching]);
    if (storming.over) break;
    const ms = Date.now() - storming.start - storming.held;
    inputs.push({ ms, ...input });
    const sending = send(page, input).catch((error) =>
      fail(`the page did not take a ${input.kind} at ${(ms / 1000).toFixed(1)}s of the storm: ${error.message.split('\n')[0]}`));
    sending.catch(() => {}); // a failed input is taken where the storm waits for it
    flying.push(sending);
  }
  await watching;
  await within(ANSWER_MS, Promise.all(flying), 'the page stopped answering at the end of the storm (it had not taken every input)');
}
