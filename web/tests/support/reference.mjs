// The desktop's picture of a graph: `orvanta --render` run as a process, its PNG decoded
// to RGBA bytes (alpha 255), the layout of a browser's ImageData.
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { PNG } from 'pngjs';
import { facts } from './module.mjs';
import { buildDir } from './paths.mjs';

// The graph image's size, the core's (the render's PNG is checked against it below).
export const WIDTH = facts.width;
export const HEIGHT = facts.height;

export function renderArgs({ f, a, b, c, size }) {
  return f === 'kwadratowa'
    ? ['--render', 'kwadratowa', String(a), String(b), String(c), '--rozmiar', String(size), '-o', '-']
    : ['--render', 'liniowa', String(a), String(b), '--rozmiar', String(size), '-o', '-'];
}

// RGBA Buffer of WIDTH × HEIGHT pixels.
export function referencePixels(state) {
  const png = execFileSync(path.join(buildDir, 'orvanta'), renderArgs(state), {
    maxBuffer: 16 << 20,
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' },
  });
  const image = PNG.sync.read(png);
  if (image.width !== WIDTH || image.height !== HEIGHT) {
    throw new Error(`orvanta --render gave ${image.width} × ${image.height}`);
  }
  return image.data;
}

// How many pixels differ, and the first one, for a message that names the place.
export function comparePixels(actual, expected) {
  let differing = 0;
  let first = null;
  for (let i = 0; i < expected.length; i += 4) {
    if (actual[i] !== expected[i] || actual[i + 1] !== expected[i + 1] ||
        actual[i + 2] !== expected[i + 2] || actual[i + 3] !== expected[i + 3]) {
      if (first === null) {
        const p = i / 4;
        first = { x: p % WIDTH, y: Math.floor(p / WIDTH),
                  got: [...actual.subarray(i, i + 4)], want: [...expected.subarray(i, i + 4)] };
      }
      ++differing;
    }
  }
  return { differing, first };
}
