// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The demo's web page walked along the route, step by step against the Linux build's pictures.
// Usage: node walk.mjs PAGE_FOLDER ROUTE_JSON LINUX_PICTURES OUT_FOLDER SCALE RUNS
// RUNS names runs done one after the other in one page (see RUNS below): "mouse", "keys",
// "storm" and "end". A step's picture from the page goes to OUT_FOLDER under the Linux picture's
// name. Once the program has started, the page must answer a round trip within 2 s whenever the
// walk looks at it or gives it input; every wait gives up after WEB_DEADLINE seconds (60) with a
// FAIL line; the status is 1 after any failure. The storm's seed is WEB_STORM_SEED, or
// STORM_SEED below. WEB_ENGINE names the browser (engines.mjs).
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { tally, VIEWPORT, walkPage } from './browser.mjs';
import { openPage } from './engines.mjs';
import { decodePicture, findExact, findNearest, readPicture, sampleShare, writeCrop } from './picture.mjs';
import { fail, within } from './failure.mjs';
import { ANSWER_MS, answered, answers, Clicker, moveMouse, pressKey, turnWheel } from './drive.mjs';
import { storm } from './storm.mjs';
import { parseStep } from './route.mjs';

const [pageFolder, routeFile, linuxFolder, outFolder, scaleText, runsText] = process.argv.slice(2);
const scale = Number(scaleText);
const deadlineMs = 1000 * Number(process.env.WEB_DEADLINE ?? 60);
const STORM_SEED = 20261215;
const STORM_SECONDS = 20;
const route = JSON.parse(readFileSync(routeFile, 'utf8'));
const TITLE = route.main; // the page carries the main window's caption
// A window is found near the centre of the page: its frame is centred, so its client area lies
// lower by about half a title bar, and a dialog centred on its owner may sit a little aside.
const RADIUS = { x: 32 * scale, y: 64 * scale };
// A progress window is caught when at most this share of its picture's sample points differ
// (its bar fills meanwhile); a window has gone when more than this share differ.
const PROGRESS_SHARE = 0.25;
const GONE_SHARE = 0.3;
// After the storm a window may differ from the Linux picture where the storm left its focus or
// its hot control: it is known by its nearest picture, when at most this share differ and no
// smaller window of the route shows over it (the windows of two steps differ by a quarter or
// more; a window whose cue is hidden under a message box, by less).
const KNOWN_SHARE = 0.1;
// Longer than a progress window stays up: what is still unknown after it will not go by itself.
const UNKNOWN_MS = 2000;
const KEYS = { Return: 'Enter', space: 'Space' }; // the route's key names (xdotool's) for Playwright

// The runs, each taking the page as the one before left it: the Linux run whose pictures it is
// held against, mouse or keyboard, the key that presses the control with the focus, and the
// answer to the replay question (是 brings the login back, n ends the demo).
const RUNS = {
  mouse: { pictures: 'run1', mode: 'mouse', replay: 'Return' },
  keys: { pictures: 'run2', mode: 'keys', press: 'space', replay: 'y' },
  // A storm of random input from the login, then the route finished by mouse from the step the
  // storm left the demo at (y: the storm may have left the focus on 否).
  storm: { pictures: 'run1', mode: 'mouse', replay: 'y', storm: true },
  end: { pictures: 'run1', mode: 'mouse', replay: 'n' },
};

const steps = route.route.map(parseStep);
const linuxPictures = readdirSync(linuxFolder).filter((name) => /^\d\d-.*\.png$/.test(name));

// A run's pictures in the order the Linux walk shot them: each step's window before its control
// is pressed, and each progress window and message box of its outcomes. The run can be taken up
// at any of them but a progress window.
const POINTS = steps.flatMap((step, s) => [
  { step: s, outcome: -1, caption: step.window, name: step.name },
  ...step.outcomes.flatMap(([kind, a, b], o) => {
    if (kind === 'box') return [{ step: s, outcome: o, caption: route.box, name: a }];
    if (kind === 'progress') return [{ step: s, outcome: o, caption: a, name: b, progress: true }];
    return [];
  }),
]);

