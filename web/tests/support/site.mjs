// The built site served on 127.0.0.1 and one browser, shared by the tests of one file:
// started before them and closed after them (`site.server.url`, `site.browser.open(…)`).
import { after, before } from 'node:test';

import { launch } from './browser.mjs';
import { siteDir } from './paths.mjs';
import { serve } from './server.mjs';

export function servedSite() {
  const site = {};
  before(async () => {
    site.server = await serve(siteDir);
    site.browser = await launch();
  });
  after(async () => {
    await site.browser?.close();
    site.server?.close();
  });
  return site;
}
