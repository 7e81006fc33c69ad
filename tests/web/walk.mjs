// The demo's web page walked along the route, step by step against the Linux build's pictures.
// Usage: node walk.mjs PAGE_FOLDER ROUTE_JSON LINUX_PICTURES OUT_FOLDER SCALE RUNS
// RUNS "mouse": one run by mouse, replayed with Return; "mouse,keys": then one by keyboard alone,
// ended with n, and the page's end of the demo and its new start. A step's picture from the page
// goes to OUT_FOLDER under the Linux picture's name. Every wait gives up after WEB_DEADLINE
// seconds (60) with a FAIL line; the status is 1 after any failure.
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { serveFolder } from './serve.mjs';
import { openPage, VIEWPORT } from './browser.mjs';
import { decodePicture, findExact, findNearest, readPicture, sampleShare, writeCrop } from './picture.mjs';

const [pageFolder, routeFile, linuxFolder, outFolder, scaleText, runsText] = process.argv.slice(2);
const scale = Number(scaleText);
const deadlineMs = 1000 * Number(process.env.WEB_DEADLINE ?? 60);
const route = JSON.parse(readFileSync(routeFile, 'utf8'));
const TITLE = route.main; // the page carries the main window's caption
// A window is found near the centre of the page: its frame is centred, so its client area lies
// lower by about half a title bar, and a dialog centred on its owner may sit a little aside.
const RADIUS = { x: 32 * scale, y: 64 * scale };
// A progress window is caught when at most this share of its picture's sample points differ
// (its bar fills meanwhile); a window has gone when more than this share differ.
const PROGRESS_SHARE = 0.25;
const GONE_SHARE = 0.3;
const KEYS = { Return: 'Enter', space: 'Space' }; // the route's key names (xdotool's) for Playwright

class Failure extends Error {}
const fail = (message) => {
  throw new Failure(`FAIL: ${message}`);
};

function parseStep(line) {
  const [name, window, control, keys, outcomes] = line.split('|');
  return {
    name,
    window,
    control,
    keys: keys.split(/\s+/).filter(Boolean),
    outcomes: outcomes.split(';').map((outcome) => outcome.trim().split(/\s+/)),
  };
}
const steps = route.route.map(parseStep);
const linuxPictures = readdirSync(linuxFolder).filter((name) => /^\d\d-.*\.png$/.test(name));

// The Linux picture of step number n, checked to be of the step's name.
function reference(number, name) {
  const file = `${String(number).padStart(2, '0')}-${name}.png`;
  if (!linuxPictures.includes(file)) fail(`the Linux walk left no picture ${file} in ${linuxFolder}`);
  return { file, picture: readPicture(join(linuxFolder, file)) };
}
const nextReference = (number) => linuxPictures.find((file) => file.startsWith(`${String(number).padStart(2, '0')}-`));

class Walk {
  constructor(session) {
    this.page = session.page;
    this.places = new Map(); // where each window's client area is, found once
    this.shot = 0;
  }

