// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// The route of route.sh, as walk_test.sh hands it over in JSON: one step a line,
// "NAME|WINDOW|CONTROL|KEYS|OUTCOMES".
import { readFileSync } from 'node:fs';

export function parseStep(line) {
  const [name, window, control, keys, outcomes] = line.split('|');
  return {
    name,
    window,
    control,
    keys: keys.split(/\s+/).filter(Boolean),
    outcomes: outcomes.split(';').map((outcome) => outcome.trim().split(/\s+/)),
  };
}

// The route file's windows, sizes and points, and its steps.
export function readRoute(file) {
  const route = JSON.parse(readFileSync(file, 'utf8'));
  return { ...route, steps: route.route.map(parseStep) };
}
