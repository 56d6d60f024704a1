// The sliders under a real mouse and a real finger (puppeteer's mouse and touch screen):
// a held press on the track pages by 2 towards the pointer and stops once the thumb has
// reached it, never turning back; a tap pages once; a drag that starts anywhere on the
// thumb's 27 × 26 target (7 px beside the 11 px thumb included) follows the pointer and
// ends where it is lifted.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { keyTo, SLIDER, sliderValue, thumbPoint } from './support/page.mjs';
import { servedSite } from './support/site.mjs';

const site = servedSite();

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const SLIDERS = {
  'liniowa b': { f: 'liniowa', name: 'b', min: -10, max: 10 },
  'kwadratowa a': { f: 'kwadratowa', name: 'a', min: -5, max: 5 },
  rozmiar: { f: 'liniowa', name: 'rozmiar', min: 1, max: 10 },
};

// Puts a slider at `from` by keys and starts recording every value it shows.
async function prepare(page, s, from) {
  await page.click(`#tab-${s.f}`);
  const selector = SLIDER(s.f, s.name);
  await keyTo(page, selector, s.min, from);
  await page.$eval(selector, (input) => {
    window.seen = [];
    new MutationObserver(() => window.seen.push(Number(input.value)))
      .observe(input, { attributes: true, attributeFilter: ['aria-valuetext'] });
  });
  return selector;
}

// The pointer kinds a pupil uses: press, move and lift at window points.
const POINTERS = {
  mouse: {
    down: async (page, p) => { await page.mouse.move(p.x, p.y); await page.mouse.down(); },
    move: (page, p) => page.mouse.move(p.x, p.y, { steps: 4 }),
    up: (page) => page.mouse.up(),
  },
  touch: {
    down: (page, p) => page.touchscreen.touchStart(p.x, p.y),
    move: (page, p) => page.touchscreen.touchMove(p.x, p.y),
    up: (page) => page.touchscreen.touchEnd(),
  },
};

// Held for 2.5 s over a position: the steps of 2 it takes and where it stops. An odd
// number of steps away, the thumb stops once the pointer is on its target (one step of
// 8.7 px is within it) or, where one step is wider than the target, once it has passed
// the pointer (the size slider, 19.2 px a step).
const HOLDS = [
  ['liniowa b', 3, -4, [1, -1, -3]],
  ['liniowa b', 3, 10, [5, 7, 9]],
  ['liniowa b', 3, -5, [1, -1, -3, -5]],
  ['kwadratowa a', 2, -1, [0, -2]],
  ['rozmiar', 6, 3, [4, 2]],
  ['rozmiar', 6, 9, [8, 10]],
];

test('a press held on the track pages towards the pointer and stops there', async (t) => {
  const page = await site.browser.open(site.server.url, { width: 1024, height: 768 });
  for (const [kind, pointer] of Object.entries(POINTERS)) {
    for (const [name, from, at, steps] of HOLDS) {
      await t.test(`${kind}: ${name} from ${from}, held over ${at}`, async () => {
        const s = SLIDERS[name];
        const selector = await prepare(page, s, from);
        await pointer.down(page, await thumbPoint(page, selector, s.min, s.max, at));
        await sleep(2500);
        await pointer.up(page);
        const seen = await page.evaluate(() => window.seen.filter((v, i, all) => i === 0 || v !== all[i - 1]));
        assert.deepEqual(seen, steps);
        assert.equal((await sliderValue(page, selector)).value, steps.at(-1));
      });
    }
  }
  await page.close();
});

test('a tap on the track pages once', async (t) => {
  const page = await site.browser.open(site.server.url);
  const s = SLIDERS['liniowa b'];
  const taps = {
    mouse: (p) => page.mouse.click(p.x, p.y),
    touch: (p) => page.touchscreen.tap(p.x, p.y),
  };
  for (const [kind, tap] of Object.entries(taps)) {
    for (const [from, at, want] of [[3, 8, 5], [3, -10, 1], [-10, -7, -8]]) {
      await t.test(`${kind}: from ${from}, at ${at}`, async () => {
        const selector = await prepare(page, s, from);
        await tap(await thumbPoint(page, selector, s.min, s.max, at));
        await sleep(600); // past the repeat delay: nothing more happens
        assert.equal((await sliderValue(page, selector)).value, want);
      });
    }
  }
  await page.close();
});

// Where on the thumb the drag starts, from its centre: across the whole target, 12.5 px
// being 7 px beside the visible thumb's edge, 12 px up and down the 26 px tall input.
const GRIPS = [[0, 0], [-12.5, 0], [12.5, 0], [-7, 0], [7, 0], [0, -12], [0, 12], [-12.5, -12], [12.5, 12]];

test('a drag from anywhere on the thumb follows the pointer and ends where it is lifted', async (t) => {
  const page = await site.browser.open(site.server.url);
  const s = SLIDERS['liniowa b'];
  for (const [kind, pointer] of Object.entries(POINTERS)) {
    for (const [dx, dy] of GRIPS) {
      await t.test(`${kind}: taken at (${dx}, ${dy})`, async () => {
        const selector = await prepare(page, s, 8);
        const at = async (v) => {
          const p = await thumbPoint(page, selector, s.min, s.max, v);
          return { x: p.x + dx, y: p.y + dy };
        };
        await pointer.down(page, await at(8));
        await pointer.move(page, await at(2));
        assert.equal((await sliderValue(page, selector)).value, 2, 'while dragging');
        await pointer.move(page, await at(-4));
        await pointer.up(page);
        assert.equal((await sliderValue(page, selector)).value, -4, 'where it was lifted');
        const seen = await page.evaluate(() => window.seen);
        assert.ok(seen.every((v, i) => i === 0 || v <= seen[i - 1]), `only towards the pointer: ${seen}`);
      });
    }
  }
  await page.close();
});

test('no console error and no unhandled rejection during the run', () => {
  assert.deepEqual(site.browser.errors, []);
});
