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

// The centre of the input's thumb at position v, and a point on its track, in page pixels.
export async function trackPoint(page, selector, fraction) {
  const box = await (await page.$(selector)).boundingBox();
  return { x: box.x + 5.5 + fraction * (box.width - 11), y: box.y + box.height / 2 };
}
