// The page in a real browser (Debian's chromium, or firefox-esr: support/site.browser.mjs),
// driven with real key presses and clicks: its graphs against `orvanta --render`, the
// sliders' keys and clicks, page changes, the address, the accessibility tree, saving,
// crisp graphs at any device pixel ratio, the narrow layout, and no error in the console
// during the whole run.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { PNG } from 'pngjs';
import { BROWSER } from './support/browser.mjs';
import { announcements, canvasPixels, keyTo, SLIDER, sliderValue, trackPoint,
         watchAnnouncements } from './support/page.mjs';
import { comparePixels, HEIGHT, referencePixels, WIDTH } from './support/reference.mjs';
import { facts } from './support/module.mjs';
import { servedSite } from './support/site.mjs';
import { range, STATES, label } from './support/states.mjs';

const site = servedSite();

async function assertGraph(page, state) {
  const shown = await canvasPixels(page);
  assert.ok(shown.uniform, 'every graph pixel is a square of one colour');
  const { differing, first } = comparePixels(shown.pixels, referencePixels(state));
  assert.equal(differing, 0, `${label(state)}: first differing pixel ${JSON.stringify(first)}`);
}

test('keys and clicks over a table of states draw the desktop\'s graphs', async (t) => {
  const page = await site.browser.open(site.server.url);
  for (const s of STATES) {
    await t.test(label(s), async () => {
      await page.click(`#tab-${s.f}`);
      for (const name of s.f === 'liniowa' ? ['a', 'b'] : ['a', 'b', 'c']) {
        await keyTo(page, SLIDER(s.f, name), range(s.f, name)[0], s[name]);
      }
      await keyTo(page, SLIDER(s.f, 'rozmiar'), 1, s.size);
      await assertGraph(page, s);
    });
  }
  await page.close();
});

// The desktop's slider keys (Left/Up −1, Right/Down +1, Page Up −2, Page Down +2, Home,
// End), from a start position, on the linear page's slider a (−10…10).
test('the sliders\' key table', async (t) => {
  const page = await site.browser.open(site.server.url);
  const a = SLIDER('liniowa', 'a');
  const rows = [
    ['ArrowLeft', 0, -1], ['ArrowUp', 0, -1], ['ArrowRight', 0, 1], ['ArrowDown', 0, 1],
    ['PageUp', 0, -2], ['PageDown', 0, 2], ['Home', 3, -10], ['End', -3, 10],
    ['PageUp', -9, -10], ['PageDown', 9, 10], ['ArrowLeft', -10, -10], ['ArrowRight', 10, 10],
  ];
  for (const [key, from, want] of rows) {
    await t.test(`${key} from ${from}`, async () => {
      await keyTo(page, a, -10, from);
      await page.keyboard.press(key);
      const v = await sliderValue(page, a);
      // What a screen reader is given is the value in words: "minus 1".
      assert.deepEqual(v, { value: want, label: String(want),
                            text: want < 0 ? `minus ${-want}` : String(want) });
      assert.equal(await page.$eval('#page-liniowa .formula', (o) => o.textContent),
                   want === 0 ? 'y = 3' : `y = ${want === 1 ? '' : want === -1 ? '-' : want}x + 3`);
    });
  }
  await page.close();
});

test('a click on the track moves 2 towards the pointer and repeats while held; a drag moves in whole steps', async () => {
  const page = await site.browser.open(site.server.url);
  const b = SLIDER('liniowa', 'b'); // −10…10, at 3
  // A short click right of the thumb, at position 10: one step of 2.
  let p = await trackPoint(page, b, 1);
  await page.mouse.click(p.x, p.y);
  assert.equal((await sliderValue(page, b)).value, 5);
  // Held left of the thumb over position −5: steps of 2 until the thumb reaches it.
  p = await trackPoint(page, b, 5 / 20);
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  await new Promise((r) => setTimeout(r, 2500));
  await page.mouse.up();
  assert.equal((await sliderValue(page, b)).value, -5);
  // A drag from the thumb to position 8 and on past the end.
  p = await trackPoint(page, b, 5 / 20);
  p.x += 2; // taken right of its centre
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  const to = await trackPoint(page, b, 18 / 20);
  await page.mouse.move(to.x + 2, to.y, { steps: 10 });
  assert.equal((await sliderValue(page, b)).value, 8);
  const past = await trackPoint(page, b, 1.5);
  await page.mouse.move(past.x, past.y, { steps: 5 });
  await page.mouse.up();
  assert.equal((await sliderValue(page, b)).value, 10);
  await assertGraph(page, { f: 'liniowa', a: 2, b: 10, size: 6 });
  await page.close();
});

