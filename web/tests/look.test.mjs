// The sliders look the same in every browser the page supports (run with ORVANTA_BROWSER
// as the others): a 184 px track outlined in the window's shadow grey, an 11 × 20 thumb
// outlined in dark grey standing on the track's middle, and a tick under every position
// with the thumb's middle column over the tick of its position. In forced colours (a
// high-contrast theme) the same track, thumb and ticks in the theme's system colours, the
// thumb in Highlight while dragged, and the graph in its own colours. Read from screenshots.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { PNG } from 'pngjs';
import { BROWSER, launch } from './support/browser.mjs';
import { keyTo, SLIDER, thumbPoint } from './support/page.mjs';
import { facts } from './support/module.mjs';
import { HEIGHT, referencePixels, WIDTH } from './support/reference.mjs';
import { servedSite } from './support/site.mjs';

// The window's own colours, RGBA.
const WINDOW_COLOURS = { trackEdge: 0x9f9f9fff, trackFace: 0xffffffff, thumbEdge: 0x555555ff,
                         tick: 0x000000ff };

const site = servedSite();

// Sliders of each range the core gives (the module's facts), at both ends and inside.
const { functions: { liniowa: { a: lin }, kwadratowa: { a: kw } }, size } = facts;
const ROWS = [
  ['liniowa', 'a', lin.min, lin.max, [lin.min, -3, 0, 7, lin.max]],
  ['kwadratowa', 'a', kw.min, kw.max, [kw.min, 1, kw.max]],
  ['liniowa', 'rozmiar', size.min, size.max, [size.min, 6, size.max]],
];

const hex = (c) => c.toString(16).padStart(8, '0');
async function screenshot(page) {
  const shot = PNG.sync.read(Buffer.from(await page.screenshot({ encoding: 'base64' }), 'base64'));
  shot.at = (x, y) => shot.data.readUInt32BE((Math.floor(y) * shot.width + Math.floor(x)) * 4);
  return shot;
}

// The input's box and its ticks' places, in window pixels.
function geometryOf(page, selector) {
  return page.$eval(selector, (input) => {
    const r = input.getBoundingClientRect();
    const ticks = [...input.closest('.slider').querySelectorAll('.ticks span')]
      .map((s) => s.getBoundingClientRect());
    return { left: r.left, top: r.top, width: r.width, height: r.height,
             track: ticks[0].left, trackEnd: ticks.at(-1).left, tickTop: ticks[0].top };
  });
}

// The columns of colour `colour` along row y within the input's box (each channel within
// `tolerance`: a translucent colour is blended with what lies under it).
function columnsOf(shot, geometry, y, colour, tolerance = 0) {
  const near = (c) => [24, 16, 8].every((s) => Math.abs(((c >>> s) & 0xff) - ((colour >>> s) & 0xff)) <= tolerance);
  const row = [];
  for (let x = Math.floor(geometry.left); x < geometry.left + geometry.width; ++x) {
    if (near(shot.at(x, y))) {
      row.push(x);
    }
  }
  return row;
}

