// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Pictures of the page against the Linux build's pictures of the same steps: where a window's
// picture shows in a screenshot of the page, and whether it still does.
import { PNG } from 'pngjs';
import { readFileSync, writeFileSync } from 'node:fs';

// A pixel differs beyond anti-aliasing when a channel differs by a fifth of its range or more,
// as ImageMagick's compare -fuzz 20% counts it (the final judgement is ImageMagick's own).
const FUZZ = 51;
// How many of a picture's sample points a look at one place checks at most.
const SAMPLES = 600;

export const readPicture = (file) => PNG.sync.read(readFileSync(file));
export const decodePicture = (buffer) => PNG.sync.read(buffer);

function differs(a, ai, b, bi) {
  return (
    Math.abs(a.data[ai] - b.data[bi]) >= FUZZ ||
    Math.abs(a.data[ai + 1] - b.data[bi + 1]) >= FUZZ ||
    Math.abs(a.data[ai + 2] - b.data[bi + 2]) >= FUZZ
  );
}

// Points of a picture worth looking at first: where it changes colour (an edge of a glyph, a
// frame, a button), spread over the whole picture; a plain area would match anywhere.
const samplesOf = new WeakMap();
function samples(picture) {
  let points = samplesOf.get(picture);
  if (points) return points;
  const { width, height } = picture;
  const edges = [];
  for (let y = 0; y + 1 < height; y++) {
    for (let x = 0; x + 1 < width; x++) {
      const i = (y * width + x) * 4;
      if (differs(picture, i, picture, i + 4) || differs(picture, i, picture, i + width * 4)) edges.push([x, y]);
    }
  }
  const step = Math.max(1, edges.length / SAMPLES);
  points = [];
  for (let k = 0; k < edges.length; k += step) points.push(edges[Math.floor(k)]);
  if (points.length === 0) points.push([0, 0], [width - 1, height - 1]);
  samplesOf.set(picture, points);
  return points;
}

function inside(screen, picture, at) {
  return at.x >= 0 && at.y >= 0 && at.x + picture.width <= screen.width && at.y + picture.height <= screen.height;
}

// How many sample points differ with the picture's top-left corner at a point of the screen,
// counting no further than limit.
function sampleMisses(screen, picture, at, limit) {
  let misses = 0;
  for (const [x, y] of samples(picture)) {
    const si = ((at.y + y) * screen.width + at.x + x) * 4;
    if (differs(screen, si, picture, (y * picture.width + x) * 4) && ++misses > limit) break;
  }
  return misses;
}

// How many pixels of the whole picture differ beyond anti-aliasing, counting no further than limit.
function pixelsBeyond(screen, picture, at, limit) {
  let count = 0;
  for (let y = 0; y < picture.height; y++) {
    for (let x = 0; x < picture.width; x++) {
      const si = ((at.y + y) * screen.width + at.x + x) * 4;
      if (differs(screen, si, picture, (y * picture.width + x) * 4) && ++count > limit) return count;
    }
  }
  return count;
}

// The share of the sample points that differ at a place (1 where the picture does not fit).
export function sampleShare(screen, picture, at) {
  if (!inside(screen, picture, at)) return 1;
  const total = samples(picture).length;
  return sampleMisses(screen, picture, at, total) / total;
}

// The places to look at: the given one, or every one within radius of the expected one.
function* candidates(screen, picture, around) {
  if (!around.radius) {
    if (inside(screen, picture, around)) yield { x: around.x, y: around.y };
    return;
  }
  for (let dy = 0; dy <= around.radius.y; dy = dy > 0 ? -dy : 1 - dy) {
    for (let dx = 0; dx <= around.radius.x; dx = dx > 0 ? -dx : 1 - dx) {
      const at = { x: around.x + dx, y: around.y + dy };
      if (inside(screen, picture, at)) yield at;
    }
  }
}

// Where the picture shows with no pixel beyond anti-aliasing, or null.
export function findExact(screen, picture, around) {
  for (const at of candidates(screen, picture, around)) {
    if (sampleMisses(screen, picture, at, 0) === 0 && pixelsBeyond(screen, picture, at, 0) === 0) return at;
  }
  return null;
}

// The place where the fewest sample points differ, with that share: { at, share }.
export function findNearest(screen, picture, around) {
  const total = samples(picture).length;
  let best = { at: null, share: 1 };
  for (const at of candidates(screen, picture, around)) {
    const misses = sampleMisses(screen, picture, at, Math.floor(best.share * total));
    if (misses / total < best.share) best = { at, share: misses / total };
  }
  return best;
}

// Writes the part of the screen that the picture covers at a place.
export function writeCrop(screen, at, width, height, file) {
  const crop = new PNG({ width, height });
  for (let y = 0; y < height; y++) {
    const from = ((at.y + y) * screen.width + at.x) * 4;
    screen.data.copy(crop.data, y * width * 4, from, from + width * 4);
  }
  writeFileSync(file, PNG.sync.write(crop));
}
