// Where the tests find what they check: the built site (ORVANTA_SITE, default build-web/)
// and the native build with `orvanta` and its helpers (ORVANTA_BUILD, default build/).
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const siteDir = path.resolve(process.env.ORVANTA_SITE ?? path.join(root, 'build-web'));
export const buildDir = path.resolve(process.env.ORVANTA_BUILD ?? path.join(root, 'build'));
