// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The web page's memory over replays and restarts, in Debian's Chromium (headless, a fresh
// profile, 1280x1024 CSS pixels at a device pixel ratio of 2). Prints tables of figures; it
// stops early only when the page cannot be walked (it never answers, or does not come back to
// the login), and says so.
// 1. The module's memory: the byte length of the WebAssembly.Memory the program instantiated,
//    after the login and after each replay (a whole run by keyboard, the last box answered with
//    是(Y), i.e. Return), with the renderer's memory beside it.
// 2. Restarts: a whole run ended with 否(N), the page's #demo-restart pressed, the login waited
//    for; then, after forced garbage collections, the WebAssembly.Memory objects still alive,
//    whatever their realm (counted in a heap snapshot), those of them the page instantiated, the
//    realms (the page's and its frames') still alive, the renderer process's resident memory, the
//    JavaScript heap in use, and the renderer's event listeners, DOM nodes, documents and frames.
// The demo is driven by keyboard alone: Tab gives the canvas its focus at the login, and the
// live control takes Space, a message box Return; keys are held WEB_KEY_HOLD_MS (150) and come
// WEB_KEY_PACE_MS (500) after the page showed the step. The first run learns the page's frame
// after each key: a new frame came after the key and none for WEB_SETTLE_MS (4000), long enough
// that a progress window, whose bar moves every second or so on a busy machine, is never taken
// for the next step. Later runs wait for those frames.
// Usage: node memory.mjs URL [replays] [restarts] [SHOTS_FOLDER]   (10 and 10 by default)
// SHOTS_FOLDER: where to keep pictures of the page (PNG): at the login, after the last replay, at
// the end of the demo, after the last restart, and where a walk gave up. Every wait gives up after
// WEB_DEADLINE seconds (120); the status is then 1, after the figures measured so far.
import { chromium } from 'playwright-core';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { PNG } from 'pngjs';

const [url, replaysText, restartsText, shots] = process.argv.slice(2);
const replays = Number(replaysText ?? 10);
const restarts = Number(restartsText ?? 10);
const deadlineMs = 1000 * Number(process.env.WEB_DEADLINE ?? 120);
const SETTLE_MS = Number(process.env.WEB_SETTLE_MS ?? 4000);
const HOLD_MS = Number(process.env.WEB_KEY_HOLD_MS ?? 150);
const PACE_MS = Number(process.env.WEB_KEY_PACE_MS ?? 500);
const TOLERANCE = 8; // of 255, for the screencast's scaling
const FLAGS = ['--no-sandbox', '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
  '--disable-quic'];
const MB = 1e6;

// One run from the login: [key, whether the page must change after it]. Tab at the login only
// moves the program's focus, which may draw nothing new.
const RUN = [['Tab', false], ['Space', true], // login -> the main window
  ['Space', true], // 新建任务 -> the new-task dialog
  ['Space', true], // 导入名单 -> its progress, then the roster
  ['Space', true], ['Enter', true], // 创建分班任务 -> its box -> the main window
  ['Space', true], ['Enter', true], // 一键分班 -> its progress and box
  ['Space', true], // 导出结果 -> its progress, then the workbook
  ['Space', true], ['Enter', true]]; // 关闭 -> the end's box -> the replay question

class Stuck extends Error {}

// Every realm of the page (its own and any frame's, before their scripts) notes the memories the
// modules it instantiates export, and its own Memory prototype, weakly and in the top realm's
// objects: a realm's own object kept by the page would keep that realm alive.
function watchMemories() {
  const top = window.top;
  const bench = (top.__memoryBench ??= { memories: [], realms: [], latest: null });
  bench.realms.push(new top.WeakRef(WebAssembly.Memory.prototype));
  const note = (instance) => {
    for (const value of Object.values(instance?.exports ?? {})) {
      if (!(value instanceof WebAssembly.Memory)) continue;
      bench.memories.push(new top.WeakRef(value));
      bench.latest = new top.WeakRef(value);
    }
  };
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    if (typeof original !== 'function') continue;
    WebAssembly[name] = function (...args) {
      return original.apply(this, args).then((result) => {
        note(result instanceof WebAssembly.Instance ? result : result.instance);
        return result;
      });
    };
  }
}

