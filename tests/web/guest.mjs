// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The page as a guest: in a frame of another page (another origin), and under a finger.
// - Embedded: keys typed on the host page before the user comes to the demo stay there (the
//   login shows on, untouched); a click into the demo gives it the keyboard (Tab then moves its
//   own focus and stays in it); Escape then Tab hands the focus on to the host page's next field;
//   Shift+Tab brings it back, and Space then presses 登录, where the demo's focus was left.
// - Touch: a finger dragged or two pinched over a window neither scroll nor zoom the page; a long
//   press opens no menu and selects nothing; a tap on 登录 presses it.
// The frame is large enough for every window at 1x, so that the login is drawn as the Linux
// build's. Usage: node guest.mjs PAGE_FOLDER ROUTE_JSON LINUX_PICTURES OUT_FOLDER
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serveFolder } from './serve.mjs';
import { openPage, VIEWPORT } from './browser.mjs';
import { Failure, fail } from './failure.mjs';
import { linuxPicture, stillShown, waitGone, waitShown } from './shown.mjs';

const [pageFolder, routeFile, linuxFolder, outFolder] = process.argv.slice(2);
const deadlineMs = 1000 * Number(process.env.WEB_DEADLINE ?? 60);
const route = JSON.parse(readFileSync(routeFile, 'utf8'));
const login = linuxPicture(linuxFolder, 'run1-login');
const [okX, okY] = route.point[`${route.login}/登录`];
// A point of the login's banner: no control there.
const BANNER = { x: 100, y: 20 };
// Time for keys or touches sent to the wrong place to have shown their effect.
const SETTLE_MS = 1500;
const FRAME = { width: 1100, height: 760 };

const hostPage = (origin) => `<!doctype html><html><head><meta charset="utf-8"><title>host</title>
<style>body { margin: 0 } input { display: block; height: 24px; box-sizing: border-box }
iframe { display: block; border: 0 }</style></head><body>
<input id="before"><iframe id="demo" src="${origin}/index.html" width="${FRAME.width}" height="${FRAME.height}"></iframe><input id="after">
</body></html>`;

const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');

async function expectFocus(page, id, when) {
  const now = await focused(page);
  if (now !== id) fail(`${when}, the host page's focus is on '${now}', not '${id}'`);
}

async function embedded(pageServer) {
  const hostFolder = mkdtempSync(join(tmpdir(), 'web-host-'));
  writeFileSync(join(hostFolder, 'host.html'), hostPage(pageServer.origin));
  const host = await serveFolder(hostFolder);
  const session = await openPage(host.origin, 1, deadlineMs, { path: '/host.html', also: [pageServer.origin] });
  const { page } = session;
  try {
    await page.focus('#before');
    const box = await page.locator('#demo').boundingBox();
    const at = await waitShown(page, login, box, deadlineMs, 'the login in the frame');
    await expectFocus(page, 'before', 'once the demo has started');
    await page.keyboard.type('a b');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Space');
    await page.waitForTimeout(SETTLE_MS);
    const typed = await page.inputValue('#before');
    if (typed !== 'a b ') fail(`the host page's field holds '${typed}', not what was typed there`);
    if (!(await stillShown(page, login, at))) fail('keys typed on the host page changed the login');
    await expectFocus(page, 'before', 'after typing on the host page');

    await page.mouse.click(at.x + BANNER.x, at.y + BANNER.y);
    await expectFocus(page, 'demo', 'after a click into the demo');
    await page.keyboard.press('Tab'); // the demo's own focus, from 取消 to 登录
    await page.waitForTimeout(SETTLE_MS);
    await expectFocus(page, 'demo', 'after Tab in the demo');
    await page.keyboard.press('Escape');
    await page.keyboard.press('Tab');
    await expectFocus(page, 'after', 'after Escape and Tab in the demo');
    await page.keyboard.press('Shift+Tab');
    await expectFocus(page, 'demo', 'after Shift+Tab from the next field');
    await page.keyboard.press('Space');
    await waitGone(page, login, at, deadlineMs, 'Space after tabbing back in did not press 登录');
    if (session.errors.length) fail(session.errors.join('; '));
  } finally {
    await page.screenshot({ path: join(outFolder, 'embedded.png') }).catch(() => {});
    await session.close();
    await host.close();
    rmSync(hostFolder, { recursive: true, force: true });
  }
}

