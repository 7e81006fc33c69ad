// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The page in the engines besides Chromium, each driven through its own WebDriver, with what the
// walk asks of a page (walk.mjs): Firefox ESR over its Marionette protocol (Debian has no
// geckodriver, and the driver library's own Firefox path asks for commands this release lacks),
// WebKitGTK through WebKitWebDriver and its MiniBrowser. Both need an X server (DISPLAY): headless
// Firefox has no WebGL, so it is forced on. Such a page answers screenshots, scripts, keys and
// clicks; a driver of this kind tells nothing of the page's console, so only Chromium's walk
// watches for errors and foreign requests.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { VIEWPORT } from './browser.mjs';

const FIREFOX = '/usr/bin/firefox-esr';
const WEBKIT_DRIVER = '/usr/bin/WebKitWebDriver';
const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
export const ENGINES = { firefox: [FIREFOX], webkit: [WEBKIT_DRIVER, MINIBROWSER] };
export const installed = (engine) => ENGINES[engine].every((file) => existsSync(file));

// WebDriver's codes of the keys the walk presses (the others are their own characters).
const KEYS = { Enter: '\uE007', Tab: '\uE004', Escape: '\uE00C', Space: ' ' };

const pause = (ms) => new Promise((done) => setTimeout(done, ms));

async function until(ms, what, attempt) {
  const end = Date.now() + ms;
  for (;;) {
    const got = await attempt().catch(() => null);
    if (got) return got;
    if (Date.now() > end) throw new Error(`${what} (waited ${ms / 1000}s)`);
    await pause(200);
  }
}

// Marionette: length-prefixed JSON over TCP, [0, id, command, parameters] answered by
// [1, id, error, result].
async function marionette(port) {
  const socket = await until(30000, 'Firefox opened no Marionette port', () => new Promise((done, failed) => {
    const attempt = connect(port, '127.0.0.1', () => done(attempt));
    attempt.once('error', failed);
  }));
  let buffered = Buffer.alloc(0);
  const waiting = [];
  socket.on('data', (chunk) => {
    buffered = Buffer.concat([buffered, chunk]);
    for (;;) {
      const colon = buffered.indexOf(':');
      if (colon < 0) break;
      const length = Number(buffered.subarray(0, colon));
      if (buffered.length < colon + 1 + length) break;
      const message = JSON.parse(buffered.subarray(colon + 1, colon + 1 + length));
      buffered = buffered.subarray(colon + 1 + length);
      waiting.shift()?.(message);
    }
  });
  const answer = () => new Promise((done) => waiting.push(done));
  await answer(); // its greeting
  let id = 0;
  return {
    send: async (command, parameters = {}) => {
      const body = JSON.stringify([0, ++id, command, parameters]);
      const answered = answer();
      socket.write(`${Buffer.byteLength(body)}:${body}`);
      const [, , error, result] = await answered;
      if (error) throw new Error(`${command}: ${error.message ?? JSON.stringify(error)}`);
      return result !== null && typeof result === 'object' && 'value' in result ? result.value : result;
    },
    close: () => socket.destroy(),
  };
}

// The commands as Marionette names them, and as the WebDriver HTTP protocol routes them.
const COMMANDS = {
  newSession: ['WebDriver:NewSession', 'POST', ''],
  navigate: ['WebDriver:Navigate', 'POST', '/url'],
  execute: ['WebDriver:ExecuteScript', 'POST', '/execute/sync'],
  screenshot: ['WebDriver:TakeScreenshot', 'GET', '/screenshot'],
  actions: ['WebDriver:PerformActions', 'POST', '/actions'],
  title: ['WebDriver:GetTitle', 'GET', '/title'],
  windowRect: ['WebDriver:SetWindowRect', 'POST', '/window/rect'],
};