// The Linux picture of a run's step, by name, read once.
const references = new Map();
function reference(run, name) {
  const key = `${run}-${name}`;
  if (!references.has(key)) {
    const file = linuxPictures.find((file) => file.slice(3) === `${key}.png`);
    if (!file) fail(`the Linux walk left no picture of ${key} in ${linuxFolder}`);
    references.set(key, { file, picture: readPicture(join(linuxFolder, file)) });
  }
  return references.get(key);
}

class Walk {
  constructor(session, server) {
    this.page = session.page;
    this.errors = session.errors;
    this.clicker = new Clicker(session, server);
    this.places = new Map(); // where each window's client area is, found once
    this.where = 'the start'; // what the walk is at, for a page that stops answering
    // The program's start runs on the page's main thread: the page answers in time from its
    // first window on.
    this.starting = true;
    this.known = null; // after the storm: the run's windows, each known by its nearest picture
  }

  // A screenshot of the page, once it has answered a round trip in time (the program started)
  // and as long as it has logged no error (the program may go on drawing after a fault).
  async screen(what) {
    if (!this.starting) await answers(this.page, this.where);
    if (this.errors.length) fail(`the page logged an error at ${this.where}`);
    const shot = await this.page.screenshot({ type: 'png', timeout: deadlineMs }).catch(() =>
      fail(`${what}: the page stopped answering (no screenshot within ${deadlineMs / 1000}s)`));
    return decodePicture(shot);
  }

  // Polls screenshots until look(screen) gives something, or fails saying what did not happen
  // once the deadline has passed.
  async until(what, look, onDeadline) {
    const until = Date.now() + deadlineMs;
    for (;;) {
      const screen = await this.screen(what);
      const seen = look(screen);
      if (seen) return seen;
      if (Date.now() > until) {
        onDeadline?.(screen);
        fail(`${what} (waited ${deadlineMs / 1000}s)`);
      }
    }
  }

  placeKey(caption, picture) {
    return `${caption} ${picture.width}x${picture.height}`;
  }

  // Where to look for a window's picture: its known place, or around the centre of the page.
  around(caption, picture) {
    const known = this.places.get(this.placeKey(caption, picture));
    if (known) return known;
    return {
      x: Math.round((VIEWPORT.width * scale - picture.width) / 2),
      y: Math.round((VIEWPORT.height * scale - picture.height) / 2),
      radius: RADIUS,
    };
  }

  // Where the picture shows: with no pixel beyond anti-aliasing, or after the storm, near enough
  // and on top (then with the share of its sample points that differ).
  find(screen, picture, around) {
    const exact = findExact(screen, picture, around);
    if (exact || !this.known) return exact;
    const nearest = findNearest(screen, picture, around);
    if (nearest.share > KNOWN_SHARE || this.showing(screen).some((shown) => area(shown.picture) < area(picture))) return null;
    return { ...nearest.at, share: nearest.share };
  }

  // After the storm: the run's step windows and message boxes that show, each with its share.
  showing(screen) {
    return this.known
      .map((window) => ({ ...window, share: findNearest(screen, window.picture, this.around(window.point.caption, window.picture)).share }))
      .filter((window) => window.share <= KNOWN_SHARE);
  }

  // Waits until the run's picture of the step shows on the page; keeps the page's picture of it.
  // Returns the window: its caption, picture and place.
  async showStep(caption, run, name) {
    const { file, picture } = reference(run, name);
    this.where = file;
    const size = route.size[caption];
    if (size && (picture.width !== size[0] * scale || picture.height !== size[1] * scale))
      fail(`${file} is ${picture.width}x${picture.height}, and '${caption}' is ${size.join('x')} at ${scale}x`);
    const around = this.around(caption, picture);
    const at = await this.until(`${file}: the page did not show the Linux picture of '${caption}'`,
      (screen) => {
        const found = this.find(screen, picture, around);
        if (found) writeCrop(screen, found, picture.width, picture.height, join(outFolder, file));
        return found;
      },
      (screen) => this.keepNearest(screen, picture, around, file));
    this.starting = false;
    await answers(this.page, file);
    this.places.set(this.placeKey(caption, picture), { x: at.x, y: at.y });
    const near = at.share === undefined ? '' : `, ${Math.round(at.share * 100)}% of its sample points differ`;
    console.log(`${file}: shown at ${at.x / scale},${at.y / scale}${near}`);
    return { at, picture, caption };
  }

