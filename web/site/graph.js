// The graphs, drawn by the program's own routines compiled to WebAssembly (orvanta.wasm):
// the module gives the picture as RGBA pixels, the graph's texts and the core's product
// facts (the picture's size, the sliders' ranges and start values, the axis table, the
// sliders' steps and timings). On screen each graph pixel is a square of a whole number of
// device pixels, the largest that fits.

// The graph image's size in pixels, the core's, known once the module is loaded.
let WIDTH = 0;
let HEIGHT = 0;
let scratch = null;

export async function loadModule() {
  // The page started compiling orvanta.wasm as it began to load; compiled here when that
  // could not stream (a host that gives the file another type than application/wasm).
  const compiled = (await window.orvantaWasm) ??
    (await WebAssembly.compile(await (await fetch('orvanta.wasm')).arrayBuffer()));
  let failed;
  const failure = new Promise((_, reject) => { failed = reject; });
  // orvanta.js runs before the page's modules and gives OrvantaModule.
  // eslint-disable-next-line no-undef
  const m = await Promise.race([failure, OrvantaModule({
    instantiateWasm(imports, done) {
      WebAssembly.instantiate(compiled, imports).then((instance) => done(instance, compiled), failed);
      return {};
    },
  })]);
  const text = (ptr) => m.UTF8ToString(ptr);
  const facts = JSON.parse(text(m._orvanta_facts()));
  WIDTH = facts.width;
  HEIGHT = facts.height;
  scratch = document.createElement('canvas');
  scratch.width = WIDTH;
  scratch.height = HEIGHT;
  // The module numbers the functions in the order of the core's list: 0 linear, 1 quadratic.
  const functions = Object.keys(facts.functions);
  const args = (s) => [functions.indexOf(s.funkcja), s.a, s.b, s.c ?? 0];
  return {
    facts,
    // ImageData of the graph, or null for a setting no slider allows.
    pixels(s) {
      const at = m._orvanta_render(...args(s), s.rozmiar);
      if (at === 0) {
        return null;
      }
      // A view of the module's memory, valid until its next call; drawing copies it.
      return new ImageData(new Uint8ClampedArray(m.HEAPU8.buffer, at, WIDTH * HEIGHT * 4),
                           WIDTH, HEIGHT);
    },
    formula: (s) => text(m._orvanta_formula(...args(s))),
    plainFormula: (s) => text(m._orvanta_formula_plain(...args(s))),
    name: (s) => text(m._orvanta_name(...args(s))),
    description: (s) => text(m._orvanta_description(...args(s), s.rozmiar)),
    fileName: (s) => text(m._orvanta_file_name(...args(s), s.rozmiar)),
    // The graph's audio trace: 16-bit samples, left and right interleaved (a copy), or null.
    trace(s) {
      const at = m._orvanta_trace(...args(s), s.rozmiar);
      const { frames, channels } = facts.sound;
      return at === 0 ? null : new Int16Array(m.HEAPU8.buffer, at, frames * channels).slice();
    },
    // What screen readers are given: the same texts in spoken words (every sign a word).
    spokenFormula: (s) => text(m._orvanta_spoken_formula(...args(s))),
    spokenName: (s) => text(m._orvanta_spoken_name(...args(s))),
    spokenDescription: (s) => text(m._orvanta_spoken_description(...args(s), s.rozmiar)),
    spokenGeneralFormula: (funkcja) => text(m._orvanta_spoken_general_formula(functions.indexOf(funkcja))),
    spokenNumber: (n) => text(m._orvanta_spoken_number(n)),
    spokenRange: (rozmiar) => text(m._orvanta_spoken_range(rozmiar)),
    spokenCaption: (caption) => m.ccall('orvanta_spoken_caption', 'string', ['string'], [caption]),
    // i = 0, 1, 2: the slider of a, b, c; 3: the graph size.
    sliderDescription: (funkcja, i) => text(m._orvanta_slider_description(functions.indexOf(funkcja), i)),
    // k = 0: the description key, 1: the page-change key.
    keyName: (k) => text(m._orvanta_key_name(k)),
    keySentence: (k) => text(m._orvanta_key_sentence(k)),
  };
}

// The whole number of device pixels per graph pixel: the largest for which the graph fits
// `width` × `height` CSS pixels, and never less than 1.
export function wholeFactor(width, height, ratio) {
  const k = Math.floor(Math.min((width * ratio) / WIDTH, (height * ratio) / HEIGHT));
  return Math.max(1, k);
}

// Shows `image` on `canvas` at k device pixels per graph pixel: the backing store has the
// device pixels, each graph pixel copied to a k × k square (no smoothing).
// Each canvas's factor, ratio and context as last shown: its size and style are written
// only when they change.
const shown = new WeakMap();
export function show(canvas, image, k, ratio) {
  let last = shown.get(canvas);
  if (!last || last.k !== k || last.ratio !== ratio) {
    if (canvas.width !== WIDTH * k || canvas.height !== HEIGHT * k) {
      canvas.width = WIDTH * k;
      canvas.height = HEIGHT * k;
    }
    canvas.style.width = `${(WIDTH * k) / ratio}px`;
    canvas.style.height = `${(HEIGHT * k) / ratio}px`;
    last = { k, ratio, ctx: canvas.getContext('2d', { alpha: false }) };
    shown.set(canvas, last);
  }
  const { ctx } = last;
  if (k === 1) {
    ctx.putImageData(image, 0, 0);
    return;
  }
  scratch.getContext('2d').putImageData(image, 0, 0);
  ctx.imageSmoothingEnabled = false;
  ctx.drawImage(scratch, 0, 0, WIDTH * k, HEIGHT * k);
}

// The graph as a PNG file of its own pixels, one per graph pixel.
export function png(image) {
  const c = document.createElement('canvas');
  c.width = WIDTH;
  c.height = HEIGHT;
  c.getContext('2d').putImageData(image, 0, 0);
  return new Promise((resolve, reject) =>
    c.toBlob((b) => (b ? resolve(b) : reject(new Error('PNG'))), 'image/png'));
}
