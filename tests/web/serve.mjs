// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// A static server for one folder on 127.0.0.1, on a port the system picks: that folder's regular
// files and nothing else, every request written down (the page must load only its own files).
// One more path, HOLD_PATH, answers only when the walker lets it: a synchronous request for it
// holds the page's main thread, so that input sent meanwhile reaches the page in one turn.
import { createServer } from 'node:http';
import { createReadStream, statSync } from 'node:fs';
import { extname, join, resolve, sep } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', // compiled while it streams in only with this type
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};

// The file a request path names inside the folder, or null (outside it, or not a regular file).
function fileFor(root, urlPath) {
  let name;
  try {
    name = decodeURIComponent(urlPath.split('?')[0]);
  } catch {
    return null;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = resolve(join(root, name));
  if (!file.startsWith(root + sep)) return null;
  try {
    return statSync(file).isFile() ? file : null;
  } catch {
    return null;
  }
}

export const HOLD_PATH = '/hold-main-thread';

// Resolves to { origin, requests, hold(), close() }; requests holds "METHOD PATH STATUS" lines.
// hold() gives { reached, release() }: reached resolves when the next request for HOLD_PATH has
// come, release() answers it (once: again, it does nothing).
export function serveFolder(folder) {
  const root = resolve(folder);
  const requests = [];
  const holds = [];
  const server = createServer((request, response) => {
    if (request.url === HOLD_PATH) {
      requests.push(`${request.method} ${request.url} 204`);
      const hold = holds.shift();
      const answer = () => response.writeHead(204).end();
      if (!hold) answer();
      else hold.reach(answer);
      return;
    }
    const file = request.method === 'GET' || request.method === 'HEAD' ? fileFor(root, request.url) : null;
    const status = file ? 200 : 404;
    requests.push(`${request.method} ${request.url} ${status}`);
    if (!file) {
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    response.writeHead(200, {
      'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
      'Content-Length': statSync(file).size,
      'Cache-Control': 'no-store',
    });
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).pipe(response);
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      done({
        origin: `http://127.0.0.1:${port}`,
        requests,
        hold: () => {
          const hold = { answer: () => {} };
          hold.reached = new Promise((reach) => {
            hold.reach = (answer) => reach((hold.answer = answer));
          });
          hold.release = () => {
            hold.answer();
            hold.answer = () => {};
          };
          holds.push(hold);
          return hold;
        },
        close: () => new Promise((closed) => server.close(closed)),
      });
    });
  });
}