  // A step's window that the walk did not see itself (the storm went past it): where it is known
  // to be, or its likely place.
  supposed(caption, run, name) {
    const { picture } = reference(run, name);
    const at = this.places.get(this.placeKey(caption, picture)) ?? this.around(caption, picture);
    return { at: { x: at.x, y: at.y }, picture, caption };
  }

  // At a deadline: the page's nearest picture and the whole page, to look at.
  keepNearest(screen, picture, around, file) {
    const nearest = findNearest(screen, picture, around);
    if (nearest.at) writeCrop(screen, nearest.at, picture.width, picture.height, join(outFolder, file));
    writeCrop(screen, { x: 0, y: 0 }, screen.width, screen.height, join(outFolder, `page-at-${file}`));
    console.log(`${file}: nearest at ${JSON.stringify(nearest.at)}, ${Math.round(nearest.share * 100)}% of its sample points differ`);
  }

  async waitGone(window, what) {
    await this.until(`${what} is still on the page`, (screen) => sampleShare(screen, window.picture, window.at) > GONE_SHARE);
  }

  // A progress window comes and goes by itself: told when a screenshot catches it, never waited
  // for beyond the picture of the step after it.
  async catchProgress(caption, run, name) {
    const { file, picture } = reference(run, name);
    this.where = file;
    const after = POINTS[POINTS.findIndex((point) => point.name === name) + 1];
    const next = after && reference(run, after.name).picture;
    const around = this.around(caption, picture);
    const seen = await this.until(`${file}: neither the progress window '${caption}' nor the step after it showed`,
      (screen) => {
        const nearest = findNearest(screen, picture, around);
        if (nearest.share <= PROGRESS_SHARE) {
          writeCrop(screen, nearest.at, picture.width, picture.height, join(outFolder, file));
          return `caught, ${Math.round(nearest.share * 100)}% of its sample points differ`;
        }
        if (next && this.find(screen, next, this.anyPlaceOf(next))) return 'not caught: the step after it came first';
        return null;
      });
    console.log(`${file}: ${seen}`);
  }

  // The known place of a picture's size, whatever its window (the step after a progress window).
  anyPlaceOf(picture) {
    for (const [key, at] of this.places) if (key.endsWith(` ${picture.width}x${picture.height}`)) return at;
    return this.around('', picture);
  }

  async click(window, control) {
    const [x, y] = route.point[`${window.caption}/${control}`] ?? fail(`no control ${control} on the route`);
    await this.clicker.click(window.at.x / scale + x, window.at.y / scale + y, `${this.where} (${control})`);
  }

  async key(name) {
    await pressKey(this.page, KEYS[name] ?? name, this.where);
  }

  async answerBox(run, name, key) {
    const box = await this.showStep(route.box, run, name);
    await this.key(key);
    await this.waitGone(box, `message box ${name}`);
  }

  // A run along the route, as the Linux walk does it (demo_walk.sh), from a point of it.
  async run(plan, from = POINTS[0]) {
    for (let s = from.step; s < steps.length; s++) {
      const step = steps[s];
      const resumed = s === from.step && from.outcome >= 0;
      const window = resumed ? this.supposed(step.window, plan.pictures, step.name) : await this.doStep(plan, step);
      for (let o = resumed ? from.outcome : 0; o < step.outcomes.length; o++) await this.outcome(plan, step, window, step.outcomes[o]);
    }
  }

  // Shows a step's window and presses its control.
  async doStep(plan, step) {
    const window = await this.showStep(step.window, plan.pictures, step.name);
    if (plan.mode === 'mouse') await this.click(window, step.control);
    else for (const key of step.keys) await this.key(key === 'PRESS' ? plan.press : key);
    return window;
  }

  async outcome(plan, step, window, [kind, a, b]) {
    if (kind === 'gone') await this.waitGone(window, `window '${step.window}' after ${step.control}`);
    else if (kind === 'progress') await this.catchProgress(a, plan.pictures, b);
    else if (kind === 'box') await this.answerBox(plan.pictures, a, b === 'REPLAY' ? plan.replay : b);
    else if (kind !== 'window') fail(`no outcome ${kind} on the route`); // the next step waits for it
  }

