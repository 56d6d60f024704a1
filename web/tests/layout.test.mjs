// The page's layout at every display scale and window width a pupil meets: no control
// covers another, each is hit at its centre, nothing runs off the side of the window, and
// the graph stays a whole number of device pixels per graph pixel, exact on the screen.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { PNG } from 'pngjs';
import { BROWSER } from './support/browser.mjs';
import { canvasPixels } from './support/page.mjs';
import { comparePixels, HEIGHT, referencePixels, WIDTH } from './support/reference.mjs';
import { servedSite } from './support/site.mjs';

const SCALES = [1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3];
// Window sizes in CSS pixels: phones upright, tablets, school laptops (1366 × 768 at
// 100 % and 125 %, less the browser's own bars), desktops.
const WINDOWS = [[360, 640], [412, 780], [480, 800], [600, 900], [720, 500], [721, 450],
                 [768, 432], [800, 600], [1024, 576], [1093, 520], [1280, 720], [1366, 650],
                 [1600, 900], [1920, 1000]];
// The layouts whose graphs are also read back and photographed.
const EXACT_WIDTHS = new Set([412, 1093]);
const TABS = ['liniowa', 'kwadratowa', 'autor'];
// Each tab's state: the address's defaults.
const GRAPHS = { liniowa: { f: 'liniowa', a: 2, b: 3, size: 6 },
                 kwadratowa: { f: 'kwadratowa', a: 2, b: 3, c: 4, size: 6 } };

const site = servedSite();

// Runs in the page: every shown control and box, its rectangle, what the point at its
// centre hits, and the pairs of them that overlap; the graph's size in device pixels.
function survey() {
  const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
  const name = (e) => e.id || e.getAttribute('aria-label') || e.textContent.trim().slice(0, 30) ||
    `${e.tagName.toLowerCase()}.${e.className}` + (e.closest('[data-coefficient]')?.dataset.coefficient ?? '');
  const controls = [...document.querySelectorAll('[role="tab"], input, button, a[href], select, textarea')]
    .filter(shown);
  const boxes = [...document.querySelectorAll('canvas, fieldset, .general-formula, .panel, .about-page img')]
    .filter(shown);
  const problems = [];
  for (const c of controls) {
    c.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const r = c.getBoundingClientRect();
    const x = r.left + r.width / 2;
    const y = r.top + r.height / 2;
    const hit = document.elementFromPoint(x, y);
    if (!hit || !(hit === c || c.contains(hit))) {
      problems.push(`${name(c)}: its centre hits ${hit ? name(hit) : 'nothing'}`);
    }
    if (x < 0 || x > document.documentElement.clientWidth) {
      problems.push(`${name(c)}: its centre is outside the window (${x})`);
    }
  }
  scrollTo(0, 0);
  const all = [...controls, ...boxes];
  for (let i = 0; i < all.length; ++i) {
    for (let j = i + 1; j < all.length; ++j) {
      const [p, q] = [all[i], all[j]];
      if (p.contains(q) || q.contains(p)) {
        continue;
      }
      const a = p.getBoundingClientRect();
      const b = q.getBoundingClientRect();
      const w = Math.min(a.right, b.right) - Math.max(a.left, b.left);
      const h = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
      if (w > 0.01 && h > 0.01) {
        problems.push(`${name(p)} and ${name(q)} overlap by ${w.toFixed(2)} × ${h.toFixed(2)}`);
      }
    }
  }
  const across = document.documentElement.scrollWidth - document.documentElement.clientWidth;
  if (across > 0) {
    problems.push(`the page runs ${across} px off the side of the window`);
  }
  const canvas = boxes.find((b) => b.tagName === 'CANVAS');
  const graph = canvas && {
    width: canvas.width, height: canvas.height,
    deviceWidth: canvas.getBoundingClientRect().width * devicePixelRatio,
    deviceHeight: canvas.getBoundingClientRect().height * devicePixelRatio,
    fitsAcross: canvas.getBoundingClientRect().right <= document.documentElement.clientWidth,
  };
  return { problems, graph };
}

