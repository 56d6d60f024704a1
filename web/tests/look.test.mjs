// The sliders look the same in every browser the page supports (run with ORVANTA_BROWSER
// as the others): a 184 px track outlined in the window's shadow grey, an 11 × 20 thumb
// outlined in dark grey standing on the track's middle, and a tick under every position
// with the thumb's middle column over the tick of its position. Read from screenshots.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { PNG } from 'pngjs';
import { keyTo, SLIDER } from './support/page.mjs';
import { facts } from './support/module.mjs';
import { servedSite } from './support/site.mjs';

const SHADOW = 0x9f9f9fff;
const THUMB_EDGE = 0x555555ff;
const WHITE = 0xffffffff;
const TICK = 0x000000ff;

const site = servedSite();

// Sliders of each range the core gives (the module's facts), at both ends and inside.
const { functions: { liniowa: { a: lin }, kwadratowa: { a: kw } }, size } = facts;
const ROWS = [
  ['liniowa', 'a', lin.min, lin.max, [lin.min, -3, 0, 7, lin.max]],
  ['kwadratowa', 'a', kw.min, kw.max, [kw.min, 1, kw.max]],
  ['liniowa', 'rozmiar', size.min, size.max, [size.min, 6, size.max]],
];

test('track, thumb and ticks', async (t) => {
  const page = await site.browser.open(site.server.url);
  for (const [f, name, min, max, values] of ROWS) {
    for (const v of values) {
      await t.test(`${f} ${name} at ${v}`, async () => {
        await page.click(`#tab-${f}`);
        const selector = SLIDER(f, name);
        await keyTo(page, selector, min, v);
        await page.$eval(selector, (i) => i.blur()); // no focus mark over the track
        const geometry = await page.$eval(selector, (input, index) => {
          const r = input.getBoundingClientRect();
          const ticks = [...input.closest('.slider').querySelectorAll('.ticks span')]
            .map((s) => s.getBoundingClientRect());
          return { left: r.left, top: r.top, width: r.width, height: r.height,
                   track: ticks[0].left, trackEnd: ticks.at(-1).left, tickTop: ticks[0].top,
                   count: ticks.length, index };
        }, v - min);
        const shot = PNG.sync.read(Buffer.from(await page.screenshot({ encoding: 'base64' }), 'base64'));
        const at = (x, y) => shot.data.readUInt32BE((Math.floor(y) * shot.width + Math.floor(x)) * 4);
        const hex = (c) => c.toString(16).padStart(8, '0');
        const middle = Math.floor(geometry.top + geometry.height / 2);

        // The thumb: its outline's columns along the middle row, its rows along its middle.
        const row = [];
        for (let x = Math.floor(geometry.left); x < geometry.left + geometry.width; ++x) {
          if (at(x, middle) === THUMB_EDGE) {
            row.push(x);
          }
        }
        assert.ok(row.length >= 2, `no thumb outline on row ${middle}`);
        const [first, last] = [row[0], row.at(-1)];
        assert.equal(last - first + 1, 11, `thumb columns ${first}…${last}`);
        const centre = first + 5;
        const column = [];
        for (let y = Math.floor(geometry.top) - 4; y < geometry.top + geometry.height + 4; ++y) {
          if (at(centre, y) === THUMB_EDGE) {
            column.push(y);
          }
        }
        assert.equal(column.at(-1) - column[0] + 1, 20, `thumb rows ${column[0]}…${column.at(-1)}`);
        const thumbMiddle = (column[0] + column.at(-1)) / 2;

        // The track: outlined in shadow grey, white inside, its middle the thumb's.
        const trackRows = [];
        const probe = centre > geometry.track + 92 ? geometry.track + 20 : geometry.trackEnd - 20;
        for (let y = column[0]; y <= column.at(-1); ++y) {
          if (at(probe, y) === SHADOW) {
            trackRows.push(y);
          }
        }
        assert.equal(trackRows.length, 2, `track outline rows at column ${probe}: ${trackRows}`);
        assert.equal(trackRows[1] - trackRows[0], 5, 'a 6 px tall track');
        assert.equal((trackRows[0] + trackRows[1]) / 2, thumbMiddle, 'the thumb stands on the track\'s middle');
        for (let y = trackRows[0] + 1; y < trackRows[1]; ++y) {
          assert.equal(hex(at(probe, y)), hex(WHITE), `inside the track at (${probe}, ${y})`);
        }
        // Its end away from the thumb (the thumb covers the other at its ends).
        const end = centre > geometry.track + 92 ? Math.round(geometry.track - 5.5)
                                                 : Math.round(geometry.trackEnd + 5.5) - 1;
        assert.equal(hex(at(end, trackRows[0] + 2)), hex(SHADOW), `track end at column ${end}`);

        // The tick of this position lies under the thumb's middle column.
        let tick = null;
        for (let x = centre - 3; x <= centre + 3; ++x) {
          if (at(x, geometry.tickTop + 1) === TICK) {
            tick = x;
          }
        }
        assert.ok(tick !== null && Math.abs(tick - centre) <= 1, `tick at ${tick}, thumb middle ${centre}`);
        assert.ok(geometry.tickTop > column.at(-1), 'the ticks lie under the thumb');
      });
    }
  }
  await page.close();
});

test('no console error and no unhandled rejection during the run', () => {
  assert.deepEqual(site.browser.errors, []);
});
