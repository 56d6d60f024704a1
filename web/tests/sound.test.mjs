// The audio trace in the page, in Debian's chromium playing into a private PulseAudio
// server: the key D on a function page plays one stereo 44.1 kHz AudioBuffer whose
// samples are those `orvanta --sound` writes for the same graph; D again, a slider's
// movement, a change of page or of the address stop it; on the about page D does nothing
// (without an audio output: silence.test.mjs).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { launch } from './support/browser.mjs';
import { keyTo, SLIDER } from './support/page.mjs';
import { buildDir, siteDir } from './support/paths.mjs';
import { serve } from './support/server.mjs';
import { startSoundServer } from './support/sound-server.mjs';
import { label } from './support/states.mjs';

// What the page hands to Web Audio, seen from inside the page: at every start of an
// AudioBufferSourceNode the buffer it plays (rate, channels, samples scaled to 16 bits),
// and every start and stop of a source, in order.
function watchAudio() {
  window.audioLog = [];
  window.played = [];
  const ids = new WeakMap(); // each source's number, in the order they started
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    const b = this.buffer;
    const channels = [];
    for (let c = 0; c < b.numberOfChannels; ++c) {
      channels.push(Array.from(b.getChannelData(c), (v) => Math.round(v * 32768)));
    }
    ids.set(this, window.played.length);
    window.played.push({ sampleRate: b.sampleRate, length: b.length, channels });
    window.audioLog.push(`start ${ids.get(this)}`);
    return start.apply(this, args);
  };
  const stop = AudioBufferSourceNode.prototype.stop;
  AudioBufferSourceNode.prototype.stop = function (...args) {
    window.audioLog.push(`stop ${ids.get(this) ?? 'unstarted'}`);
    return stop.apply(this, args);
  };
}

// The samples of `orvanta --sound` for a state: 16-bit little-endian, interleaved.
function referenceTrace({ f, a, b, c, size }) {
  const args = f === 'kwadratowa' ? [f, a, b, c] : [f, a, b];
  const wav = execFileSync(path.join(buildDir, 'orvanta'),
                           ['--sound', ...args.map(String), '--rozmiar', String(size), '-o', '-'],
                           { maxBuffer: 16 << 20 });
  let at = 12;
  while (wav.toString('ascii', at, at + 4) !== 'data') {
    at += 8 + wav.readUInt32LE(at + 4);
  }
  const bytes = wav.readUInt32LE(at + 4);
  const samples = new Int16Array(bytes / 2);
  for (let i = 0; i < samples.length; ++i) {
    samples[i] = wav.readInt16LE(at + 8 + 2 * i);
  }
  return samples;
}

const address = ({ f, a, b, c, size }) =>
  f === 'liniowa' ? `#funkcja=liniowa&a=${a}&b=${b}&rozmiar=${size}`
                  : `#funkcja=kwadratowa&a=${a}&b=${b}&c=${c}&rozmiar=${size}`;

const log = (page) => page.evaluate(() => window.audioLog);
async function waitForLog(page, length) {
  await page.waitForFunction((n) => window.audioLog.length >= n, { timeout: 10000 }, length);
  return log(page);
}

let server;
let sound;
let chromium;
before(async () => {
  server = await serve(siteDir);
  sound = await startSoundServer();
  chromium = await launch({ env: { ...process.env, PULSE_SERVER: sound.server } });
});
after(async () => {
  await chromium?.close();
  sound?.stop();
  server?.close();
});

const open = (hash = '') => chromium.open(server.url + hash,
                                          { prepare: (page) => page.evaluateOnNewDocument(watchAudio) });

// States across both functions and sizes: zeros and vertex inside and outside the graph,
// a double zero, y = 0, a line on the quadratic page, the coefficients' extremes.
const TRACES = [
  { f: 'liniowa', a: 2, b: 3, size: 6 },
  { f: 'liniowa', a: 0, b: 0, size: 1 },
  { f: 'liniowa', a: -10, b: 10, size: 10 },
  { f: 'kwadratowa', a: 1, b: 0, c: -2, size: 5 },
  { f: 'kwadratowa', a: -1, b: 2, c: -1, size: 3 },
  { f: 'kwadratowa', a: 0, b: -3, c: 7, size: 8 },
  { f: 'kwadratowa', a: 5, b: 10, c: 10, size: 9 },
  { f: 'kwadratowa', a: -5, b: -10, c: -10, size: 2 },
];