// The graph on the screen: a screenshot of the window at the device's pixels, in which
// the graph, near where the layout puts it, is each graph pixel a k × k square of the
// desktop's colour.
async function screenMatches(page, state, k) {
  const { left, top, ratio } = await page.evaluate(() => {
    const c = [...document.querySelectorAll('canvas')].find((e) => e.offsetParent !== null);
    c.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, ratio: devicePixelRatio };
  });
  const shot = PNG.sync.read(Buffer.from(await page.screenshot({ encoding: 'base64' }), 'base64'));
  const want = referencePixels(state);
  const differingAt = (x0, y0) => {
    let differing = 0;
    for (let y = 0; y < HEIGHT * k; ++y) {
      for (let x = 0; x < WIDTH * k; ++x) {
        const o = ((y0 + y) * shot.width + x0 + x) * 4;
        const g = (Math.floor(y / k) * WIDTH + Math.floor(x / k)) * 4;
        if (x0 + x >= shot.width || y0 + y >= shot.height || shot.data.readUInt32BE(o) !== want.readUInt32BE(g)) {
          ++differing;
        }
      }
    }
    return differing;
  };
  // The device pixel the graph starts at: its CSS place times the ratio, rounded either way.
  const xs = new Set([Math.floor(left * ratio), Math.ceil(left * ratio)]);
  const ys = new Set([Math.floor(top * ratio), Math.ceil(top * ratio)]);
  const tried = [];
  for (const x0 of xs) {
    for (const y0 of ys) {
      const differing = differingAt(x0, y0);
      if (differing === 0) {
        return;
      }
      tried.push(`${differing} device pixels differ at (${x0}, ${y0})`);
    }
  }
  assert.fail(`the graph on the screen: ${tried.join('; ')}`);
}

test('no control covers another at any scale and window width; the graph stays whole and exact', async (t) => {
  const page = await site.browser.open(site.server.url);
  for (const scale of SCALES) {
    for (const [width, height] of WINDOWS) {
      await t.test(`scale ${scale}, ${width} × ${height}`, async (st) => {
        await page.setViewport({ width, height, deviceScaleFactor: scale });
        for (const tab of TABS) {
          await page.click(`#tab-${tab}`);
          await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
          const { problems, graph } = await page.evaluate(survey);
          assert.deepEqual(problems, [], `${tab}`);
          if (tab === 'autor') {
            continue;
          }
          const k = graph.width / WIDTH;
          assert.ok(Number.isInteger(k) && k >= 1 && graph.height === HEIGHT * k, `${tab}: ${JSON.stringify(graph)}`);
          // Layout rounds to 1/64 CSS pixel; the screenshots below show the pixels themselves.
          assert.ok(Math.abs(graph.deviceWidth - graph.width) < 0.1 &&
                    Math.abs(graph.deviceHeight - graph.height) < 0.1,
                    `${tab}: one backing pixel per device pixel ${JSON.stringify(graph)}`);
          assert.ok(k === 1 || graph.fitsAcross, `${tab}: the graph at k = ${k} fits the window`);
          if (EXACT_WIDTHS.has(width)) {
            const shown = await canvasPixels(page);
            assert.ok(shown.uniform, `${tab}: every graph pixel is a square of one colour`);
            assert.equal(comparePixels(shown.pixels, referencePixels(GRAPHS[tab])).differing, 0, tab);
            // On the screen, where the whole graph is in the window. Headless chromium
            // resamples a canvas whose device size is not a whole multiple of its CSS
            // size (k = 1 at ratio 1.25, say): there those layouts are known to miss and
            // marked to do; firefox-esr shows every one exactly. The page cannot snap the
            // canvas to device pixels there: the layout places and sizes boxes in 64ths of a
            // CSS pixel, which miss a device pixel of 0.8 CSS pixels, and a canvas moved
            // onto whole device pixels by a transform still showed its last column blended.
            if (graph.fitsAcross) {
              const known = BROWSER === 'chromium' && !Number.isInteger(k / scale);
              await st.test(`${tab} on the screen`, { todo: known && 'resampled by chromium' },
                            () => screenMatches(page, GRAPHS[tab], k));
            }
          }
        }
      });
    }
  }
  await page.close();
});

test('no console error and no unhandled rejection during the run', () => {
  assert.deepEqual(site.browser.errors, []);
});
