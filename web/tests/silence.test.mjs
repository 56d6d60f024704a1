// Without an audio output (the browser pointed at a sound server that does not exist):
// D on a function page plays nothing and the live region says in Polish that no audio
// device is available, in chromium (which lists no output) and in firefox-esr (whose audio
// context stays suspended and never settles its resume, so the page stops waiting); the
// page goes on working.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { BROWSER, launch } from './support/browser.mjs';
import { announcements, SLIDER, watchAnnouncements } from './support/page.mjs';
import { siteDir } from './support/paths.mjs';
import { serve } from './support/server.mjs';

// Every audio context the page makes, and every source it starts.
function watchContexts() {
  window.contexts = [];
  window.started = 0;
  const Original = window.AudioContext;
  window.AudioContext = class extends Original {
    constructor(...args) {
      super(...args);
      window.contexts.push(this);
    }
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    ++window.started;
    return start.apply(this, args);
  };
}

const NO_DEVICE = 'Nie można odtworzyć dźwięku wykresu: brak dostępnego urządzenia dźwiękowego.';

test('with no audio output D says so, each time, and the page goes on', async () => {
  const server = await serve(siteDir);
  const silent = await launch({ env: { ...process.env, PULSE_SERVER: 'unix:/nonexistent/orvanta-test/native' } });
  try {
    const page = await silent.open(server.url, { prepare: (p) => p.evaluateOnNewDocument(watchContexts) });
    await watchAnnouncements(page);
    await page.focus(SLIDER('liniowa', 'a'));
    await page.keyboard.press('d');
    await page.waitForFunction(() => window.insertions.length > 0, { timeout: 20000 });
    assert.deepEqual(await announcements(page), [NO_DEVICE]);
    // Chromium is asked for its outputs first and makes no context; firefox's context never
    // ran and is closed again.
    const states = await page.evaluate(() => window.contexts.map((c) => c.state));
    assert.deepEqual(states, BROWSER === 'firefox' ? ['closed'] : []);
    // D again: said again.
    await page.keyboard.press('d');
    await page.waitForFunction(() => window.insertions.length > 1, { timeout: 20000 });
    assert.deepEqual(await announcements(page), [NO_DEVICE, NO_DEVICE]);
    assert.equal(await page.evaluate(() => window.started), 0, 'no sound started');
    // The page goes on: the slider still moves and draws.
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.$eval('#page-liniowa .formula', (o) => o.textContent), 'y = 3x + 3');
    await page.close();
    assert.deepEqual(silent.errors, []);
  } finally {
    await silent.close();
    server.close();
  }
});