// One slider at one position, in `colours`: the thumb's outline 11 × 20, standing on the
// middle of a 6 px track outlined in trackEdge and filled with trackFace, the track's far
// end drawn, the tick of the position under the thumb's middle column.
async function checkSlider(page, [f, name, min], v, colours) {
  await page.click(`#tab-${f}`);
  const selector = SLIDER(f, name);
  await keyTo(page, selector, min, v);
  await page.$eval(selector, (i) => i.blur()); // no focus mark over the track
  const geometry = await geometryOf(page, selector);
  const shot = await screenshot(page);
  const middle = Math.floor(geometry.top + geometry.height / 2);

  // The thumb: its outline's columns along a row above the track (whose ends may be drawn
  // in the thumb's colour), its rows along its middle.
  const above = middle - 6;
  const row = columnsOf(shot, geometry, above, colours.thumbEdge);
  assert.ok(row.length >= 2, `no thumb outline on row ${above}`);
  const [first, last] = [row[0], row.at(-1)];
  assert.equal(last - first + 1, 11, `thumb columns ${first}…${last} on row ${above}`);
  const centre = first + 5;
  const column = [];
  for (let y = Math.ceil(geometry.top); y < Math.floor(geometry.tickTop); ++y) {
    if (shot.at(centre, y) === colours.thumbEdge) {
      column.push(y);
    }
  }
  assert.equal(column.at(-1) - column[0] + 1, 20, `thumb rows ${column[0]}…${column.at(-1)}`);
  const thumbMiddle = (column[0] + column.at(-1)) / 2;

  // The track: outlined, filled inside, its middle the thumb's.
  const trackRows = [];
  const probe = centre > geometry.track + 92 ? geometry.track + 20 : geometry.trackEnd - 20;
  for (let y = column[0]; y <= column.at(-1); ++y) {
    if (shot.at(probe, y) === colours.trackEdge) {
      trackRows.push(y);
    }
  }
  assert.equal(trackRows.length, 2, `track outline rows at column ${probe}: ${trackRows}`);
  assert.equal(trackRows[1] - trackRows[0], 5, 'a 6 px tall track');
  assert.equal((trackRows[0] + trackRows[1]) / 2, thumbMiddle, 'the thumb stands on the track\'s middle');
  for (let y = trackRows[0] + 1; y < trackRows[1]; ++y) {
    assert.equal(hex(shot.at(probe, y)), hex(colours.trackFace), `inside the track at (${probe}, ${y})`);
  }
  // Its end away from the thumb (the thumb covers the other at its ends).
  const end = centre > geometry.track + 92 ? Math.round(geometry.track - 5.5)
                                           : Math.round(geometry.trackEnd + 5.5) - 1;
  assert.equal(hex(shot.at(end, trackRows[0] + 2)), hex(colours.trackEdge), `track end at column ${end}`);

  // The tick of this position lies under the thumb's middle column.
  let tick = null;
  for (let x = centre - 3; x <= centre + 3; ++x) {
    if (shot.at(x, geometry.tickTop + 1) === colours.tick) {
      tick = x;
    }
  }
  assert.ok(tick !== null && Math.abs(tick - centre) <= 1, `tick at ${tick}, thumb middle ${centre}`);
  assert.ok(geometry.tickTop > column.at(-1), 'the ticks lie under the thumb');
}

test('track, thumb and ticks', async (t) => {
  const page = await site.browser.open(site.server.url);
  for (const row of ROWS) {
    for (const v of row[4]) {
      await t.test(`${row[0]} ${row[1]} at ${v}`, () => checkSlider(page, row, v, WINDOW_COLOURS));
    }
  }
  await page.close();
});

// Forced colours as each browser gives them: chromium by the DevTools emulation and by its
// own switch (as a Windows contrast theme gives it), firefox by its preference to use the
// system's colours always.
const FORCED = BROWSER === 'chromium'
  ? [['emulated', {}, async (page) => {
    // Over the protocol itself: puppeteer's own call knows no forced-colors feature.
    const session = await page.createCDPSession();
    await session.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
  }],
     ['the browser\'s switch', { args: ['--force-high-contrast'] }, null]]
  : [['the browser\'s preference', { prefs: { 'browser.display.document_color_use': 2 } }, null]];

// The theme's system colours as the browser resolves them, RGBA.
function systemColours(page) {
  return page.evaluate(() => {
    const probe = document.createElement('div');
    probe.style.forcedColorAdjust = 'none';
    document.body.append(probe);
    const colours = {};
    for (const name of ['Canvas', 'CanvasText', 'ButtonFace', 'ButtonText', 'Highlight']) {
      probe.style.color = name;
      const [r, g, b] = getComputedStyle(probe).color.match(/\d+/g).map(Number);
      colours[name] = (((r << 24) | (g << 16) | (b << 8) | 0xff) >>> 0);
    }
    probe.remove();
    return colours;
  });
}

