// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The page as hosts serve it, and as users open it wrongly. Each case in a browser of its own at a
// device pixel ratio of 1:
// - from a plain `python3 -m http.server`, from a server that sends the precompressed .br files
//   (Content-Encoding: br), and from one that gives the module a wrong type (the page then reads
//   it whole before compiling): each time the login shows as the Linux build draws it, with no
//   error, and the precompressed case got the script and module as .br and no @2x pictures;
// - opened from file://: the page says it must be served, and how;
// - with its module missing (404): the page's own message, and no exception.
// Usage: node hosts.mjs PAGE_FOLDER LINUX_PICTURES OUT_FOLDER   (the pictures of the 1x walk)
import { spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { serveFolder } from './serve.mjs';
import { openPage, VIEWPORT } from './browser.mjs';
import { Failure, fail } from './failure.mjs';
import { linuxPicture, waitShown } from './shown.mjs';

const [pageFolder, linuxFolder, outFolder] = process.argv.slice(2);
const deadlineMs = 1000 * Number(process.env.WEB_DEADLINE ?? 60);
const login = linuxPicture(linuxFolder, 'run1-login');
const whole = { x: 0, y: 0, ...VIEWPORT };

// `python3 -m http.server` on the folder: resolves to { origin, close() }.
function servePython(folder) {
  const server = spawn('/usr/bin/python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory', folder, '0'],
    { stdio: ['ignore', 'pipe', 'ignore'] });
  return new Promise((done, failed) => {
    let said = '';
    server.once('error', failed);
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const port = said.match(/port (\d+)/)?.[1];
      if (port) done({ origin: `http://127.0.0.1:${port}`, requests: [], close: async () => server.kill() });
    });
  });
}

// The login shows, and nothing went wrong on the way.
async function loads(session) {
  await waitShown(session.page, login, whole, deadlineMs, 'the login');
  if (session.errors.length) fail(session.errors.join('; '));
}

// The notice shows with the text, and the page threw nothing (the browser's own line for a
// missing file is no fault of the page).
const notice = (id, text) => async (session) => {
  const shown = session.page.locator(`#${id}`);
  await shown.waitFor({ state: 'visible', timeout: deadlineMs }).catch(() => fail(`no #${id} shown`));
  const said = await shown.innerText();
  if (!said.includes(text)) fail(`#${id} says '${said}', without '${text}'`);
  const thrown = session.errors.filter((error) => !error.startsWith('console: '));
  if (thrown.length) fail(thrown.join('; '));
  if (await session.page.locator('iframe.program').isVisible()) fail(`the program's frame shows beside #${id}`);
};

const fileFolder = async () => ({ origin: `file://${resolve(pageFolder)}`, requests: [], close: async () => {} });

const CASES = [
  { name: 'python3 -m http.server', server: () => servePython(pageFolder), expect: loads },
  {
    name: 'precompressed .br files',
    server: () => serveFolder(pageFolder, { precompressed: true }),
    expect: async (session, server) => {
      await loads(session);
      for (const ending of ['.js', '.wasm']) {
        const line = server.requests.find((request) => request.includes('/VexlorFBDemo-') && request.split(' ')[1].endsWith(ending));
        if (!line?.endsWith(' br')) fail(`the program's ${ending} was not sent as .br: ${line ?? 'not asked for'}`);
      }
      const doubled = server.requests.find((request) => request.includes('/double-pictures-'));
      if (doubled) fail(`at a device pixel ratio of 1 the page fetched the @2x pictures: ${doubled}`);
    },
  },
  { name: 'a module of the wrong type', server: () => serveFolder(pageFolder, { types: { '.wasm': 'application/octet-stream' } }), expect: loads },
  { name: 'opened from file://', server: fileFolder, expect: notice('unserved', 'python3 -m http.server') },
  { name: 'its module missing', server: () => serveFolder(pageFolder, { missing: /\.wasm$/ }), expect: notice('failed', '示范未能加载') },
];

let failed = 0;
for (const { name, server: start, expect } of CASES) {
  const server = await start();
  let session;
  try {
    session = await openPage(server.origin, 1, deadlineMs);
    await expect(session, server);
    console.log(`${name}: as it should be`);
  } catch (error) {
    failed++;
    console.log(error instanceof Failure ? `${error.message} (${name})` : `FAIL: ${name}: ${error.stack ?? error}`);
  } finally {
    await session?.page.screenshot({ path: join(outFolder, `${name.replace(/\W+/g, '-')}.png`) }).catch(() => {});
    writeFileSync(join(outFolder, `${name.replace(/\W+/g, '-')}.txt`), [...server.requests, ...(session?.messages ?? [])].join('\n') + '\n');
    await session?.close().catch(() => {});
    await server.close();
  }
}
process.exitCode = failed ? 1 : 0;
