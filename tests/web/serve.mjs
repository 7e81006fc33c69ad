// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// A static server for one folder on 127.0.0.1, on a port the system picks: that folder's regular
// files and nothing else, every request written down (the page must load only its own files).
// One more path, HOLD_PATH, answers only when the walker lets it: a synchronous request for it
// holds the page's main thread, so that input sent meanwhile reaches the page in one turn.
// As a host's server would, it may send a file's precompressed copy beside it (NAME.br, NAME.gz)
// when the browser accepts that encoding, give a file another type, or have none of some files.
// Run as a program (node serve.mjs FOLDER [precompressed]) it serves until ended and prints its
// origin.
import { createServer } from 'node:http';
import { createReadStream, existsSync, statSync } from 'node:fs';
import { extname, join, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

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

// The precompressed copy of a file to send for the request's Accept-Encoding, or none.
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];
function encodedCopy(file, request) {
  const accepted = (request.headers['accept-encoding'] ?? '').split(',').map((part) => part.trim().split(';')[0]);
  for (const [encoding, suffix] of ENCODINGS) if (accepted.includes(encoding) && existsSync(file + suffix)) return { encoding, file: file + suffix };
  return null;
}

// Resolves to { origin, requests, hold(), close() }; requests holds "METHOD PATH STATUS" lines,
// with the encoding sent after them. hold() gives { reached, release() }: reached resolves when the
// next request for HOLD_PATH has come, release() answers it (once: again, it does nothing).
// options: precompressed (send NAME.br or NAME.gz for NAME where the browser takes it), types
// ({ '.wasm': 'application/octet-stream' }: another type by ending), missing (a pattern of paths
// answered 404).
export function serveFolder(folder, { precompressed = false, types = {}, missing = null } = {}) {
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
    const wanted = request.method === 'GET' || request.method === 'HEAD';
    const file = wanted && !missing?.test(request.url) ? fileFor(root, request.url) : null;
    if (!file) {
      requests.push(`${request.method} ${request.url} 404`);
      response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
      return;
    }
    const copy = precompressed ? encodedCopy(file, request) : null;
    const sent = copy?.file ?? file;
    requests.push(`${request.method} ${request.url} 200${copy ? ` ${copy.encoding}` : ''}`);
    response.writeHead(200, {
      'Content-Type': types[extname(file)] ?? TYPES[extname(file)] ?? 'application/octet-stream',
      'Content-Length': statSync(sent).size,
      'Cache-Control': 'no-store',
      ...(copy && { 'Content-Encoding': copy.encoding }),
      ...(precompressed && { Vary: 'Accept-Encoding' }),
    });
    if (request.method === 'HEAD') response.end();
    else createReadStream(sent).pipe(response);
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

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, mode] = process.argv.slice(2);
  const server = await serveFolder(folder, { precompressed: mode === 'precompressed' });
  console.log(server.origin);
}
