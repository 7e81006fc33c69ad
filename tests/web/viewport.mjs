// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The page on the screens people have: laptops, a tablet, a phone both ways, a small frame on
// another page, and a browser's window made smaller while the preview is up. At each, one run by
// mouse, then (after 是) one by touch and one by keyboard, each step's live control found by its
// element (the page's accessibility mirror lays it over the control): it must lie wholly inside
// what the user sees (on the one screen too small for the windows even at the smallest scale,
// once the user has panned the page), and pressing it where it is drawn, or the route's keys,
// must bring the next window. At each screen the page's look at the main window and at the
// preview is kept, to look at.
// Usage: node viewport.mjs PAGE_FOLDER ROUTE_JSON OUT_FOLDER [SCREEN...]
// SCREEN is a name of SCREENS below; all of them when none is given. Status 1 after any failure.
import { join } from 'node:path';
import { walkPage } from './browser.mjs';
import { fail, within } from './failure.mjs';
import { readRoute } from './route.mjs';

const [pageFolder, routeFile, outFolder, ...asked] = process.argv.slice(2);
const deadlineMs = 1000 * Number(process.env.WEB_DEADLINE ?? 60);
const route = readRoute(routeFile);
const READ_AS = { FM结果Excel: '导出结果预览' }; // a window without a title bar, by its description

// CSS pixels; a frame: the page in an iframe of that size on a page of the test's.
const SCREENS = {
  'desktop-1920x969': { width: 1920, height: 969, ratio: 1 },
  'laptop-1366x657': { width: 1366, height: 657, ratio: 1 },
  'laptop-1280x577': { width: 1280, height: 577, ratio: 1 },
  'laptop-1024x640': { width: 1024, height: 640, ratio: 1 },
  'tablet-768x1024': { width: 768, height: 1024, ratio: 2, mobile: true },
  'phone-844x390': { width: 844, height: 390, ratio: 3, mobile: true },
  // Too narrow for the preview even at the smallest scale: the page pans, and the user with it.
  'phone-390x844': { width: 390, height: 844, ratio: 3, mobile: true, pans: true },
  'frame-800x500': { width: 1280, height: 1024, ratio: 1, frame: { width: 800, height: 500 } },
  // The browser's window made smaller while the preview is up, then kept so for the touch run.
  'shrunk-1920x969-to-1280x577': { width: 1920, height: 969, ratio: 1, shrink: { at: 'preview', width: 1280, height: 577 } },
};

class Screen {
  constructor(name, session, area, { pans = false, shrink = null }) {
    this.name = name;
    this.page = session.page;
    this.area = area; // what the user sees of the demo, in the top page's CSS pixels
    this.pans = pans; // the user may pan the page to reach a control
    this.shrink = shrink; // the step at which the browser's window is made smaller, and its size
  }

  // The window made smaller: the step's control must come inside the smaller view.
  async shrinkAt(caption, control, what) {
    const { at, width, height } = this.shrink;
    this.shrink = null;
    await this.page.setViewportSize({ width, height });
    this.area = { x: 0, y: 0, width, height };
    const until = Date.now() + deadlineMs;
    for (let { box } = await this.button(caption, [control], what); !this.inside(box); ({ box } = await this.button(caption, [control], what))) {
      if (Date.now() > until) fail(`${this.name}: ${what}: ${control} stayed at ${fmt(box)} once the view was ${width}x${height}`);
      await new Promise((pause) => setTimeout(pause, 100));
    }
    console.log(`${this.name}: ${what}: the view made ${width}x${height} at ${at}`);
  }

  inside(box) {
    const a = this.area;
    return box.x >= a.x && box.y >= a.y && box.x + box.width <= a.x + a.width && box.y + box.height <= a.y + a.height;
  }

  // The frame the program runs in (inside the page's, inside the host's for an embedded page).
  program() {
    return this.page.frames().find((frame) => frame.url() === 'about:srcdoc') ?? null;
  }

  // The element of a window's button, once it is there and not disabled: its box in the top
  // page's CSS pixels.
  async button(caption, names, what) {
    const until = Date.now() + deadlineMs;
    for (;;) {
      const frame = this.program();
      const handle = frame && (await frame.evaluateHandle(([caption, names]) => {
        const dialog = [...document.querySelectorAll('[role=dialog]')].find((d) => d.getAttribute('aria-label') === caption);
        if (!dialog) return null;
        const buttons = [...dialog.querySelectorAll('[role=button]')].filter((b) => b.getAttribute('aria-disabled') !== 'true');
        for (const name of names) {
          const found = buttons.find((b) => b.getAttribute('aria-label') === name);
          if (found) return found;
        }
        return null;
      }, [caption, names]).catch(() => null));
      const element = handle?.asElement();
      const box = element && (await element.boundingBox());
      if (box && box.width > 0) return { element, box };
      if (Date.now() > until) fail(`${this.name}: ${what}: no button ${names.join(' or ')} in '${caption}' (waited ${deadlineMs / 1000}s)`);
      await new Promise((pause) => setTimeout(pause, 100));
    }
  }