function sameFrame(a, b) {
  if (a.width !== b.width || a.height !== b.height) return false;
  for (let i = 0; i < a.data.length; i++) if (Math.abs(a.data[i] - b.data[i]) > TOLERANCE) return false;
  return true;
}

// The resident memory of the browser's largest renderer of web pages (the page's: another, if
// any, is a spare), found under the browser process that uses this profile.
function rendererResident(profile) {
  const processes = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      // A zygote's children rewrite their command line into one string.
      const args = readFileSync(`/proc/${name}/cmdline`, 'utf8').split(/[\0 ]/);
      const status = readFileSync(`/proc/${name}/status`, 'utf8');
      processes.set(Number(name), {
        args,
        parent: Number(/^PPid:\s+(\d+)/m.exec(status)[1]),
        resident: 1024 * Number(/^VmRSS:\s+(\d+)/m.exec(status)?.[1] ?? 0),
      });
    } catch {
      // gone meanwhile
    }
  }
  const browser = [...processes].find(([, p]) => p.args.includes(`--user-data-dir=${profile}`) &&
    !p.args.some((arg) => arg.startsWith('--type=')))?.[0];
  const under = (pid) => {
    for (let p = processes.get(pid); p; p = processes.get(p.parent)) if (p.parent === browser) return true;
    return false;
  };
  let largest = 0;
  for (const [pid, p] of processes) {
    if (p.args.includes('--type=renderer') && !p.args.includes('--top-chrome-webui') &&
      !p.args.includes('--extension-process') && under(pid)) largest = Math.max(largest, p.resident);
  }
  return largest;
}

