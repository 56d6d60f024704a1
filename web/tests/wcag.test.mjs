// WCAG 2.1 A and AA, as axe-core audits them (the version pinned in package-lock.json), on
// every tab at a desktop size and a phone size, in the browser the tests run in: no
// violation at all.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { servedSite } from './support/site.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const SIZES = { desktop: { width: 1280, height: 800, ratio: 1 },
                phone: { width: 412, height: 915, ratio: 2.625 } };
const TABS = ['liniowa', 'kwadratowa', 'autor'];

const site = servedSite();

test('no WCAG 2.1 AA violation on any tab', async (t) => {
  for (const [size, viewport] of Object.entries(SIZES)) {
    const page = await site.browser.open(site.server.url, viewport);
    await page.evaluate(axeSource);
    for (const tab of TABS) {
      await t.test(`${size}: ${tab}`, async () => {
        await page.click(`#tab-${tab}`);
        const violations = await page.evaluate(async () => {
          const result = await window.axe.run(document, {
            runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
          });
          return result.violations.map((v) => ({
            rule: v.id,
            nodes: v.nodes.map((n) => `${n.target.join(' ')}: ${n.failureSummary.replace(/\s+/g, ' ')}`),
          }));
        });
        assert.deepEqual(violations, []);
      });
    }
    await page.close();
  }
});

// WCAG 2.1's relative luminance and contrast ratio of #rrggbb colours.
const luminance = (rgb) => rgb.map((c) => {
  const s = c / 255;
  return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
}).reduce((sum, c, i) => sum + c * [0.2126, 0.7152, 0.0722][i], 0);
const contrast = (a, b) => {
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
};
const FACE = [0xef, 0xef, 0xef];

// The window's texts and their desktop colours: each shown in that colour, or, where that
// misses 4.5:1 on the face colour, in the brightest shade of the same hue that keeps it
// (the yellow line in a shade of gold, #ffd700's hue).
const TEXTS = [
  ['liniowa', '.slider label', [255, 0, 0]],
  ['liniowa', '.slider .value', [128, 0, 0]],
  ['liniowa', '.formula', [128, 0, 0]],
  ['liniowa', '.slider[data-coefficient="a"] .scale', [0, 0, 255]],
  ['liniowa', '#size-box .scale', [0, 128, 0]],
  ['autor', '.panel .navy', [0, 0, 128]],
  ['autor', '.panel .green', [0, 128, 0]],
  ['autor', '.panel .blue', [0, 0, 255]],
  ['autor', '.panel .red', [255, 0, 0]],
  ['autor', '.panel .yellow', [255, 215, 0]],
];

test('text colours: the desktop\'s, or the nearest darker shade of its hue that reaches 4.5:1', async (t) => {
  const page = await site.browser.open(site.server.url);
  for (const [tab, selector, desktop] of TEXTS) {
    await t.test(selector, async () => {
      await page.click(`#tab-${tab}`);
      const shown = await page.$eval(`#page-${tab} ${selector}, body > main > ${selector}`, (e) =>
        getComputedStyle(e).color.match(/\d+/g).slice(0, 3).map(Number));
      const top = Math.max(...desktop);
      const shade = (level) => desktop.map((c) => Math.round((c * level) / top));
      const level = Math.max(...shown);
      assert.deepEqual(shown, shade(level), `a shade of ${desktop}`);
      assert.ok(contrast(shown, FACE) >= 4.5, `${shown}: ${contrast(shown, FACE).toFixed(2)}:1`);
      if (level < top) {
        assert.ok(contrast(shade(level + 1), FACE) < 4.5, `${shade(level + 1)} would still reach 4.5:1`);
      }
    });
  }
  await page.close();
});

test('no console error and no unhandled rejection during the run', () => {
  assert.deepEqual(site.browser.errors, []);
});