  // Pressed where the user sees it, by mouse or by a finger's tap; or, seen there, by the keys
  // the route gives.
  async press(caption, names, how, what, keys) {
    let { element, box } = await this.button(caption, names, what);
    const a = this.area;
    const beyond = Math.max(0, box.x + box.width - (a.x + a.width)) - Math.max(0, a.x - box.x);
    if (this.pans && beyond) {
      // The wheel, or a finger, turns the page aside where no window is: at its bottom edge.
      this.cdp ??= await this.page.context().newCDPSession(this.page);
      await this.cdp.send('Input.synthesizeScrollGesture', { x: a.width / 2, y: a.height - 20, xDistance: -beyond - Math.sign(beyond) * 8,
        gestureSourceType: how });
      box = await element.boundingBox();
    }
    if (!this.inside(box))
      fail(`${this.name}: ${what}: ${names[0]} lies at ${fmt(box)}, not inside the ${a.width}x${a.height} the user sees`);
    const x = box.x + box.width / 2;
    const y = box.y + box.height / 2;
    if (how === 'keys') {
      for (const key of keys) await this.page.keyboard.press(key);
    } else if (how === 'mouse') {
      await this.page.mouse.click(x, y);
    } else {
      this.cdp ??= await this.page.context().newCDPSession(this.page);
      await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
      await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    }
    // The press took: the element goes, or its window's next step comes.
    return element;
  }

  async gone(element, what) {
    await within(deadlineMs, (async () => {
      while (await element.evaluate((e) => e.isConnected).catch(() => false)) await new Promise((pause) => setTimeout(pause, 100));
    })(), `${this.name}: ${what}: still there after it was pressed`);
  }

  async keep(what) {
    await this.page.screenshot({ path: join(outFolder, `${this.name}-${what}.png`) });
  }

  async run(how) {
    for (const step of route.steps) {
      const caption = READ_AS[step.window] ?? step.window;
      const what = `${how} run, ${step.name}`;
      if (step.name === 'stage1' || step.name === 'preview') {
        await this.button(caption, [step.control], what);
        await this.keep(`${how}-${step.name}`);
      }
      if (this.shrink?.at === step.name) {
        await this.shrinkAt(caption, step.control, what);
        await this.keep(`${how}-${step.name}-shrunk`);
      }
      const keys = step.keys.map((key) => (key === 'PRESS' ? 'Space' : key));
      const pressed = await this.press(caption, [step.control], how, what, keys);
      console.log(`${this.name}: ${what}: ${step.control} pressed`);
      // In the route's order: the step's window goes, a message box is answered (确定, and 是 at
      // the replay question); windows and progress windows come by themselves.
      for (const [kind, name, key] of step.outcomes) {
        if (kind === 'gone') await this.gone(pressed, what);
        if (kind !== 'box') continue;
        const replay = key === 'REPLAY';
        const box = await this.press(route.box, [replay ? '是(Y)' : '确定'], how, `${what}, message box ${name}`, [replay ? 'y' : 'Enter']);
        await this.gone(box, `${what}, message box ${name}`);
      }
    }
  }
}

const fmt = (box) => `${Math.round(box.x)},${Math.round(box.y)} ${Math.round(box.width)}x${Math.round(box.height)}`;

// One screen of the table in a browser of its own: its FAIL lines.
async function visit(name) {
  const screen = SCREENS[name] ?? fail(`no screen ${name}`);
  const { problems } = await walkPage(pageFolder, screen.ratio, deadlineMs, async (session, server) => {
    let area = { x: 0, y: 0, width: screen.width, height: screen.height };
    if (screen.frame) {
      // Another page, with the demo in a frame of its own at its top left.
      const { width, height } = screen.frame;
      const host = `${server.origin}/host-of-the-test.html`;
      await session.page.route(host, (request) => request.fulfill({
        contentType: 'text/html; charset=utf-8',
        body: `<!doctype html><title>host</title><body style="margin:0">` +
          `<iframe src="/index.html" style="border:0;width:${width}px;height:${height}px"></iframe><p>host page</p>`,
      }));
      await session.page.goto(host);
      area = { x: 0, y: 0, width, height };
    }
    const visited = new Screen(name, session, area, screen);
    await visited.run('mouse');
    await visited.run('touch');
    await visited.run('keys');
    await visited.button(route.login, ['登录'], 'after the last run, the login');
  }, { viewport: { width: screen.width, height: screen.height }, isMobile: !!screen.mobile, hasTouch: true });
  if (!problems.length) console.log(`${name}: every live control inside and pressed`);
  return problems.map((problem) => (problem.startsWith(`FAIL: ${name}: `) ? problem : problem.replace(/^FAIL: /, `FAIL: ${name}: `)));
}

const problems = [];
for (const name of asked.length ? asked : Object.keys(SCREENS)) problems.push(...(await visit(name)));
for (const problem of problems) console.log(problem);
process.exitCode = problems.length ? 1 : 0;
