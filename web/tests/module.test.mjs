// The browser module under Node, no browser: its curve points, its pictures and its texts
// against the desktop's.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { facts, module } from './support/module.mjs';
import { buildDir } from './support/paths.mjs';
import { WIDTH, HEIGHT, comparePixels, referencePixels } from './support/reference.mjs';
import { STATES, label } from './support/states.mjs';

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

// The facts the page reads from the module at start, against the program's tables: the
// graph image's size, each slider's range and start value, the axis and label-step tables,
// the sliders' key and page steps and the held press's timing, the hints' timing (the
// window's: shown 500 ms after the pointer rests, 50 ms when it moves on from a hint
// showing, hidden after 2500 ms), the audio trace's format,
// its key and texts. Each range is also the
// range the module itself draws: its ends draw, one beyond either end draws nothing.
test('the module gives the page the core\'s facts', async (t) => {
  const want = {
    width: 465, height: 433,
    functions: {
      liniowa: { a: { min: -10, max: 10, start: 2 }, b: { min: -10, max: 10, start: 3 } },
      kwadratowa: { a: { min: -5, max: 5, start: 2 }, b: { min: -10, max: 10, start: 3 },
                    c: { min: -10, max: 10, start: 4 } },
    },
    size: { min: 1, max: 10, start: 6 },
    axes: [0, 1, 2, 3, 4, 5, 6, 8, 10, 15, 20],
    labelSteps: [0, 1, 1, 1, 1, 1, 1, 1, 1, 3, 5],
    slider: { keyStep: 1, pageStep: 2, repeatDelayMs: 500, repeatIntervalMs: 100 },
    hint: { pauseMs: 500, shortPauseMs: 50, shownMs: 2500 },
    sound: { sampleRate: 44100, channels: 2, frames: 132300, key: 'D',
             keySentence: 'Klawisz D odtwarza dźwięk wykresu.',
             noDevice: 'Nie można odtworzyć dźwięku wykresu: brak dostępnego urządzenia dźwiękowego.' },
  };
  assert.deepEqual(facts, want);
  const start = { a: 2, b: 3, c: 4, size: 6 };
  const ranges = [
    ...Object.entries(facts.functions).flatMap(([f, cs]) =>
      Object.entries(cs).map(([name, r]) => [f, name, r])),
    ['liniowa', 'size', facts.size], ['kwadratowa', 'size', facts.size],
  ];
  for (const [f, name, { min, max }] of ranges) {
    await t.test(`${f} ${name}: ${min}…${max}`, () => {
      for (const [v, draws] of [[min, true], [max, true], [min - 1, false], [max + 1, false]]) {
        const s = { ...start, [name]: v };
        const at = render(f === 'liniowa' ? 0 : 1, s.a, s.b, s.c, s.size);
        assert.equal(at !== 0, draws, `${name} = ${v}`);
      }
    });
  }
});

// What screen readers are given: the desktop's spoken words, every sign a word. The
// expectations are the worked examples the page and the desktop are heard saying.
test('the spoken texts', async (t) => {
  const text = (name, ...args) => module.UTF8ToString(module[`_orvanta_${name}`](...args));
  const rows = [
    [['spoken_formula', 0, 3, 3, 0], 'y równa się 3 x plus 3'],
    [['spoken_formula', 1, -2, 3, 4], 'y równa się minus 2 x kwadrat plus 3 x plus 4'],
    [['spoken_formula', 1, 1, 4, -10], 'y równa się x kwadrat plus 4 x minus 10'],
    [['spoken_name', 0, 2, 3, 0], 'Wykres funkcji y równa się 2 x plus 3'],
    [['spoken_general_formula', 0], 'y równa się a x plus b'],
    [['spoken_general_formula', 1], 'y równa się a x kwadrat plus b x plus c'],
    [['spoken_number', -10], 'minus 10'],
    [['spoken_range', 6], 'Widoczny zakres osi od minus 6 do 6.'],
    [['slider_description', 0, 0], 'Ustawia wartość współczynnika a. Klawisz F2 czyta cały opis wykresu.'],
    [['slider_description', 1, 2], 'Ustawia wartość współczynnika c. Klawisz F2 czyta cały opis wykresu.'],
    [['slider_description', 1, 3],
     'Ustawia zakres wartości na osiach wykresu. Klawisz F2 czyta cały opis wykresu.'],
    [['key_name', 0], 'F2'],
    [['key_name', 1], 'F4'],
    // Nothing for what no slider or function has.
    [['slider_description', 0, 2], ''], [['slider_description', 2, 0], ''],
    [['spoken_formula', 1, 6, 0, 0], ''], [['spoken_range', 11], ''], [['key_name', 2], ''],
  ];
  for (const [args, want] of rows) {
    await t.test(args.join(' '), () => assert.equal(text(...args), want));
  }
  assert.match(text('spoken_description', 1, 1, 4, -10, 6),
               /^Parabola o ramionach skierowanych w górę\. Wyróżnik delta równa się 56\. Wierzchołek w punkcie o współrzędnych minus 2 i minus 14\./);
  assert.equal(module.ccall('orvanta_spoken_caption', 'string', ['string'], ['Copyright © 2026 Zespół Orvanta']),
               'Copyright 2026 Zespół Orvanta');
  // No sign left in any spoken text of the states the tests visit.
  for (const s of STATES) {
    const args = [s.f === 'liniowa' ? 0 : 1, s.a, s.b, s.c];
    for (const spoken of [text('spoken_formula', ...args), text('spoken_name', ...args),
                          text('spoken_description', ...args, s.size)]) {
      assert.doesNotMatch(spoken, /[/()√²=^−+:-]|\bx2\b/, `${label(s)}: ${spoken}`);
    }
  }
});