  // After 是 the demo starts again from the login.
  async loginBack(plan) {
    const { picture } = reference(plan.pictures, steps[0].name);
    this.where = `the login after 是 in ${plan.pictures}`;
    await this.until(`the login did not show again after 是 (${plan.replay})`, (screen) => findExact(screen, picture, this.around(route.login, picture)));
    console.log(`${plan.pictures}: the login again after 是 (${plan.replay})`);
  }

  // After 否 the program has ended: the page says so and offers a new start, which brings the
  // login back.
  async endAndRestart() {
    this.where = 'the end of the demo';
    const over = this.page.locator('#demo-over');
    await over.waitFor({ state: 'visible', timeout: deadlineMs }).catch(() => fail('the page shows no #demo-over after 否'));
    await this.page.screenshot({ path: join(outFolder, '..', 'page-demo-over.png') });
    const text = await over.innerText();
    if (!text.includes('演示已结束')) fail(`#demo-over says '${text}', not 演示已结束`);
    await this.restart();
    console.log('end of the demo: 演示已结束 shown, and the login again after #demo-restart');
  }

  // The page's new start once the demo has ended: the login shows again.
  // In the storm its own keys, still queued in the browser, may press 重新开始 first (Tab onto
  // it, then Space): the notice going away counts as the press.
  async restart() {
    const over = this.page.locator('#demo-over');
    for (const until = Date.now() + deadlineMs; await over.isVisible(); ) {
      if (Date.now() > until) fail('no #demo-restart to press');
      await this.page.locator('#demo-restart').click({ timeout: 1000 }).catch(() => {});
    }
    this.starting = true;
    const { picture } = reference('run1', steps[0].name);
    await this.until('the login did not show again after #demo-restart', (screen) => this.find(screen, picture, this.around(route.login, picture)));
    this.starting = false;
  }

  // The storm over the windows' area, from the login; returns where it left the route.
  async storm(plan) {
    await this.showStep(route.login, plan.pictures, steps[0].name);
    const seed = Number(process.env.WEB_STORM_SEED ?? STORM_SEED);
    console.log(`storm: seed ${seed} (WEB_STORM_SEED), ${STORM_SECONDS}s`);
    this.where = 'the storm';
    // The pointer may rest on a control, and the focus be anywhere, from now on.
    this.known = POINTS.filter((point) => !point.progress).map((point) => ({ point, picture: reference(plan.pictures, point.name).picture }));
    const inputs = [];
    // The storm may end the demo (取消, 否, a window's close button): it is started again, the
    // storm held meanwhile, so that the whole storm reaches the program.
    const everySecond = async (landed) => {
      if (this.errors.length) fail('the page logged an error during the storm');
      // A key still on the way may press the focused #demo-restart itself.
      await within(ANSWER_MS, landed, 'the page did not take the storm\'s inputs in time');
      await this.restartIfOver('during the storm');
    };
    try {
      await storm(this.page, { seed, seconds: STORM_SECONDS, areas: stormAreas(), inputs, everySecond });
    } finally {
      writeFileSync(join(outFolder, 'storm.txt'), inputs.map((input) => JSON.stringify(input)).join('\n') + '\n');
      console.log(`storm: ${summary(inputs)}`);
    }
    return this.locate(plan);
  }

  // Where the storm left the route: the step window or message box that shows on top, the
  // smallest of those whose pictures are near (a progress window goes by itself; the Linux walk's
  // pictures of them are of the windows after them). An ended demo is started again. What shows
  // no known window for UNKNOWN_MS is set back: a window scrolled by the wheel is scrolled back,
  // and a menu or anything else is closed with Escape, in turn.
  async locate(plan) {
    this.where = 'the end of the storm';
    await moveMouse(this.page, 0, 0, this.where); // no control hot under the pointer
    const until = Date.now() + deadlineMs;
    const middle = stormAreas().middle;
    let unknownSince = Date.now();
    let tries = 0;
    let seen = null; // the window on top, and since when
    for (;;) {
      await this.restartIfOver('after the storm');
      const screen = await this.screen('after the storm');
      const top = this.showing(screen).sort((a, b) => area(a.picture) - area(b.picture))[0];
      // The storm's last inputs may still open or close a window: the top one counts once it has
      // stayed longer than a progress window does.
      if (top && seen?.name !== top.point.name) seen = { name: top.point.name, since: Date.now() };
      if (top && Date.now() - seen.since > UNKNOWN_MS) {
        console.log(`storm: left at ${plan.pictures}-${top.point.name}, ${Math.round(top.share * 100)}% of its sample points differ`);
        return top.point;
      }
      if (Date.now() > until) fail('after the storm no window of the route stayed on top');
      if (top) continue;
      seen = null;
      if (Date.now() - unknownSince > UNKNOWN_MS) {
        const scroll = tries++ % 2 === 0;
        console.log(`storm: no window of the route shows: ${scroll ? 'the wheel back up' : 'Escape'}`);
        if (scroll) await turnWheel(this.page, middle.x + middle.width / 2, middle.y + middle.height / 2, -20, this.where);
        else await pressKey(this.page, 'Escape', this.where);
        await moveMouse(this.page, 0, 0, this.where);
        unknownSince = Date.now();
      }
    }
  }