test('D plays the trace `orvanta --sound` writes, as one stereo 44.1 kHz buffer', async (t) => {
  for (const s of TRACES) {
    await t.test(label({ c: 4, ...s }), async () => {
      const page = await open(address(s));
      await page.focus(SLIDER(s.f, 'a'));
      await page.keyboard.press('d');
      assert.deepEqual(await waitForLog(page, 1), ['start 0']);
      const played = await page.evaluate(() => {
        const p = window.played[0];
        return { sampleRate: p.sampleRate, length: p.length, channels: p.channels.length,
                 left: p.channels[0], right: p.channels[1] };
      });
      const want = referenceTrace(s);
      assert.deepEqual([played.sampleRate, played.channels, played.length],
                       [44100, 2, want.length / 2]);
      let worst = { difference: 0 };
      for (let n = 0; n < played.length; ++n) {
        for (const [c, got] of [[0, played.left[n]], [1, played.right[n]]]) {
          const difference = Math.abs(got - want[2 * n + c]);
          if (difference > worst.difference) {
            worst = { difference, frame: n, channel: c, got, want: want[2 * n + c] };
          }
        }
      }
      assert.ok(worst.difference <= 1, `samples differ: ${JSON.stringify(worst)}`);
      await page.close();
    });
  }
});

// What stops the trace: each action after D, with the log it must leave (the first
// source started and then stopped, no other sound).
test('D again, a slider, the size, a page change or a new address stop the trace', async (t) => {
  const actions = [
    ['D again', async (page) => page.keyboard.press('d')],
    ['a coefficient\'s key', async (page) => page.keyboard.press('ArrowRight')],
    ['a click on a coefficient\'s track', async (page) => {
      const box = await (await page.$(SLIDER('liniowa', 'b'))).boundingBox();
      await page.mouse.click(box.x + box.width - 3, box.y + box.height / 2);
    }],
    ['the graph size', async (page) => keyTo(page, SLIDER('liniowa', 'rozmiar'), 1, 3)],
    ['the other function\'s tab', async (page) => page.click('#tab-kwadratowa')],
    ['the about tab by key', async (page) => {
      await page.focus('#tab-liniowa');
      await page.keyboard.press('ArrowLeft');
    }],
    ['a new address', async (page) => page.evaluate(() => { location.hash = '#funkcja=liniowa&a=-4&b=1&rozmiar=6'; })],
  ];
  for (const [name, act] of actions) {
    await t.test(name, async () => {
      const page = await open();
      await page.focus(SLIDER('liniowa', 'a'));
      await page.keyboard.press('d');
      await waitForLog(page, 1);
      await act(page);
      assert.deepEqual(await waitForLog(page, 2), ['start 0', 'stop 0']);
      await new Promise((r) => setTimeout(r, 300));
      assert.deepEqual(await log(page), ['start 0', 'stop 0'], 'no other sound');
      await page.close();
    });
  }
  await t.test('D after a stop plays again; D on the about page does nothing', async () => {
    const page = await open();
    await page.focus(SLIDER('liniowa', 'b'));
    await page.keyboard.press('d');
    await waitForLog(page, 1);
    await page.keyboard.press('d');
    await waitForLog(page, 2);
    await page.keyboard.press('d');
    assert.deepEqual(await waitForLog(page, 3), ['start 0', 'stop 0', 'start 1']);
    await page.click('#tab-autor');
    await page.keyboard.press('d');
    await new Promise((r) => setTimeout(r, 500));
    assert.deepEqual(await log(page), ['start 0', 'stop 0', 'start 1', 'stop 1']);
    await page.close();
  });
});

// A second press before the first has reached the device cancels it: no sound goes on.
test('two quick presses leave nothing playing', async () => {
  const page = await open();
  await page.focus(SLIDER('liniowa', 'a'));
  await page.keyboard.press('d');
  await page.keyboard.press('d');
  await new Promise((r) => setTimeout(r, 1000));
  const events = await log(page);
  assert.ok(events.length === 0 || JSON.stringify(events) === '["start 0","stop 0"]',
            JSON.stringify(events));
  await page.close();
});

test('the sliders\' descriptions name the key', async () => {
  const page = await open('#funkcja=kwadratowa');
  const descriptions = await page.$$eval('#page-kwadratowa input, #size-box input',
                                         (inputs) => inputs.map((i) => i.getAttribute('aria-description')));
  assert.equal(descriptions.length, 4);
  for (const d of descriptions) {
    assert.match(d ?? '', /(^| )Klawisz D odtwarza dźwięk wykresu\.$/);
  }
  await page.close();
});

test('no console error during the run', () => {
  assert.deepEqual(chromium.errors, []);
});