for (const [mode, options, prepare] of FORCED) {
  test(`forced colours (${mode}): sliders in the system colours, the graph in its own`, async (t) => {
    const browser = prepare ? site.browser : await launch(options);
    try {
      const page = await browser.open(site.server.url + '#funkcja=kwadratowa&a=1&b=0&c=-2&rozmiar=5',
                                      { prepare: async (p) => prepare?.(p) });
      assert.ok(await page.evaluate(() => matchMedia('(forced-colors: active)').matches),
                'the page is in forced colours');
      const system = await systemColours(page);
      assert.notEqual(system.CanvasText, system.Canvas);
      const colours = { trackEdge: system.CanvasText, trackFace: system.Canvas,
                        thumbEdge: system.ButtonText, tick: system.CanvasText };
      for (const row of ROWS) {
        for (const v of [row[2], row[4][1], row[3]]) {
          await t.test(`${row[0]} ${row[1]} at ${v}`, () => checkSlider(page, row, v, colours));
        }
      }

      await t.test('the thumb in Highlight while dragged', async () => {
        await page.click('#tab-kwadratowa');
        const selector = SLIDER('kwadratowa', 'b');
        const { min, max } = facts.functions.kwadratowa.b;
        await keyTo(page, selector, min, 0);
        const from = await thumbPoint(page, selector, min, max, 0);
        const to = await thumbPoint(page, selector, min, max, 4);
        await page.mouse.move(from.x, from.y);
        await page.mouse.down();
        await page.mouse.move(to.x, to.y, { steps: 4 });
        await page.waitForFunction((s) => document.querySelector(s).value === '4', {}, selector);
        const geometry = await geometryOf(page, selector);
        const shot = await screenshot(page);
        await page.mouse.up();
        // Highlight as the screen shows it over Canvas (it may be translucent): a swatch.
        await page.evaluate(() => {
          const swatch = document.createElement('div');
          swatch.id = 'swatch';
          swatch.style.cssText = 'position: fixed; left: 0; top: 0; width: 8px; height: 8px; ' +
            'forced-color-adjust: none; background: Canvas; box-shadow: inset 0 0 0 8px Highlight; z-index: 99';
          document.body.append(swatch);
        });
        const highlight = (await screenshot(page)).at(4, 4);
        await page.$eval('#swatch', (e) => e.remove());
        const middle = Math.floor(geometry.top + geometry.height / 2);
        const thumb = columnsOf(shot, geometry, middle, highlight, 2);
        assert.equal(thumb.length, 11, `Highlight columns on row ${middle}: ${thumb}`);
        assert.equal(thumb.at(-1) - thumb[0], 10, 'one solid thumb');
        assert.ok(Math.abs(thumb[0] + 5 - to.x) <= 1, `the thumb at ${thumb[0] + 5}, the pointer at ${to.x}`);
      });

      await t.test('the graph keeps its own colours', async () => {
        const { a, c } = facts.functions.kwadratowa;
        await keyTo(page, SLIDER('kwadratowa', 'a'), a.min, 1);
        await keyTo(page, SLIDER('kwadratowa', 'c'), c.min, -2);
        await keyTo(page, SLIDER('kwadratowa', 'rozmiar'), size.min, 5);
        await page.mouse.move(0, 0); // no hint, no hover
        await page.$eval(SLIDER('kwadratowa', 'rozmiar'), (i) => i.blur());
        const shot = await screenshot(page);
        const box = await page.evaluate(() => {
          const c = document.querySelector('#page-kwadratowa canvas');
          const r = c.getBoundingClientRect();
          return { left: Math.round(r.left), top: Math.round(r.top), width: c.width };
        });
        const k = box.width / WIDTH;
        assert.ok(Number.isInteger(k), `k = ${k}`);
        const want = referencePixels({ f: 'kwadratowa', a: 1, b: 4, c: -2, size: 5 });
        let differing = 0;
        let first = null;
        for (let y = 0; y < HEIGHT * k; ++y) {
          for (let x = 0; x < WIDTH * k; ++x) {
            const g = (Math.floor(y / k) * WIDTH + Math.floor(x / k)) * 4;
            if (shot.at(box.left + x, box.top + y) !== want.readUInt32BE(g)) {
              first ??= `(${x}, ${y}): ${hex(shot.at(box.left + x, box.top + y))} for ${hex(want.readUInt32BE(g))}`;
              ++differing;
            }
          }
        }
        assert.equal(differing, 0, `graph pixels differ on the screen, first at ${first}`);
      });
      await page.close();
      assert.deepEqual(browser.errors, []);
    } finally {
      if (!prepare) {
        await browser.close();
      }
    }
  });
}

test('no console error and no unhandled rejection during the run', () => {
  assert.deepEqual(site.browser.errors, []);
});