  // A screenshot of the page; a page whose program never gives the browser its turn again
  // gives none.
  async screen(what) {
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

  // Waits until the step's Linux picture shows on the page, with no pixel beyond anti-aliasing;
  // keeps the page's picture of it. Returns its place.
  async showStep(caption, name) {
    const { file, picture } = reference(++this.shot, name);
    const size = route.size[caption];
    if (size && (picture.width !== size[0] * scale || picture.height !== size[1] * scale))
      fail(`${file} is ${picture.width}x${picture.height}, and '${caption}' is ${size.join('x')} at ${scale}x`);
    const around = this.around(caption, picture);
    const at = await this.until(`${file}: the page did not show the Linux picture of '${caption}'`,
      (screen) => {
        const found = findExact(screen, picture, around);
        if (found) writeCrop(screen, found, picture.width, picture.height, join(outFolder, file));
        return found;
      },
      (screen) => this.keepNearest(screen, picture, around, file));
    this.places.set(this.placeKey(caption, picture), at);
    console.log(`${file}: shown at ${at.x / scale},${at.y / scale}`);
    return { at, picture, caption };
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
  async catchProgress(caption, name) {
    const { file, picture } = reference(++this.shot, name);
    const after = nextReference(this.shot + 1);
    const next = after && readPicture(join(linuxFolder, after));
    const around = this.around(caption, picture);
    const seen = await this.until(`${file}: neither the progress window '${caption}' nor the step after it showed`,
      (screen) => {
        const nearest = findNearest(screen, picture, around);
        if (nearest.share <= PROGRESS_SHARE) {
          writeCrop(screen, nearest.at, picture.width, picture.height, join(outFolder, file));
          return `caught, ${Math.round(nearest.share * 100)}% of its sample points differ`;
        }
        if (next && findExact(screen, next, this.anyPlaceOf(next))) return 'not caught: the step after it came first';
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
    await this.page.mouse.click(window.at.x / scale + x, window.at.y / scale + y);
  }

  async key(name) {
    await this.page.keyboard.press(KEYS[name] ?? name);
  }

  async answerBox(name, key) {
    const box = await this.showStep(route.box, name);
    await this.key(key);
    await this.waitGone(box, `message box ${name}`);
  }

  // One run along the route, as the Linux walk does it (demo_walk.sh).
  async run(mode, run, replay, press) {
    for (const step of steps) {
      const window = await this.showStep(step.window, `${run}-${step.name}`);
      if (mode === 'mouse') await this.click(window, step.control);
      else for (const key of step.keys) await this.key(key === 'PRESS' ? press : key);
      for (const [kind, a, b] of step.outcomes) {
        if (kind === 'gone') await this.waitGone(window, `window '${step.window}' after ${step.control}`);
        else if (kind === 'progress') await this.catchProgress(a, `${run}-${b}`);
        else if (kind === 'box') await this.answerBox(`${run}-${a}`, b === 'REPLAY' ? replay : b);
        else if (kind !== 'window') fail(`no outcome ${kind} on the route`); // the next step waits for it
      }
    }
  }

  // After 否 the program has ended: the page says so and offers a new start, which brings the
  // login back.
  async endAndRestart() {
    const over = this.page.locator('#demo-over');
    await over.waitFor({ state: 'visible', timeout: deadlineMs }).catch(() => fail('the page shows no #demo-over after 否'));
    await this.page.screenshot({ path: join(outFolder, '..', 'page-demo-over.png') });
    const text = await over.innerText();
    if (!text.includes('演示已结束')) fail(`#demo-over says '${text}', not 演示已结束`);
    await this.page.locator('#demo-restart').click({ timeout: deadlineMs }).catch(() => fail('no #demo-restart to press'));
    const { picture: login } = reference(1, `run1-${steps[0].name}`);
    await this.until('the login did not show again after #demo-restart', (screen) => findExact(screen, login, this.around(route.login, login)));
    console.log('end of the demo: 演示已结束 shown, and the login again after #demo-restart');
  }
}

async function main() {
  const server = await serveFolder(pageFolder);
  const problems = [];
  let session;
  try {
    session = await openPage(server.origin, scale, deadlineMs);
    const walk = new Walk(session);
    await walk.run('mouse', 'run1', 'Return');
    if (runsText.split(',').includes('keys')) {
      // The pointer leaves the windows, as in the Linux walk: a window that opens under a resting
      // pointer hears of it under X11, but not in a browser, which tells only of moves.
      await session.page.mouse.move(0, 0);
      await walk.run('keys', 'run2', 'n', 'space');
      await walk.endAndRestart();
    }
    const title = await session.page.title();
    if (title !== TITLE) problems.push(`FAIL: the page's title is '${title}', not '${TITLE}'`);
  } catch (error) {
    problems.push(error instanceof Failure ? error.message : `FAIL: ${error.stack ?? error}`);
  } finally {
    await session?.close().catch(() => {});
    await server.close();
  }
  for (const url of session?.foreign ?? []) problems.push(`FAIL: a request left 127.0.0.1: ${url}`);
  for (const error of session?.errors ?? []) problems.push(`FAIL: ${error}`);
  writeFileSync(join(outFolder, '..', 'requests.txt'), server.requests.join('\n') + '\n');
  for (const problem of problems) console.log(problem);
  process.exitCode = problems.length ? 1 : 0;
}

await main();
