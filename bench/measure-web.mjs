// Figures of the browser version in Debian's headless chromium, served from 127.0.0.1:
//   - bytes: everything the page loads on a first visit (its worker's offline copies
//     included), each file gzipped (level 9), summed;
//   - load: navigation start to the first graph on the canvas (the page's own mark),
//     median of fresh visits (a new browser context each: no cache, no worker), beside
//     an empty page served the same way (navigation start to its one inline script),
//     the visits of the two interleaved;
//   - step: a slider key press to the new pixels in the canvas (the key handler draws
//     synchronously), median of many presses.
// Usage: node bench/measure-web.mjs SITE_DIR [--visits N] [--steps N] [--json FILE]
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch } from '../web/tests/support/browser.mjs';
import { serve } from '../web/tests/support/server.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const site = args[0];
const visits = Number(option('--visits', 15));
const steps = Number(option('--steps', 400));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const server = await serve(site);
// The empty page: one HTML file with one inline script that marks the moment it runs.
const emptyDir = mkdtempSync(path.join(os.tmpdir(), 'orvanta-empty-'));
writeFileSync(path.join(emptyDir, 'index.html'),
              '<!DOCTYPE html><html lang="pl"><head><meta charset="utf-8"><title>Orvanta</title></head>' +
              '<body><script>performance.mark("orvanta-first-graph");' +
              'document.documentElement.dataset.ready = "true";</script></body></html>');
const emptyServer = await serve(emptyDir);
const chromium = await launch();
try {
  // Bytes of the first visit, the worker's fetches included.
  const context = await chromium.browser.createBrowserContext();
  const page = await context.newPage();
  const cdp = await page.createCDPSession();
  const bodies = new Map();
  const record = async (response) => {
    if (response.url().startsWith(server.url) && response.status() === 200) {
      try {
        bodies.set(new URL(response.url()).pathname, await response.buffer());
      } catch { /* a body the browser did not keep */ }
    }
  };
  page.on('response', record);
  chromium.browser.on('targetcreated', async (t) => {
    if (t.type() === 'service_worker') {
      // The worker of a visit that has already been closed may be gone before it is
      // attached to; that must not end the measurement.
      const worker = await t.worker().catch(() => null);
      worker?.client?.on?.('Network.responseReceived', () => {});
    }
  });
  await cdp.send('Network.enable');
  await page.goto(server.url);
  await page.waitForSelector('html[data-ready="true"]');
  await page.evaluate(() => navigator.serviceWorker.ready);
  // The worker's copies: every file of its list, as the cache holds them.
  const cached = await page.evaluate(async () => {
    const out = {};
    for (const key of await caches.keys()) {
      const cache = await caches.open(key);
      for (const request of await cache.keys()) {
        const body = new Uint8Array(await (await cache.match(request)).arrayBuffer());
        let s = '';
        for (let i = 0; i < body.length; i += 0x8000) {
          s += String.fromCharCode(...body.subarray(i, i + 0x8000));
        }
        out[new URL(request.url).pathname] = btoa(s);
      }
    }
    return out;
  });
  for (const [name, b64] of Object.entries(cached)) {
    if (!bodies.has(name)) {
      bodies.set(name, Buffer.from(b64, 'base64'));
    }
  }
  const files = [...bodies].map(([name, body]) => ({ name, bytes: body.length,
                                                      gzipped: gzipSync(body, { level: 9 }).length }));
  await context.close();

  const visit = async (url) => {
    const c = await chromium.browser.createBrowserContext();
    const p = await c.newPage();
    await p.setViewport({ width: 1024, height: 768 });
    await p.goto(url);
    await p.waitForSelector('html[data-ready="true"]');
    const t = await p.evaluate(() => performance.getEntriesByName('orvanta-first-graph')[0].startTime);
    await c.close();
    return t;
  };
  const loads = [];
  const emptyLoads = [];
  for (let i = 0; i < visits; ++i) {
    loads.push(await visit(server.url));
    emptyLoads.push(await visit(emptyServer.url));
  }

  const p = await chromium.open(server.url);
  const stepTimes = await p.evaluate((n) => {
    const input = document.querySelector('#page-kwadratowa .slider[data-coefficient="b"] input');
    document.getElementById('tab-kwadratowa').click();
    const times = [];
    for (let i = 0; i < n; ++i) {
      const key = i % 2 ? 'ArrowLeft' : 'ArrowRight';
      const t0 = performance.now();
      input.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
      times.push(performance.now() - t0);
    }
    return times;
  }, steps);
  await p.close();

  const result = {
    files,
    gzipped_total: files.reduce((s, f) => s + f.gzipped, 0),
    load_ms: { median: median(loads), n: loads.length, all: loads },
    empty_load_ms: { median: median(emptyLoads), n: emptyLoads.length, all: emptyLoads },
    step_ms: { median: median(stepTimes), n: stepTimes.length },
  };
  const out = option('--json', null);
  if (out) {
    writeFileSync(out, JSON.stringify(result, null, 2));
  }
  console.log(JSON.stringify({ gzipped_total: result.gzipped_total, load_ms: result.load_ms.median,
                               empty_load_ms: result.empty_load_ms.median,
                               step_ms: result.step_ms.median }));
} finally {
  await chromium.close();
  server.close();
  emptyServer.close();
  rmSync(emptyDir, { recursive: true, force: true });
}
