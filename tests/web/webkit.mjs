// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Debian's WebKitGTK, in its MiniBrowser, driven through WebKitWebDriver (webkit2gtk-driver) with
// selenium-webdriver, the WebDriver project's own client, started on a server of our own so that
// it never looks for a driver or a browser to download. MiniBrowser is a window on the test's X
// server (DISPLAY); GDK_SCALE gives it the device pixel ratio asked for. Each page gets a fresh
// session, the walk's viewport, and the guard of browser.mjs on requests: every request off the
// local server goes to a proxy that refuses it and writes it down. WebDriver tells of no console
// (this WebKitWebDriver offers no BiDi session, and MiniBrowser's automation windows do not take
// its console-to-output setting), so the page and each of its frames are given a listener once
// the page has loaded, and at every screenshot: console errors and uncaught exceptions from then
// on are kept, as browser.mjs keeps them; what comes before a frame is listened to is missed.
import { Builder, Button, Key, Origin } from 'selenium-webdriver';
import { spawn } from 'node:child_process';
import { createServer } from 'node:http';
import { VIEWPORT } from './browser.mjs';
import { DrivenPage } from './driven-page.mjs';
import { within } from './failure.mjs';

const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const KEYS = { Enter: Key.ENTER, Space: Key.SPACE, Escape: Key.ESCAPE, Tab: Key.TAB };
const BUTTONS = { left: Button.LEFT, right: Button.RIGHT };

// In the page: listens to the console errors and uncaught exceptions of the page and of each
// frame not yet listened to, and hands over those heard since the last call. One is known and
// only written down: at start the toolkit's clipboard asks navigator.permissions about
// 'clipboard-read' and 'clipboard-write', names WebKit does not have, and leaves the two refusals
// unhandled (the toolkit skips the question in Firefox only); nothing waits for the answer.
function listenForErrors() {
  const permissionQuery = /^query@\[native code\]\nmethodCaller/;
  const heard = (window.walkErrors ??= []);
  for (const view of [window, ...Array.from(document.querySelectorAll('iframe'), (frame) => frame.contentWindow)]) {
    if (!view || view.walkListened) continue;
    view.walkListened = true;
    const error = view.console.error.bind(view.console);
    view.console.error = (...parts) => {
      heard.push(`console: ${parts.join(' ')}`);
      error(...parts);
    };
    view.addEventListener('error', (event) => heard.push(`exception: ${event.message}`));
    view.addEventListener('unhandledrejection', (event) => {
      const known = permissionQuery.test(event.reason?.stack) ? 'known: the toolkit\'s permission query, ' : '';
      heard.push(`${known}exception: ${event.reason}`);
    });
  }
  return heard.splice(0);
}

class WebKitPage extends DrivenPage {
  constructor(driver, errors, messages) {
    super();
    this.driver = driver;
    this.errors = errors;
    this.messages = messages;
  }
  async listen() {
    for (const heard of await this.run(listenForErrors)) {
      this.messages.push(heard);
      if (!heard.startsWith('known: ')) this.errors.push(heard);
    }
  }
  async shot() {
    await this.listen();
    return Buffer.from(await this.driver.takeScreenshot(), 'base64');
  }
  run(fn, arg) {
    return this.driver.executeScript(`return (${fn}).apply(null, arguments)`, arg);
  }
  key(name) {
    const key = KEYS[name] ?? name;
    return this.driver.actions().keyDown(key).keyUp(key).perform();
  }
  move(x, y) {
    return this.driver.actions().move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT }).perform();
  }
  click(x, y, button) {
    const pressed = BUTTONS[button];
    return this.driver.actions().move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT }).press(pressed).release(pressed).perform();
  }
}

function listen(server) {
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(0, '127.0.0.1', () => done(server.address().port));
  });
}

// A proxy that answers every request 403 and writes down what was asked for. WebKit speaks TLS
// to the proxy it is given for https, so such a request is only known to have come.
async function refusingProxy(foreign) {
  const server = createServer((request, response) => {
    foreign.push(request.url);
    response.writeHead(403).end();
  });
  server.on('clientError', (error, socket) => {
    if (error.code?.startsWith('HPE_')) foreign.push('an https request (its address is inside TLS)'); // not HTTP
    socket.destroy();
  });
  const port = await listen(server);
  return { port, close: () => new Promise((closed) => server.close(closed)) };
}

// A port the system has just given out and taken back, for the driver to listen on.
async function freePort() {
  const server = createServer();
  const port = await listen(server);
  await new Promise((closed) => server.close(closed));
  return port;
}

async function startDriver(deviceScaleFactor, deadlineMs) {
  const port = await freePort();
  const driver = spawn(process.env.VEXLOR_WEBKITWEBDRIVER ?? 'WebKitWebDriver', [`--port=${port}`], {
    env: { ...process.env, GDK_SCALE: String(deviceScaleFactor) },
    stdio: ['ignore', 'ignore', 'inherit'],
  });
  const url = `http://127.0.0.1:${port}`;
  const started = Date.now();
  for (;;) {
    if (driver.exitCode !== null) throw new Error(`WebKitWebDriver ended with status ${driver.exitCode}`);
    if (await fetch(`${url}/status`).then((answer) => answer.ok, () => false)) return { url, process: driver };
    if (Date.now() - started > deadlineMs) throw new Error('WebKitWebDriver did not answer');
    await new Promise((wait) => setTimeout(wait, 100));
  }
}

// The window that gives the viewport its size: MiniBrowser's tool bar takes some of it.
async function fitViewport(driver) {
  const window = driver.manage().window();
  await window.setRect({ width: VIEWPORT.width, height: VIEWPORT.height });
  const inner = await driver.executeScript('return [innerWidth, innerHeight]');
  await window.setRect({ width: 2 * VIEWPORT.width - inner[0], height: 2 * VIEWPORT.height - inner[1] });
  const fitted = await driver.executeScript('return [innerWidth, innerHeight]');
  if (fitted[0] !== VIEWPORT.width || fitted[1] !== VIEWPORT.height)
    throw new Error(`MiniBrowser's viewport is ${fitted.join('x')}, not ${VIEWPORT.width}x${VIEWPORT.height}`);
}

// Resolves to the session browser.mjs gives, with the page at the origin's index.html.
export async function openPage(origin, deviceScaleFactor, deadlineMs) {
  const foreign = [];
  const errors = [];
  const messages = [];
  const proxy = await refusingProxy(foreign);
  let server, driver;
  const close = async () => {
    await driver?.quit().catch(() => {});
    server?.process.kill();
    await proxy.close();
  };
  try {
    server = await startDriver(deviceScaleFactor, deadlineMs);
    const capabilities = {
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': {
        binary: process.env.VEXLOR_MINIBROWSER ?? MINIBROWSER,
        args: ['--automation'],
      },
      proxy: { proxyType: 'manual', httpProxy: `127.0.0.1:${proxy.port}`, sslProxy: `127.0.0.1:${proxy.port}`, noProxy: ['127.0.0.1'] },
      timeouts: { script: deadlineMs, pageLoad: deadlineMs },
    };
    driver = await within(deadlineMs, new Builder().usingServer(server.url).withCapabilities(capabilities).build(), 'no WebKit session');
    await fitViewport(driver);
    await driver.get(`${origin}/index.html`);
    const page = new WebKitPage(driver, errors, messages);
    await page.listen();
    return { page, foreign, errors, messages, close };
  } catch (error) {
    await close();
    throw error;
  }
}