// What the page under the demo did meanwhile: its zoom and scroll, and the menus the browser was
// asked for and not kept from, and any selected text.
async function pageState(page) {
  return page.evaluate(() => {
    const frame = document.querySelector('iframe.program').contentWindow;
    return {
      zoom: visualViewport.scale,
      scrolled: scrollX + scrollY + visualViewport.offsetLeft + visualViewport.offsetTop,
      menus: frame.menusAllowed ?? 0,
      selected: String(getSelection()) + String(frame.getSelection()),
    };
  });
}

async function touch(pageServer) {
  const session = await openPage(pageServer.origin, 1, deadlineMs, { hasTouch: true });
  const { page } = session;
  try {
    const at = await waitShown(page, login, { x: 0, y: 0, ...VIEWPORT }, deadlineMs, 'the login');
    const action = await page.evaluate(() => {
      const frame = document.querySelector('iframe.program').contentWindow;
      // Counted after the demo's own handlers have had the event.
      frame.addEventListener('contextmenu', (event) => { if (!event.defaultPrevented) frame.menusAllowed = (frame.menusAllowed ?? 0) + 1; });
      return frame.getComputedStyle(frame.document.getElementById('qtcanvas')).touchAction;
    });
    if (action !== 'none') fail(`the demo's canvas has touch-action '${action}'`);
    const cdp = await page.context().newCDPSession(page);
    const touches = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    const x = at.x + BANNER.x;
    const y = at.y + BANNER.y;
    // A finger dragged over the window, two pinched apart, and a long press.
    await touches('touchStart', [{ x, y }]);
    for (let step = 1; step <= 10; step++) await touches('touchMove', [{ x: x + 10 * step, y: y + 20 * step }]);
    await touches('touchEnd', []);
    await touches('touchStart', [{ x, y, id: 1 }, { x: x + 20, y: y + 20, id: 2 }]);
    for (let step = 1; step <= 10; step++) await touches('touchMove', [{ x: x - 5 * step, y: y - 5 * step, id: 1 }, { x: x + 20 + 10 * step, y: y + 20 + 10 * step, id: 2 }]);
    await touches('touchEnd', []);
    await touches('touchStart', [{ x, y }]);
    await page.waitForTimeout(SETTLE_MS);
    await touches('touchEnd', []);
    await page.waitForTimeout(SETTLE_MS);
    const state = await pageState(page);
    if (state.zoom !== 1 || state.scrolled !== 0) fail(`touches on the login moved the page under it: ${JSON.stringify(state)}`);
    if (state.menus) fail(`a long press on the login opened the browser's menu ${state.menus} times`);
    if (state.selected) fail(`a long press on the login selected '${state.selected}'`);
    if (!(await stillShown(page, login, at))) fail('touches on the login\'s banner changed the login');
    await page.touchscreen.tap(at.x + okX, at.y + okY);
    await waitGone(page, login, at, deadlineMs, 'a tap on 登录 did not press it');
    if (session.errors.length) fail(session.errors.join('; '));
  } finally {
    await page.screenshot({ path: join(outFolder, 'touch.png') }).catch(() => {});
    await session.close();
  }
}

const server = await serveFolder(pageFolder);
let failed = 0;
for (const [name, test] of [['embedded', embedded], ['touch', touch]]) {
  try {
    await test(server);
    console.log(`${name}: as it should be`);
  } catch (error) {
    failed++;
    console.log(error instanceof Failure ? `${error.message} (${name})` : `FAIL: ${name}: ${error.stack ?? error}`);
  }
}
await server.close();
process.exitCode = failed ? 1 : 0;