const profile = mkdtempSync(join(tmpdir(), 'web-memory-profile-'));
const env = { ...process.env };
delete env.DISPLAY;
const context = await chromium.launchPersistentContext(profile, {
  executablePath: process.env.VEXLOR_CHROMIUM ?? '/usr/bin/chromium',
  headless: false, // --headless=new is among the flags
  args: FLAGS,
  env,
  viewport: { width: 1280, height: 1024 },
  deviceScaleFactor: 2,
  timeout: deadlineMs,
});
const problems = [];
try {
  const page = context.pages()[0] ?? (await context.newPage());
  page.setDefaultTimeout(deadlineMs);
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`exception: ${error.message}`));
  let crashed = false;
  page.on('crash', () => {
    crashed = true;
  });
  const trace = process.env.WEB_MEMORY_TRACE === '1' ? (line) => console.error(line) : () => {};
  await context.addInitScript(watchMemories);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');

  // The page's frames as the browser composites them: a new one only when something changed.
  let frame = { at: 0, png: null };
  cdp.on('Page.screencastFrame', (shot) => {
    frame = { at: Date.now(), png: shot.data };
    cdp.send('Page.screencastFrameAck', { sessionId: shot.sessionId }).catch(() => {});
  });
  await cdp.send('Page.startScreencast', { format: 'png', maxWidth: 640, maxHeight: 512 });

  // Waits until a frame newer than `since` (if asked) came, and then none for SETTLE_MS.
  async function settle(what, since, changes) {
    const until = Date.now() + deadlineMs;
    while ((changes && frame.at <= since) || Date.now() - frame.at < SETTLE_MS) {
      if (crashed) throw new Stuck(`${what}: the page crashed`);
      if (Date.now() > until) {
        throw new Stuck(`${what}: the page ${changes && frame.at <= since ? 'never changed' : 'never settled'} ` +
          `(waited ${deadlineMs / 1000}s)`);
      }
      await page.waitForTimeout(100);
    }
  }
  const picture = () => PNG.sync.read(Buffer.from(frame.png, 'base64'));
  // Waits until the page shows the picture.
  async function shown(what, expected) {
    const until = Date.now() + deadlineMs;
    for (let seen = 0; ; await page.waitForTimeout(100)) {
      if (crashed) throw new Stuck(`${what}: the page crashed`);
      if (frame.at !== seen) {
        seen = frame.at;
        if (sameFrame(picture(), expected)) return;
      }
      if (Date.now() > until) {
        if (shots) writeFileSync(join(shots, 'not-shown.png'), Buffer.from(frame.png, 'base64'));
        throw new Stuck(`${what}: the page never showed what it showed there on the first run (waited ${deadlineMs / 1000}s)`);
      }
    }
  }

  // The login is the first frame the page settles on with none of its notices shown and a window
  // drawn (a red cue frame).
  let login;
  const noticeShown = () => page.evaluate(() =>
    [...document.querySelectorAll('.notice')].some((notice) => getComputedStyle(notice).display !== 'none'));
  const cued = (p) => {
    let red = 0;
    for (let i = 0; i < p.data.length; i += 4) if (p.data[i] > 200 && p.data[i + 1] < 60 && p.data[i + 2] < 60) red++;
    return red > 30;
  };
  async function firstLogin() {
    const until = Date.now() + deadlineMs;
    for (;;) {
      await settle('the first login', 0, false);
      if (!(await noticeShown()) && cued(picture())) break;
      if (Date.now() > until) throw new Stuck('the first login: the page settled on no window');
      await settle('the first login', frame.at, true);
    }
    login = picture();
  }

  // A run: the first one learns what the page settles on after each key, the later ones wait for
  // those pictures (a progress window may stand still for longer than a step takes to draw on a
  // busy machine). The replay question's answer: Return brings the login back, n ends the demo.
  const states = [];
  async function run(last, what) {
    for (const [i, [name, changes]] of [...RUN, [last, true]].entries()) {
      await page.waitForTimeout(PACE_MS);
      const since = Date.now();
      await page.keyboard.down(name);
      await page.waitForTimeout(HOLD_MS);
      await page.keyboard.up(name);
      const step = `${what}, key ${i + 1} (${name})`;
      if (!changes) {
        // The program's focus may move without a frame, or with one a while later.
      } else if (i === RUN.length) {
        if (last === 'Enter') await shown(step, login);
      } else if (states[i]) {
        await shown(step, states[i]);
      } else {
        await settle(step, since, changes);
        states[i] = picture();
      }
      trace(`${step}: ${Date.now() - since} ms`);
    }
  }
  async function keepShot(name) {
    if (shots) await page.screenshot({ path: join(shots, `${name}.png`) });
  }

  const moduleBytes = () => page.evaluate(() => window.__memoryBench?.latest?.deref()?.buffer.byteLength ?? 0);
  async function metrics() {
    const { metrics: list } = await cdp.send('Performance.getMetrics');
    return Object.fromEntries(list.map(({ name, value }) => [name, value]));
  }
  // Live WebAssembly.Memory objects, whatever their realm, from a heap snapshot (Runtime.queryObjects
  // takes this Chromium's renderer down once a module runs): objects whose prototype is a realm's
  // WebAssembly.Memory.prototype. Beside them, the realms that ever ran a page script and are still
  // alive, and the memories the page saw instantiated that are still alive.
  async function liveMemories() {
    const chunks = [];
    const take = (chunk) => chunks.push(chunk.chunk);
    cdp.on('HeapProfiler.addHeapSnapshotChunk', take);
    try {
      await cdp.send('HeapProfiler.takeHeapSnapshot', { reportProgress: false });
    } finally {
      cdp.off('HeapProfiler.addHeapSnapshotChunk', take);
    }
    const { snapshot: { meta }, nodes, edges, strings } = JSON.parse(chunks.join(''));
    const nodeFields = meta.node_fields.length;
    const edgeFields = meta.edge_fields.length;
    const [nameAt, typeAt, edgeCountAt] = ['name', 'type', 'edge_count'].map((field) => meta.node_fields.indexOf(field));
    const [edgeNameAt, edgeToAt, edgeTypeAt] = ['name_or_index', 'to_node', 'type'].map((field) => meta.edge_fields.indexOf(field));
    const objectType = meta.node_types[0].indexOf('object');
    const propertyEdge = meta.edge_types[0].indexOf('property');
    let memories = 0;
    for (let node = 0, edge = 0; node < nodes.length; node += nodeFields) {
      const edgeCount = nodes[node + edgeCountAt];
      if (nodes[node + typeAt] === objectType && strings[nodes[node + nameAt]] === 'Memory') {
        for (let e = edge; e < edge + edgeCount * edgeFields; e += edgeFields) {
          if (edges[e + edgeTypeAt] === propertyEdge && strings[edges[e + edgeNameAt]] === '__proto__' &&
            strings[nodes[edges[e + edgeToAt] + nameAt]] === 'WebAssembly.Memory') memories++;
        }
      }
      edge += edgeCount * edgeFields;
    }
    const [realms, seen] = await page.evaluate(() => [window.__memoryBench.realms, window.__memoryBench.memories]
      .map((refs) => refs.filter((ref) => ref.deref()).length));
    return { memories, realms, seen };
  }
  async function collect() {
    for (let i = 0; i < 2; i++) await cdp.send('HeapProfiler.collectGarbage');
  }

  const replayRows = [];
  const restartRows = [];
  async function replayRow(label) {
    await collect();
    const m = await metrics();
    replayRows.push([label, (await moduleBytes()) / MB, rendererResident(profile) / MB, m.JSHeapUsedSize / MB]);
  }
  async function restartRow(label) {
    await collect();
    const live = await liveMemories();
    const m = await metrics();
    restartRows.push([label, live.memories, live.seen, live.realms, rendererResident(profile) / MB, m.JSHeapUsedSize / MB,
      m.JSEventListeners, m.Nodes, m.Documents, m.Frames]);
  }
  function print() {
    const f = (v) => (typeof v !== 'number' || Number.isInteger(v) ? String(v) : v.toFixed(1));
    const table = (title, head, rows) => {
      console.log(title);
      const widths = head.map((h, i) => Math.max(h.length, ...rows.map((row) => f(row[i]).length)));
      console.log('  ' + head.map((h, i) => h.padStart(widths[i])).join('  '));
      for (const row of rows) console.log('  ' + row.map((v, i) => f(v).padStart(widths[i])).join('  '));
    };
    if (replayRows.length) {
      table('module memory over replays (MB = 10^6 bytes), after a forced garbage collection:',
        ['after', 'module memory MB', 'renderer resident MB', 'JS heap used MB'], replayRows);
    }
    if (restartRows.length) {
      table('over restarts (n at the last box, then #demo-restart), after forced garbage collections:',
        ['after', 'live Memory objects', 'of them instantiated by the page', 'live realms', 'renderer resident MB',
          'JS heap used MB', 'event listeners', 'DOM nodes', 'documents', 'frames'], restartRows);
    }
  }

  try {
    await page.goto(url, { waitUntil: 'commit' });
    await page.waitForFunction(() => window.__memoryBench?.latest, null, { timeout: deadlineMs, polling: 250 });
    await firstLogin();
    await keepShot('login');
    await replayRow('login');
    await restartRow('login');
    for (let i = 1; i <= replays; i++) {
      await run('Enter', `replay ${i}`);
      await replayRow(`replay ${i}`);
      if (i === replays) await keepShot(`replay-${i}`);
    }
    for (let i = 1; i <= restarts; i++) {
      await run('n', `restart ${i}`);
      // Asked in the page's own world with a plain click, as a user's: the driver's locators
      // would add listeners of theirs to the count.
      await page.waitForFunction(() => getComputedStyle(document.getElementById('demo-over')).display !== 'none',
        null, { polling: 250 });
      if (i === 1) await keepShot('demo-over');
      const button = await page.evaluate(() => {
        const { x, y, width, height } = document.getElementById('demo-restart').getBoundingClientRect();
        return { x: x + width / 2, y: y + height / 2 };
      });
      await page.mouse.click(button.x, button.y);
      // Away from the windows: a browser tells the page of the pointer only when it moves.
      await page.mouse.move(0, 0);
      await shown(`restart ${i}: the login`, login);
      await restartRow(`restart ${i}`);
      if (i === restarts) await keepShot(`restart-${i}`);
    }
  } catch (error) {
    problems.push(error instanceof Stuck ? error.message : String(error.stack ?? error));
    process.exitCode = 1;
    if (shots) await page.screenshot({ path: join(shots, 'stuck.png'), timeout: 10000 }).catch(() => {});
  } finally {
    print();
  }
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}
for (const problem of problems) console.log(`note: ${problem}`);
