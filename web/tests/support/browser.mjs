// The browser the page's tests run in, headless, with a fresh profile, driven by
// puppeteer-core (no browser download): Debian's chromium over the DevTools protocol, or,
// with ORVANTA_BROWSER=firefox, Debian's firefox-esr over WebDriver BiDi. Every console
// error and uncaught page error of the run is collected.
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const BROWSER = process.env.ORVANTA_BROWSER ?? 'chromium';

function options(profile, env, { args = [], prefs = {} }) {
  if (BROWSER === 'firefox') {
    return {
      browser: 'firefox',
      executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
      headless: true,
      env,
      userDataDir: profile,
      extraPrefsFirefox: {
        // No first-run pages, updates or remote settings: the page is all it loads.
        'browser.shell.checkDefaultBrowser': false,
        'app.update.enabled': false,
        'network.connectivity-service.enabled': false,
        'dom.serviceWorkers.testing.enabled': true,
        ...prefs,
      },
    };
  }
  if (BROWSER !== 'chromium') {
    throw new Error(`ORVANTA_BROWSER must be chromium or firefox, not ${BROWSER}`);
  }
  return {
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    env,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           `--user-data-dir=${profile}`, ...args],
  };
}

// `env`: the browser's environment (default: the tests' own); `args`: more chromium
// switches; `prefs`: more firefox preferences.
export async function launch({ env = process.env, args, prefs } = {}) {
  const profile = mkdtempSync(path.join(os.tmpdir(), `orvanta-${BROWSER}-`));
  const browser = await puppeteer.launch(options(profile, env, { args, prefs }));
  const errors = [];
  const watch = (page) => {
    page.on('console', (m) => {
      if (m.type() === 'error') {
        errors.push(`console: ${m.text()}`);
      }
    });
    page.on('pageerror', (e) => errors.push(`page error: ${e.message}`));
    return page;
  };
  return {
    name: BROWSER,
    browser,
    errors,
    // A page at `url`, ready; with `downloads`, in a browser context of its own that saves
    // downloads into that folder; `prepare(page)` runs before the page loads (e.g. scripts
    // for every new document).
    async open(url, { width = 1024, height = 768, ratio = 1, downloads, prepare } = {}) {
      const context = downloads
        ? await browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: downloads } })
        : browser.defaultBrowserContext();
      const page = watch(await context.newPage());
      await page.setViewport({ width, height, deviceScaleFactor: ratio });
      await prepare?.(page);
      await page.goto(url);
      await page.waitForSelector('html[data-ready="true"]');
      return page;
    },
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
