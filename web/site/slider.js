// A slider that answers as the desktop's does, on a native range input: Left/Up and
// Right/Down one key step down and up, Page Up and Page Down one page step, Home and End to
// the ends (the browser's own range input does Up and Page Up the other way, so the page
// handles its keys itself); a press on the track pages towards the pointer, repeating while
// held, until the thumb has reached the pointer; a drag that starts on the thumb follows
// the pointer in whole steps. Mouse, pen and touch alike (pointer events). onChange(value)
// runs at every movement; onSettle() once when the key or the pointer is released. The
// steps and the held press's timing are the core's (`steps`: keyStep, pageStep,
// repeatDelayMs, repeatIntervalMs, from the module's facts).

// Each key's direction and whether it moves by a page.
const KEYS = { ArrowLeft: [-1, false], ArrowUp: [-1, false], ArrowRight: [1, false],
               ArrowDown: [1, false], PageUp: [-1, true], PageDown: [1, true] };
// Geometry in CSS pixels (style.css draws the same): the track's length, the visible
// thumb's width, and the half-width of the thumb's touch target, 27 × 26 with the input's
// height (at least 24 × 24 for a finger). The input reaches OUTSET beyond both ends of the
// track, so the target of a thumb at either end lies on it too.
const TRACK = 184;
const THUMB = 11;
const GRIP = 13.5;
const OUTSET = 8;

let serial = 0;

export class Slider {
  constructor(host, { label, min, max, steps, value, scale, valueText, description, onChange,
                      onSettle }) {
    this.steps = steps;
    this.min = min;
    this.max = max;
    this.valueText = valueText;
    this.onChange = onChange;
    this.onSettle = onSettle;
    const id = `slider-${++serial}`;

    const caption = document.createElement('div');
    caption.className = 'caption';
    if (label) {
      const l = document.createElement('label');
      l.htmlFor = id;
      l.textContent = label;
      this.output = document.createElement('span');
      this.output.className = 'value';
      caption.append(l, this.output);
    }
    this.input = document.createElement('input');
    Object.assign(this.input, { type: 'range', id, min, max, step: 1 });
    if (description) {
      this.input.setAttribute('aria-description', description);
    }
    const ticks = document.createElement('div');
    ticks.className = 'ticks';
    ticks.setAttribute('aria-hidden', 'true');
    for (let v = min; v <= max; ++v) {
      const t = document.createElement('span');
      t.style.left = `${this.centre(v)}px`;
      ticks.append(t);
    }
    const scaleRow = document.createElement('div');
    scaleRow.className = 'scale';
    scaleRow.setAttribute('aria-hidden', 'true');
    scale.forEach((text, i) => {
      const s = document.createElement('span');
      s.textContent = text;
      s.style.left = `${(i / (scale.length - 1)) * TRACK}px`;
      scaleRow.append(s);
    });
    host.append(caption, this.input, ticks, scaleRow);
    this.set(value);

    this.input.addEventListener('keydown', (e) => this.key(e));
    this.input.addEventListener('keyup', (e) => {
      if (e.key in KEYS || e.key === 'Home' || e.key === 'End') {
        this.settle();
      }
    });
    this.input.addEventListener('pointerdown', (e) => this.press(e));
    // Anything the browser's own input would do to the value is undone: only the handlers
    // above move it.
    this.input.addEventListener('input', () => this.set(this.value));
  }

  // Column of position v's thumb centre, in CSS pixels from the track's left end.
  centre(v) {
    return THUMB / 2 + ((v - this.min) / (this.max - this.min)) * (TRACK - THUMB);
  }

  // A pointer's column on the track, in CSS pixels from the track's left end.
  trackX(clientX) {
    return clientX - this.input.getBoundingClientRect().left - OUTSET;
  }

  set(v) {
    this.value = Math.min(this.max, Math.max(this.min, v));
    this.input.value = String(this.value);
    const text = this.valueText(this.value);
    this.input.setAttribute('aria-valuetext', text);
    if (this.output) {
      this.output.textContent = String(this.value);
    }
  }

  move(v) {
    this.set(v);
    this.onChange(this.value);
  }

  settle() {
    this.onSettle();
  }

  key(e) {
    if (e.altKey || e.ctrlKey || e.metaKey) {
      return;
    }
    let v;
    if (e.key in KEYS) {
      const [direction, page] = KEYS[e.key];
      v = this.value + direction * (page ? this.steps.pageStep : this.steps.keyStep);
    } else if (e.key === 'Home') {
      v = this.min;
    } else if (e.key === 'End') {
      v = this.max;
    } else {
      return;
    }
    e.preventDefault();
    this.move(v);
  }

  // The position whose thumb centre is nearest column x of the track.
  positionAt(x) {
    const v = this.min + Math.round(((x - THUMB / 2) / (TRACK - THUMB)) * (this.max - this.min));
    return Math.min(this.max, Math.max(this.min, v));
  }

  press(e) {
    if (!e.isPrimary || e.button !== 0 || this.pointer !== undefined) {
      return;
    }
    e.preventDefault();
    this.input.focus();
    this.pointer = e.pointerId;
    this.input.setPointerCapture(e.pointerId);
    const grip = this.trackX(e.clientX) - this.centre(this.value); // where the thumb was taken
    const onThumb = Math.abs(grip) <= GRIP;
    // Paging goes one way, the pointer's side of the thumb at the press, and ends when the
    // pointer lies on the thumb or behind it: the thumb never turns back.
    const direction = Math.sign(grip);
    let timer = 0;
    let pointerX = e.clientX;
    const step = () => {
      if (direction * (this.trackX(pointerX) - this.centre(this.value)) <= GRIP) {
        return false;
      }
      this.move(this.value + this.steps.pageStep * direction);
      return true;
    };
    const follow = (clientX) => {
      const v = this.positionAt(this.trackX(clientX) - grip);
      if (v !== this.value) {
        this.move(v);
      }
    };
    const moved = (m) => {
      if (m.pointerId !== this.pointer) {
        return;
      }
      pointerX = m.clientX;
      if (onThumb) {
        follow(m.clientX);
      }
    };
    const release = (r) => {
      if (r.pointerId !== this.pointer) {
        return;
      }
      if (onThumb && r.type === 'pointerup') {
        follow(r.clientX); // the drag ends where the pointer is lifted
      }
      clearTimeout(timer);
      this.pointer = undefined;
      for (const [type, handler] of handlers) {
        this.input.removeEventListener(type, handler);
      }
      this.onChange(this.value);
      this.settle();
    };
    const handlers = [['pointermove', moved], ['pointerup', release], ['pointercancel', release],
                      ['lostpointercapture', release]];
    for (const [type, handler] of handlers) {
      this.input.addEventListener(type, handler);
    }
    if (!onThumb && step()) {
      const repeat = () => {
        if (step()) {
          timer = setTimeout(repeat, this.steps.repeatIntervalMs);
        }
      };
      timer = setTimeout(repeat, this.steps.repeatDelayMs);
    }
  }
}
