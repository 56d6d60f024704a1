// The built browser module under Node (no browser), as the tests load it: its functions,
// and the core's product facts it gives the page.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { siteDir } from './paths.mjs';

const require = createRequire(import.meta.url);
const OrvantaModule = require(path.join(siteDir, 'orvanta.js'));
export const module = await OrvantaModule({
  wasmBinary: readFileSync(path.join(siteDir, 'orvanta.wasm')),
});
export const facts = JSON.parse(module.UTF8ToString(module._orvanta_facts()));
