// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// A check of the walk that did not hold: its message is the FAIL line the walk ends with.
export class Failure extends Error {}

export const fail = (message) => {
  throw new Failure(`FAIL: ${message}`);
};

// The promise's value, or a failure with the message once ms have passed without one.
export async function within(ms, promise, message) {
  let timer;
  const late = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Failure(`FAIL: ${message}`)), ms);
  });
  try {
    return await Promise.race([promise, late]);
  } finally {
    clearTimeout(timer);
  }
}