  async restartIfOver(when) {
    if (!(await answered(this.page.locator('#demo-over').isVisible(), this.where, 'a look at #demo-over'))) return;
    console.log(`storm: the demo ended ${when}: started again`);
    await this.restart();
  }

  // One run of RUNS, timed.
  async walkRun(name) {
    const plan = RUNS[name] ?? fail(`no run '${name}': ${Object.keys(RUNS).join(', ')}`);
    const started = Date.now();
    // The pointer leaves the windows before a keyboard run, as in the Linux walk: a window that
    // opens under a resting pointer hears of it under X11, but not in a browser, which tells only
    // of moves.
    if (plan.mode === 'keys') await moveMouse(this.page, 0, 0, `the start of ${plan.pictures}`);
    const from = plan.storm ? await this.storm(plan) : POINTS[0];
    await this.run(plan, from);
    if (plan.replay === 'n') await this.endAndRestart();
    else await this.loginBack(plan);
    this.known = null;
    console.log(`${name}: walked in ${Math.round((Date.now() - started) / 1000)}s`);
  }
}

// Where the storm goes, in CSS pixels: over the largest window with its frame, and more often
// over the middle, where the login, the progress windows and the message boxes open.
function stormAreas() {
  const centred = ([width, height]) => ({
    x: Math.round((VIEWPORT.width - width) / 2),
    y: Math.round((VIEWPORT.height - height) / 2),
    width,
    height,
  });
  const sizes = Object.values(route.size);
  const frame = [16, 40]; // borders and title bar, about
  const largest = [Math.max(...sizes.map(([w]) => w)) + frame[0], Math.max(...sizes.map(([, h]) => h)) + frame[1]];
  const login = route.size[route.login];
  return { all: centred(largest), middle: centred([login[0] + frame[0], login[1] + frame[1]]) };
}

const area = (picture) => picture.width * picture.height;

// What a storm sent: how many inputs in how long, by kind.
function summary(inputs) {
  const kinds = [...tally(inputs.map(({ kind }) => kind))].map(([kind, n]) => `${n} ${kind}`).join(', ');
  return `${inputs.length} inputs sent in ${((inputs.at(-1)?.ms ?? 0) / 1000).toFixed(1)}s of storm (${kinds})`;
}

// Each distinct line with how many times it came, in the order they first came.
// The page's last warnings, shown beside a failure: the toolkit warns there before a freeze.
const lastWarnings = (messages) => messages.filter((line) => line.startsWith('warning:')).slice(-5);

async function main() {
  const { problems, session, server } = await walkPage(pageFolder, scale, deadlineMs, async (session, server) => {
    const walk = new Walk(session, server);
    for (const name of runsText.split(',')) await walk.walkRun(name);
    const title = await answered(session.page.title(), 'the end', 'its title');
    if (title !== TITLE) fail(`the page's title is '${title}', not '${TITLE}'`);
  }, undefined, openPage);
  writeFileSync(join(outFolder, 'requests.txt'), server.requests.join('\n') + '\n');
  writeFileSync(join(outFolder, 'console.txt'), (session?.messages ?? []).join('\n') + '\n');
  for (const problem of problems) console.log(problem);
  if (problems.length) for (const line of lastWarnings(session?.messages ?? [])) console.log(`the page's console: ${line}`);
  process.exitCode = problems.length ? 1 : 0;
}

await main();
