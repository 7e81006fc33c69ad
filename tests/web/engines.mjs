// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The browser the walk runs in, by WEB_ENGINE: chromium (browser.mjs, the default), firefox or
// webkit. Each opens a page as browser.mjs does and gives the same session; an engine's module is
// loaded only when it is asked for.
const ENGINES = { chromium: './browser.mjs', firefox: './firefox.mjs', webkit: './webkit.mjs' };

export const ENGINE = process.env.WEB_ENGINE ?? 'chromium';

export async function openPage(...args) {
  const module = ENGINES[ENGINE];
  if (!module) throw new Error(`no engine '${ENGINE}': ${Object.keys(ENGINES).join(', ')}`);
  return (await import(module)).openPage(...args);
}
