// The browser module under Node, no browser: its curve points, its pictures and its texts
// against the desktop's.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { buildDir, siteDir } from './support/paths.mjs';
import { WIDTH, HEIGHT, comparePixels, referencePixels } from './support/reference.mjs';
import { STATES, label } from './support/states.mjs';

const require = createRequire(import.meta.url);
const OrvantaModule = require(path.join(siteDir, 'orvanta.js'));
const module = await OrvantaModule({ wasmBinary: readFileSync(path.join(siteDir, 'orvanta.wasm')) });
const render = (...args) => module._orvanta_render(...args);
const formula = (...args) => module.UTF8ToString(module._orvanta_formula_plain(...args));
const description = (...args) => module.UTF8ToString(module._orvanta_description(...args));

test('the module computes every curve point as the desktop does', () => {
  const native = execFileSync(path.join(buildDir, 'orvanta-curve-digest')).toString().trim();
  const wasm = module.UTF8ToString(module._orvanta_curve_digest());
  assert.equal(wasm, native);
});

test('the module draws the desktop\'s picture', async (t) => {
  for (const s of STATES) {
    await t.test(label(s), () => {
      const at = render(s.f === 'liniowa' ? 0 : 1, s.a, s.b, s.c, s.size);
      assert.notEqual(at, 0);
      const pixels = module.HEAPU8.subarray(at, at + WIDTH * HEIGHT * 4);
      const { differing, first } = comparePixels(pixels, referencePixels(s));
      assert.equal(differing, 0, `first differing pixel: ${JSON.stringify(first)}`);
    });
  }
});

test('settings outside the sliders\' ranges draw nothing and give no text', async (t) => {
  const bad = [
    [0, 11, 0, 0, 6], [0, 0, -11, 0, 6], [1, 6, 0, 0, 6], [1, -6, 0, 0, 6], [1, 0, 0, 11, 6],
    [0, 2, 3, 4, 0], [0, 2, 3, 4, 11], [2, 0, 0, 0, 6], [-1, 0, 0, 0, 6],
    [0, 2 ** 31 - 1, 0, 0, 6], [1, -(2 ** 31), 0, 0, 6],
  ];
  for (const args of bad) {
    await t.test(args.join(' '), () => {
      assert.equal(render(...args), 0);
      assert.equal(description(...args), '');
    });
  }
  // The linear function ignores c, whatever it holds.
  assert.notEqual(render(0, 2, 3, 99, 6), 0);
});

test('the module\'s texts', () => {
  assert.equal(formula(1, 2, 3, 4), 'y = 2x² + 3x + 4');
  assert.equal(formula(0, -1, 0, 0), 'y = -x');
  assert.match(description(0, 2, 3, 0, 6), /^\S/);
});
