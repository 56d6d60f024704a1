// What the tests read from and do to the page, as a user's browser does: real key presses
// and clicks, and the pixels of the graph canvas shown.
import { HEIGHT, WIDTH } from './reference.mjs';

export const SLIDER = (f, name) =>
  name === 'rozmiar' ? '#size-box input[type="range"]'
                     : `#page-${f} .slider[data-coefficient="${name}"] input[type="range"]`;

// The visible graph canvas's backing store, reduced to graph pixels (RGBA, WIDTH × HEIGHT),
// with the device pixels per graph pixel and whether every k × k square is one colour.
export async function canvasPixels(page) {
  const r = await page.evaluate((W, H) => {
    const shown = [...document.querySelectorAll('canvas')].filter((c) => c.offsetParent !== null);
    if (shown.length !== 1) {
      return { error: `${shown.length} visible canvases` };
    }
    const c = shown[0];
    const k = c.width / W;
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const out = new Uint8Array(W * H * 4);
    let uniform = true;
    for (let y = 0; y < H; ++y) {
      for (let x = 0; x < W; ++x) {
        const at = (y * k * c.width + x * k) * 4;
        for (let dy = 0; dy < k && uniform; ++dy) {
          for (let dx = 0; dx < k; ++dx) {
            const o = ((y * k + dy) * c.width + x * k + dx) * 4;
            if (data[o] !== data[at] || data[o + 1] !== data[at + 1] || data[o + 2] !== data[at + 2]) {
              uniform = false;
            }
          }
        }
        out.set(data.subarray(at, at + 4), (y * W + x) * 4);
      }
    }
    let s = '';
    for (let i = 0; i < out.length; i += 0x8000) {
      s += String.fromCharCode(...out.subarray(i, i + 0x8000));
    }
    return { k, uniform, width: c.width, height: c.height, cssWidth: c.getBoundingClientRect().width,
             base64: btoa(s) };
  }, WIDTH, HEIGHT);
  if (r.error) {
    throw new Error(r.error);
  }
  return { ...r, pixels: Buffer.from(r.base64, 'base64') };
}

// Sets a slider to `value` from the keyboard: Home, then Page Down and Right.
export async function keyTo(page, selector, min, value) {
  await page.focus(selector);
  await page.keyboard.press('Home');
  const steps = value - min;
  for (let i = 0; i < Math.floor(steps / 2); ++i) {
    await page.keyboard.press('PageDown');
  }
  if (steps % 2) {
    await page.keyboard.press('ArrowRight');
  }
}

export async function sliderValue(page, selector) {
  return page.$eval(selector, (i) => ({
    value: Number(i.value), text: i.getAttribute('aria-valuetext'),
    label: i.closest('.slider').querySelector('.value')?.textContent ?? null,
  }));
}

// A point on a slider's track, a fraction of the way from the thumb centre at its first
// position to that at its last: the tick marks under the track stand under
// those centres. y is the middle of the input; window (viewport) pixels, as the mouse takes them.
export async function trackPoint(page, selector, fraction) {
  return page.$eval(selector, (input, f) => {
    const ticks = input.closest('.slider').querySelectorAll('.ticks span');
    const centre = (t) => t.getBoundingClientRect().left; // a tick starts at its column
    const [first, last] = [centre(ticks[0]), centre(ticks[ticks.length - 1])];
    const box = input.getBoundingClientRect();
    return { x: first + f * (last - first), y: box.top + box.height / 2 };
  }, fraction);
}

// The centre of the thumb at position v, in window pixels.
export async function thumbPoint(page, selector, min, max, v) {
  return trackPoint(page, selector, (v - min) / (max - min));
}

// Records in the page every text put into one of its live regions (`window.insertions`:
// the region's id, whether it was empty just before, and the text as inserted).
export async function watchAnnouncements(page) {
  await page.evaluate(() => {
    window.insertions = [];
    for (const region of document.querySelectorAll('[aria-live]')) {
      let before = region.textContent;
      new MutationObserver(() => {
        if (region.textContent !== '') {
          window.insertions.push({ region: region.id, emptyBefore: before === '', text: region.textContent });
        }
        before = region.textContent;
      }).observe(region, { childList: true, characterData: true, subtree: true });
    }
  });
}

// The words of each insertion so far: the text without white space at its ends (a
// no-break space included), as a voice says it.
export async function announcements(page) {
  return (await page.evaluate(() => window.insertions)).map((i) => i.text.trim());
}