async function startFirefox() {
  const profile = mkdtempSync(join(tmpdir(), 'web-walk-firefox-'));
  const port = 28000 + Math.floor(Math.random() * 1000);
  const prefs = { 'webgl.force-enabled': true, 'marionette.port': port, 'browser.shell.checkDefaultBrowser': false,
    'datareporting.policy.dataSubmissionEnabled': false, 'browser.aboutwelcome.enabled': false, 'app.update.disabledForTesting': true };
  writeFileSync(join(profile, 'user.js'), Object.entries(prefs).map(([key, value]) => `user_pref(${JSON.stringify(key)}, ${JSON.stringify(value)});\n`).join(''));
  const browser = spawn(FIREFOX, ['--marionette', '--no-remote', '--profile', profile], { stdio: 'ignore' });
  const driver = await marionette(port);
  await driver.send(COMMANDS.newSession[0], { capabilities: {} });
  return {
    send: (name, parameters) => driver.send(COMMANDS[name][0], name === 'screenshot' ? { full: false, hash: false } : parameters),
    close: async () => {
      driver.close();
      browser.kill();
      await new Promise((done) => browser.once('exit', done));
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

async function startWebKit() {
  const port = 29000 + Math.floor(Math.random() * 1000);
  const server = spawn(WEBKIT_DRIVER, [`--port=${port}`], { stdio: 'ignore' });
  const base = `http://127.0.0.1:${port}/session`;
  const request = async (method, path, body) => {
    const response = await fetch(base + path, { method, headers: { 'Content-Type': 'application/json' }, body: body && JSON.stringify(body) });
    const { value } = await response.json();
    if (!response.ok) throw new Error(`${method} ${path}: ${value?.message ?? response.status}`);
    return value;
  };
  const capabilities = { alwaysMatch: { 'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } } };
  const session = await until(30000, 'WebKitWebDriver did not start', () => request('POST', '', { capabilities }));
  const path = `/${session.sessionId}`;
  return {
    send: (name, parameters) => {
      const [, method, route] = COMMANDS[name];
      return request(method, path + route, method === 'POST' ? parameters : undefined);
    },
    close: async () => {
      await request('DELETE', path).catch(() => {});
      server.kill();
    },
  };
}

// A pointer or key action, as one sequence of WebDriver's actions.
const pointer = (steps) => ({ actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: steps }] });
const key = (value) => ({ actions: [{ type: 'key', id: 'keys', actions: [{ type: 'keyDown', value }, { type: 'keyUp', value }] }] });

// A page of the walk in the engine, at origin's index.html: { page, clicker, foreign, errors,
// messages, close() } as openPage gives for Chromium.
export async function openEngine(engine, origin, deadlineMs) {
  const driver = await (engine === 'firefox' ? startFirefox() : startWebKit());
  // The window is made as large as the page's viewport elsewhere, less the browser's own bars.
  await driver.send('windowRect', { width: VIEWPORT.width, height: VIEWPORT.height + 80 });
  await driver.send('navigate', { url: `${origin}/index.html` });
  const run = (fn, ...args) => driver.send('execute', { script: `return (${fn}).apply(null, arguments)`, args });
  const element = (selector) => ({
    isVisible: () => run((s) => { const e = document.querySelector(s); return !!e && getComputedStyle(e).display !== 'none'; }, selector),
    innerText: () => run((s) => document.querySelector(s).innerText, selector),
    waitFor: ({ timeout }) => until(timeout, `${selector} did not show`, () => element(selector).isVisible()),
    click: () => run((s) => document.querySelector(s).click(), selector),
  });
  const move = (x, y) => driver.send('actions', pointer([{ type: 'pointerMove', x: Math.round(x), y: Math.round(y) }]));
  const page = {
    screenshot: async ({ path } = {}) => {
      const picture = Buffer.from(await driver.send('screenshot'), 'base64');
      if (path) writeFileSync(path, picture);
      return picture;
    },
    evaluate: run,
    title: () => driver.send('title'),
    locator: element,
    keyboard: { press: (name) => driver.send('actions', key(KEYS[name] ?? name)) },
    mouse: { move },
  };
  const clicker = {
    click: (x, y) => driver.send('actions', pointer([
      { type: 'pointerMove', x: Math.round(x), y: Math.round(y) },
      { type: 'pointerDown', button: 0 },
      { type: 'pointerUp', button: 0 },
    ])),
  };
  return { page, clicker, foreign: [], errors: [], messages: [], close: () => driver.close() };
}