// Hints as the window shows them, at the core's timings (the module's facts): the pointer
// rests on a slider and its hint shows after the pause; moved on to the next slider while
// that hint shows, the next one's comes after the short pause; each hides after its time.
// Every slider's hint is the first sentence of its description. Times are the page's own
// clock, from the last pointer movement to the box's change.
test('the sliders\' hints show and hide at the window\'s timings', async (t) => {
  const page = await site.browser.open(site.server.url);
  await page.evaluate(() => {
    window.hintLog = [];
    const box = document.querySelector('.hint');
    new MutationObserver(() => window.hintLog.push({ at: performance.now(), text: box.hidden ? null : box.textContent }))
      .observe(box, { attributes: true, attributeFilter: ['hidden'] });
    addEventListener('pointermove', () => { window.lastMove = performance.now(); }, true);
  });
  const centre = (selector) => page.$eval(selector, (i) => {
    const r = i.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  const hintOf = (selector) => page.$eval(selector, (i) => i.getAttribute('aria-description').split('. ')[0]);
  // Waits for the hint's next change after `seen` entries of the log, and returns it with the
  // time since the last pointer movement.
  const next = async (seen) => {
    await page.waitForFunction((n) => window.hintLog.length > n, { timeout: 10000 }, seen);
    return page.evaluate((n) => ({ ...window.hintLog[n], sinceMove: window.hintLog[n].at - window.lastMove,
                                   shownFor: n > 0 ? window.hintLog[n].at - window.hintLog[n - 1].at : 0 }), seen);
  };
  const { pauseMs, shortPauseMs, shownMs } = facts.hint;
  const sliders = [['liniowa', 'a'], ['liniowa', 'b'], ['kwadratowa', 'a'], ['kwadratowa', 'b'],
                   ['kwadratowa', 'c'], ['kwadratowa', 'rozmiar']];
  let shownPage = 'liniowa';
  for (const [f, name] of sliders) {
    await t.test(`${f} ${name}`, async (st) => {
      if (f !== shownPage) {
        await page.click(`#tab-${f}`);
        shownPage = f;
      }
      const selector = SLIDER(f, name);
      const seen = await page.evaluate(() => window.hintLog.length);
      const at = await centre(selector);
      await page.mouse.move(at.x, at.y);
      const shown = await next(seen);
      assert.equal(shown.text, await hintOf(selector));
      assert.ok(shown.sinceMove >= pauseMs - 1 && shown.sinceMove < 2 * pauseMs,
                `shown ${shown.sinceMove} ms after the pointer came to rest`);
      const hidden = await next(seen + 1);
      assert.equal(hidden.text, null);
      assert.ok(hidden.shownFor >= shownMs - 1 && hidden.shownFor < shownMs + pauseMs,
                `hidden after ${hidden.shownFor} ms`);
      st.diagnostic(`shown ${shown.sinceMove.toFixed(1)} ms after the pointer rested, hidden ` +
                    `${hidden.shownFor.toFixed(1)} ms later`);
      await page.mouse.move(0, 0);
    });
  }
  await t.test('moved on while a hint shows: the short pause', async (st) => {
    await page.click('#tab-liniowa');
    const a = SLIDER('liniowa', 'a');
    const b = SLIDER('liniowa', 'b');
    const seen = await page.evaluate(() => window.hintLog.length);
    const at = await centre(a);
    await page.mouse.move(at.x, at.y);
    assert.equal((await next(seen)).text, await hintOf(a));
    const to = await centre(b);
    await page.mouse.move(to.x, to.y);
    const hiddenOnLeaving = await next(seen + 1);
    assert.equal(hiddenOnLeaving.text, null);
    const shown = await next(seen + 2);
    assert.equal(shown.text, await hintOf(b));
    assert.ok(shown.sinceMove >= shortPauseMs - 1 && shown.sinceMove < pauseMs,
              `shown ${shown.sinceMove} ms after the pointer came to rest`);
    st.diagnostic(`shown ${shown.sinceMove.toFixed(1)} ms after the pointer rested`);
    await page.mouse.move(0, 0);
  });
  await page.close();
});

test('page changes: the size box only on the function pages, one visible graph', async () => {
  const page = await site.browser.open(site.server.url);
  const look = () => page.evaluate(() => ({
    selected: document.querySelector('[role="tab"][aria-selected="true"]').textContent,
    sizeBox: !document.getElementById('size-box').hidden,
    canvases: [...document.querySelectorAll('canvas')].filter((c) => c.offsetParent).length,
  }));
  assert.deepEqual(await look(), { selected: 'Funkcja liniowa', sizeBox: true, canvases: 1 });
  await page.click('#tab-autor');
  assert.deepEqual(await look(), { selected: 'Prawa Autorskie', sizeBox: false, canvases: 0 });
  await page.keyboard.press('ArrowRight'); // the focus is on the tab strip
  assert.deepEqual(await look(), { selected: 'Funkcja liniowa', sizeBox: true, canvases: 1 });
  await page.keyboard.press('ArrowRight');
  assert.deepEqual(await look(), { selected: 'Funkcja kwadratowa', sizeBox: true, canvases: 1 });
  // The size set on one page is the size of the other page's graph too.
  await keyTo(page, SLIDER('kwadratowa', 'rozmiar'), 1, 9);
  await page.click('#tab-liniowa');
  await assertGraph(page, { f: 'liniowa', a: 2, b: 3, size: 9 });
  await page.close();
});

test('the address carries the graph, and opens it again', async () => {
  const page = await site.browser.open(site.server.url);
  await page.click('#tab-kwadratowa');
  await keyTo(page, SLIDER('kwadratowa', 'a'), range('kwadratowa', 'a')[0], -3);
  await keyTo(page, SLIDER('kwadratowa', 'c'), range('kwadratowa', 'c')[0], 7);
  await keyTo(page, SLIDER('kwadratowa', 'rozmiar'), 1, 2);
  const address = await page.evaluate(() => location.href);
  assert.equal(new URL(address).hash, '#funkcja=kwadratowa&a=-3&b=3&c=7&rozmiar=2');
  const again = await site.browser.open(address);
  assert.equal(await again.$eval('[aria-selected="true"]', (t) => t.textContent), 'Funkcja kwadratowa');
  assert.equal((await sliderValue(again, SLIDER('kwadratowa', 'a'))).value, -3);
  await assertGraph(again, { f: 'kwadratowa', a: -3, b: 3, c: 7, size: 2 });
  // An address followed while the page is open shows its graph, bad parts as defaults.
  await again.evaluate(() => { location.hash = '#funkcja=liniowa&a=-7&b=abc&rozmiar=8'; });
  await again.waitForFunction(() => document.querySelector('[aria-selected="true"]').id === 'tab-liniowa');
  assert.equal((await sliderValue(again, SLIDER('liniowa', 'a'))).value, -7);
  await assertGraph(again, { f: 'liniowa', a: -7, b: 3, size: 8 });
  await again.close();
  await page.close();
});

test('a bad address opens the defaults for its bad parts', async (t) => {
  const rows = [
    ['', { f: 'liniowa', a: 2, b: 3, size: 6 }],
    ['#funkcja=kwadratowa&a=9&b=x&c=-10&rozmiar=0', { f: 'kwadratowa', a: 2, b: 3, c: -10, size: 6 }],
    ['#funkcja=szescienna&a=-4', { f: 'liniowa', a: -4, b: 3, size: 6 }],
    ['#a=1e1&b=0x5&rozmiar=10.0', { f: 'liniowa', a: 2, b: 3, size: 6 }],
    ['#%E0%A4%A&a=%ZZ&b==&rozmiar=10', { f: 'liniowa', a: 2, b: 3, size: 10 }],
    ['#funkcja=liniowa&a=-10&b=10&rozmiar=1&a=5', { f: 'liniowa', a: -10, b: 10, size: 1 }],
    ['#funkcja=kwadratowa&a=99999999999999999999&c=-11&rozmiar=-1', { f: 'kwadratowa', a: 2, b: 3, c: 4, size: 6 }],
    [`#${'a=1&'.repeat(5000)}`, { f: 'liniowa', a: 1, b: 3, size: 6 }],
  ];
  for (const [hash, want] of rows) {
    await t.test(hash.slice(0, 60) || '(none)', async () => {
      const page = await site.browser.open(site.server.url + hash);
      for (const name of want.f === 'liniowa' ? ['a', 'b'] : ['a', 'b', 'c']) {
        assert.equal((await sliderValue(page, SLIDER(want.f, name))).value, want[name], name);
      }
      assert.equal((await sliderValue(page, SLIDER(want.f, 'rozmiar'))).value, want.size);
      await assertGraph(page, want);
      await page.close();
    });
  }
});

function find(node, pred, out = []) {
  if (pred(node)) {
    out.push(node);
  }
  for (const child of node.children ?? []) {
    find(child, pred, out);
  }
  return out;
}

// The tree is read over the DevTools protocol, which Firefox does not speak. Screen readers
// are given the texts in spoken words (the desktop's vocabulary: "równa się", "minus 3
// przez 2", "x kwadrat"), never the written signs.
test('the accessibility tree: names, values, the graph image and the live region',
     { skip: BROWSER === 'firefox' && 'no accessibility tree over WebDriver BiDi' }, async () => {
  const page = await site.browser.open(site.server.url);
  let tree = await page.accessibility.snapshot();
  const names = (role) => find(tree, (n) => n.role === role).map((n) => n.name);
  assert.deepEqual(names('tab'), ['Funkcja liniowa', 'Funkcja kwadratowa', 'Prawa Autorskie']);
  const sliders = find(tree, (n) => n.role === 'slider').map((n) => [n.name, n.value]);
  assert.deepEqual(sliders, [['Współczynnik a', 2], ['Współczynnik b', 3], ['Wielkość wykresu', 6]]);
  const described = (name) => page.$eval(SLIDER('liniowa', name), (i) => i.getAttribute('aria-description'));
  // The hint, then the description key's sentence, then the sound key's.
  assert.equal(await described('a'),
               'Ustawia wartość współczynnika a. Klawisz F2 czyta cały opis wykresu. ' +
               'Klawisz D odtwarza dźwięk wykresu.');
  assert.equal(await described('rozmiar'),
               'Ustawia zakres wartości na osiach wykresu. Klawisz F2 czyta cały opis wykresu. ' +
               'Klawisz D odtwarza dźwięk wykresu.');
  const images = find(tree, (n) => n.role === 'image');
  assert.equal(images.length, 1);
  assert.equal(images[0].name, 'Wykres funkcji y równa się 2 x plus 3');
  assert.equal(images[0].description,
               'Prosta rosnąca, współczynnik kierunkowy 2. Przecina oś y w punkcie o współrzędnych 0 i 3. ' +
               'Przecina oś x w punkcie o współrzędnych minus 3 przez 2 i 0. Widoczny zakres osi od minus 6 do 6.');

  // A key held down (auto-repeat) and released: one announcement, the new formula.
  await page.evaluate(() => {
    window.announcements = [];
    new MutationObserver(() => window.announcements.push(document.getElementById('announcer').textContent))
      .observe(document.getElementById('announcer'), { childList: true, characterData: true, subtree: true });
  });
  await page.focus(SLIDER('liniowa', 'a'));
  for (let i = 0; i < 5; ++i) {
    await page.keyboard.down('ArrowLeft');
  }
  await page.keyboard.up('ArrowLeft');
  await new Promise((r) => setTimeout(r, 800));
  assert.deepEqual(await page.evaluate(() => window.announcements), ['y równa się minus 3 x plus 3']);
  tree = await page.accessibility.snapshot();
  const live = find(tree, (n) => n.name === 'y równa się minus 3 x plus 3' && n.role !== 'image');
  assert.ok(live.length >= 1, 'the live region\'s text is in the tree');
  assert.equal(find(tree, (n) => n.role === 'image')[0].name, 'Wykres funkcji y równa się minus 3 x plus 3');

  await page.click('#tab-kwadratowa');
  tree = await page.accessibility.snapshot();
  assert.deepEqual(find(tree, (n) => n.role === 'slider').map((n) => n.name),
                   ['Współczynnik a', 'Współczynnik b', 'Współczynnik c', 'Wielkość wykresu']);
  assert.equal(find(tree, (n) => n.role === 'image')[0].name,
               'Wykres funkcji y równa się 2 x kwadrat plus 3 x plus 4');
  await page.close();
});

test('"Zapisz wykres" downloads the desktop\'s PNG', async () => {
  const dir = mkdtempSync(path.join(os.tmpdir(), 'orvanta-download-'));
  try {
    const page = await site.browser.open(site.server.url + '#funkcja=kwadratowa&a=-1&b=-7&c=10&rozmiar=3',
                                     { downloads: dir });
    await page.click('#page-kwadratowa .save');
    const name = 'wykres_kwadratowa_a-1_b-7_c10_rozmiar3.png';
    // Done once the file is there and the browser's partial file (Firefox's ".part",
    // Chromium's ".crdownload") is gone: Firefox makes the final name before it renames its
    // partial file to it. A ceiling of 60 s, reached only when the download never ends.
    const done = (entries) => entries.includes(name) &&
                              !entries.some((e) => e.endsWith('.part') || e.endsWith('.crdownload'));
    for (let i = 0; i < 600 && !done(readdirSync(dir)); ++i) {
      await new Promise((r) => setTimeout(r, 100));
    }
    assert.deepEqual(readdirSync(dir), [name]);
    const png = PNG.sync.read(readFileSync(path.join(dir, name)));
    const { differing } = comparePixels(png.data,
                                        referencePixels({ f: 'kwadratowa', a: -1, b: -7, c: 10, size: 3 }));
    assert.equal(differing, 0);
    await page.close();
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

// Ratio, viewport and k: the largest whole k for which the graph's 465k × 433k device pixels
// fit the room beside the controls (the viewport less 244 CSS pixels across and 80 down);
// narrow: the width only. Read in order, each row changes the window's size, the second
// alone (headless chromium tells a page of a new ratio only together with a new size).
const FACTORS = [[1, 1024, 768, 1], [1, 1600, 1200, 2], [2, 400, 800, 1], [1.5, 1024, 768, 2],
                 [3, 400, 800, 2], [2, 1024, 768, 3], [3, 1280, 1000, 6]];

test('the graph is crisp at every device pixel ratio, the largest whole factor that fits', async (t) => {
  for (const [ratio, width, height, k] of FACTORS) {
    await t.test(`ratio ${ratio}, ${width} × ${height}`, async () => {
      const page = await site.browser.open(site.server.url, { width, height, ratio });
      const shown = await canvasPixels(page);
      assert.equal(shown.k, k);
      assert.ok(Math.abs(shown.cssWidth * ratio - WIDTH * k) < 0.01, 'one backing pixel per device pixel');
      const overflow = await page.evaluate(() => ({
        across: document.documentElement.scrollWidth - innerWidth,
        down: document.querySelector('canvas:not([hidden])').getBoundingClientRect().bottom - innerHeight,
      }));
      assert.ok(overflow.across <= 0 && (width < 700 || overflow.down <= 0), JSON.stringify(overflow));
      await assertGraph(page, { f: 'liniowa', a: 2, b: 3, size: 6 });
      await page.close();
    });
  }
});

test('a window resized or taken to another display scale shows the graph at its new factor', async () => {
  const page = await site.browser.open(site.server.url);
  for (const [ratio, width, height, k] of FACTORS) {
    await page.setViewport({ width, height, deviceScaleFactor: ratio });
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const shown = await canvasPixels(page);
    assert.equal(shown.k, k, `ratio ${ratio}, ${width} × ${height}`);
    assert.ok(Math.abs(shown.cssWidth * ratio - WIDTH * k) < 0.01,
              `ratio ${ratio}, ${width} × ${height}: one backing pixel per device pixel`);
  }
  await assertGraph(page, { f: 'liniowa', a: 2, b: 3, size: 6 });
  await page.close();
});

// Zoom on a 1366 × 768 laptop whose browser leaves a 1366 × 620 viewport: at 200 % and
// 400 % the viewport is 683 × 310 and 341.5 × 155 CSS pixels at 2 and 4 device pixels per
// CSS pixel. The graph's factor is the largest whole one at which the graph fits the
// viewport under its top in height as well as in width (1 where none fits), and at 200 %
// the graph and the first slider are in view together, without scrolling.
test('zoomed in, the graph fits the window\'s height and stays beside its sliders', async (t) => {
  for (const [zoom, width, height, ratio, together] of [[200, 683, 310, 2, true],
                                                        [400, 341.5, 155, 4, false],
                                                        [150, 910, 413, 1.5, true]]) {
    await t.test(`${zoom} %`, async () => {
      const page = await site.browser.open(site.server.url, { width: Math.floor(width), height, ratio });
      const shown = await canvasPixels(page);
      const view = await page.evaluate(() => {
        const box = (s) => {
          const r = document.querySelector(s).getBoundingClientRect();
          return { top: r.top, bottom: r.bottom, left: r.left, right: r.right };
        };
        return { graph: box('#page-liniowa canvas'), slider: box('#page-liniowa .slider input'),
                 width: document.documentElement.clientWidth, height: innerHeight,
                 scrolled: scrollY };
      });
      const fits = (k) => view.graph.top + (HEIGHT * k) / ratio <= view.height &&
                          view.graph.left + (WIDTH * k) / ratio <= view.width;
      assert.equal(view.scrolled, 0);
      assert.ok(shown.k === 1 || fits(shown.k), `k = ${shown.k} fits: ${JSON.stringify(view)}`);
      assert.ok(!fits(shown.k + 1), `k = ${shown.k + 1} would fit too: ${JSON.stringify(view)}`);
      if (together) {
        assert.ok(fits(shown.k), 'the whole graph in view');
        assert.ok(view.slider.bottom <= view.height && view.slider.right <= view.width,
                  `the first slider in view: ${JSON.stringify(view)}`);
      }
      await assertGraph(page, { f: 'liniowa', a: 2, b: 3, size: 6 });
      await page.close();
    });
  }
});

test('on a narrow screen the controls lie under the graph', async () => {
  const page = await site.browser.open(site.server.url, { width: 420, height: 900 });
  const [graph, controls] = await page.evaluate(() =>
    ['#page-liniowa canvas', '#page-liniowa .controls'].map((s) => {
      const r = document.querySelector(s).getBoundingClientRect();
      return { top: r.top, bottom: r.bottom };
    }));
  assert.ok(controls.top >= graph.bottom, JSON.stringify({ graph, controls }));
  await page.close();
});

test('complete by keyboard, with a visible focus mark on every stop', async () => {
  const page = await site.browser.open(site.server.url);
  const stops = [];
  for (let i = 0; i < 5; ++i) {
    await page.keyboard.press('Tab');
    stops.push(await page.evaluate(() => {
      const e = document.activeElement;
      const style = getComputedStyle(e);
      const name = e.getAttribute('role') === 'tab' || e.tagName === 'BUTTON' ? e.textContent
        : e.labels?.[0]?.textContent ?? document.getElementById(e.getAttribute('aria-labelledby'))?.textContent;
      return `${name} ${style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2 ? 'marked' : 'UNMARKED'}`;
    }));
  }
  assert.deepEqual(stops, ['Funkcja liniowa marked', 'Współczynnik a marked', 'Współczynnik b marked',
                           'Zapisz wykres marked', 'Wielkość wykresu marked']);
  await page.close();
});

test('once opened, the page works offline', async () => {
  const page = await site.browser.open(site.server.url + '#funkcja=kwadratowa&a=1&b=0&c=-2&rozmiar=5');
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r));
    }
  });
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector('html[data-ready="true"]');
  await assertGraph(page, { f: 'kwadratowa', a: 1, b: 0, c: -2, size: 5 });
  await page.setOfflineMode(false);
  await page.close();
});

test('no console error and no unhandled rejection during the whole run', () => {
  assert.deepEqual(site.browser.errors, []);
});
