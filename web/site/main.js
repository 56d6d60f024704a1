// The page's wiring: tabs, sliders, value and formula labels, graphs and their
// descriptions, the address, the live region, "Zapisz wykres" and the offline worker.
// Screen readers are given the core's spoken texts (every sign a word, so no punctuation
// setting drops one); the screen shows the written ones.
import { formatAddress, parseAddress } from './address.js';
import { loadModule, png, show, wholeFactor } from './graph.js';
import { Slider } from './slider.js';

const SETTLE_MS = 300;
// While a slider moves, the address follows at most this often: the browser's history call
// costs more than a whole step of the graph.
const ADDRESS_EVERY_MS = 250;

// The room for the graph is read at once, while the module loads: the layout is then the
// parsed page's, which the browser has laid out already or must lay out anyway, whereas
// read after the first graph's changes it would be laid out once more before it is shown.
// A resize before the module is ready reads it again.
let graphTop = 73; // the graph's top in the page, as last measured (measureRoom)
let room = measureRoom();
const remeasure = () => { room = measureRoom(); };
addEventListener('resize', remeasure);

// The core's facts (ranges, start values, axis table, slider steps) come with the module,
// before the address is read and anything is drawn.
const core = await loadModule();
removeEventListener('resize', remeasure);
const { facts } = core;
// The half-range of both axes for each graph size (index 0 unused).
const AXES = facts.axes;
// The description key (F2: the whole description, spoken) and the page-change key (with
// Shift: back), anywhere on the page.
const DESCRIPTION_KEY = core.keyName(0);
const PAGE_KEY = core.keyName(1);
let state = parseAddress(location.hash, facts);
const pages = {};
let settleTimer = 0;
let addressTimer = 0;
let otherTimer = 0;

function graphState(funkcja) {
  return { funkcja, ...state[funkcja], rozmiar: state.rozmiar };
}

// The room for the graph: the window's width less the page's margins (and, beside the
// graph, the controls' column), and the window's height under the graph's top less the
// page's margin, in CSS pixels; the scroll bar's room is never counted. The layout
// (style.css: --narrow) says whether the controls lie beside the graph or under it.
function measureRoom() {
  const root = document.documentElement;
  const narrow = getComputedStyle(root).getPropertyValue('--narrow').trim() === '1';
  const graph = document.querySelector('.function-page:not([hidden]) .graph');
  if (graph) {
    graphTop = graph.getBoundingClientRect().top + scrollY;
  }
  const across = root.clientWidth;
  return { width: narrow ? across - 16 : across - 212 - 32, height: innerHeight - graphTop - 8,
           ratio: devicePixelRatio };
}

// The factor the graphs are shown at, measured when the window is resized, never during a
// slider's step: reading the layout there would make the browser lay out the page again at
// every step, after the step's own changes.
let shownFactor = 0;
let shownRatio = 0;
function fit() {
  const r = room ?? measureRoom();
  room = null;
  shownRatio = r.ratio;
  shownFactor = wholeFactor(r.width, r.height, r.ratio);
}

function draw(funkcja) {
  const s = graphState(funkcja);
  const image = core.pixels(s);
  const page = pages[funkcja];
  page.stale = false;
  if (image) {
    if (!shownFactor) {
      fit();
    }
    show(page.canvas, image, shownFactor, shownRatio);
  }
  page.canvas.setAttribute('aria-label', core.spokenName(s));
  page.description.textContent = core.spokenDescription(s);
  page.formula.textContent = core.formula(s);
  page.formulaRead.textContent = core.spokenFormula(s);
}

// The graph of the page shown is drawn at once; the other page's graph once the browser is
// free, or when its page is shown, whichever comes first.
function drawIfStale(funkcja) {
  if (pages[funkcja].stale) {
    draw(funkcja);
  }
}

const whenIdle = window.requestIdleCallback ?? ((f) => setTimeout(f, 0));
const cancelIdle = window.cancelIdleCallback ?? clearTimeout;
function drawOtherLater() {
  const other = state.funkcja === 'liniowa' ? 'kwadratowa' : 'liniowa';
  pages[other].stale = true;
  cancelIdle(otherTimer);
  otherTimer = whenIdle(() => drawIfStale(other), { timeout: 500 });
}

function drawGraphs() {
  draw(state.funkcja);
  drawOtherLater();
}

function updateAddress() {
  clearTimeout(addressTimer);
  addressTimer = 0;
  const address = formatAddress(state);
  if (location.hash !== address) {
    history.replaceState(null, '', address);
  }
}

// During a movement: the address is brought up to date within ADDRESS_EVERY_MS.
function updateAddressSoon() {
  if (!addressTimer) {
    addressTimer = setTimeout(updateAddress, ADDRESS_EVERY_MS);
  }
}

// Says `text` once through the live region; the same words again (F2 twice) are said
// again: the region is emptied first.
const announcer = document.getElementById('announcer');
function announce(text) {
  clearTimeout(settleTimer);
  if (announcer.textContent !== text) {
    announcer.textContent = text;
    return;
  }
  announcer.textContent = '';
  settleTimer = setTimeout(() => { announcer.textContent = text; }, 50);
}

// The new formula (or the new range of the axes) is said once, when the movement has
// settled.
function announceSoon(text) {
  clearTimeout(settleTimer);
  settleTimer = setTimeout(() => announce(text()), SETTLE_MS);
}

function holdAnnouncement() {
  clearTimeout(settleTimer);
}

// The audio trace: the sound key on a function page plays the graph shown, or stops it;
// any movement of a slider and any change of page stop it. The player loads at the first
// press.
let trace = null;
let changes = 0; // a change while the player loads cancels the press
function stopTrace() {
  ++changes;
  trace?.stop();
}

async function soundKey() {
  const funkcja = state.funkcja;
  if (!pages[funkcja] || document.getElementById(`page-${funkcja}`).hidden) {
    return;
  }
  if (!trace) {
    const before = changes;
    const { Trace } = await import('./sound.js');
    trace ??= new Trace(core, announce);
    if (changes !== before) {
      return;
    }
  }
  await trace.toggle(graphState(funkcja));
}

addEventListener('keydown', (e) => {
  if (e.key.toUpperCase() === facts.sound.key && !e.repeat && !e.altKey && !e.ctrlKey &&
      !e.metaKey && !e.shiftKey) {
    e.preventDefault();
    soundKey();
  }
});

for (const section of document.querySelectorAll('.function-page')) {
  pages[section.dataset.function] = {
    canvas: section.querySelector('canvas'),
    description: section.querySelector('.graph p'),
    formula: section.querySelector('.formula'),
    formulaRead: section.querySelector('.formula-read'),
    sliders: {},
    stale: true,
  };
}
const tabs = [...document.querySelectorAll('[role="tab"]')];

// Shows the page of `tab` (the size box only with a function page); returns its section.
function showTab(tab) {
  for (const t of tabs) {
    const chosen = t === tab;
    t.setAttribute('aria-selected', String(chosen));
    t.tabIndex = chosen ? 0 : -1;
    document.getElementById(t.getAttribute('aria-controls')).hidden = !chosen;
  }
  const section = document.getElementById(tab.getAttribute('aria-controls'));
  document.getElementById('size-box').hidden = !section.classList.contains('function-page');
  return section;
}

// Resolves once the browser has had a frame to show what is drawn now (or after 100 ms
// where no frame comes, as in a hidden tab).
function afterFrame() {
  return new Promise((resolve) => {
    const timer = setTimeout(resolve, 100);
    requestAnimationFrame(() => setTimeout(() => {
      clearTimeout(timer);
      resolve();
    }, 0));
  });
}

// The graph the address names comes first, on its page, with its formula; the sliders,
// the texts read to a screen reader, the address and the other page's graph follow once
// the browser has shown it.
showTab(document.getElementById(`tab-${state.funkcja}`));
draw(state.funkcja);
performance.mark('orvanta-first-graph');
addEventListener('resize', refit);
await afterFrame();

for (const section of document.querySelectorAll('.function-page')) {
  const funkcja = section.dataset.function;
  const page = pages[funkcja];
  for (const [index, host] of [...section.querySelectorAll('.slider')].entries()) {
    const name = host.dataset.coefficient;
    page.sliders[name] = new Slider(host, {
      label: host.dataset.label,
      min: facts.functions[funkcja][name].min,
      max: facts.functions[funkcja][name].max,
      steps: facts.slider,
      value: state[funkcja][name],
      scale: host.dataset.scale.split(' '),
      valueText: core.spokenNumber,
      description: core.sliderDescription(funkcja, index),
      onChange: (v) => {
        stopTrace();
        holdAnnouncement();
        state[funkcja][name] = v;
        state.funkcja = funkcja;
        draw(funkcja);
        updateAddressSoon();
      },
      onSettle: () => {
        updateAddress();
        announceSoon(() => core.spokenFormula(graphState(funkcja)));
      },
    });
  }
  section.querySelector('.save').addEventListener('click', async () => {
    const s = graphState(funkcja);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(await png(core.pixels(s)));
    link.download = core.fileName(s);
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  });
}

const sizeHost = document.querySelector('#size-box .slider');
const sizeSlider = new Slider(sizeHost, {
  min: facts.size.min,
  max: facts.size.max,
  steps: facts.slider,
  value: state.rozmiar,
  scale: sizeHost.dataset.scale.split(' '),
  valueText: core.spokenNumber,
  description: core.sliderDescription('liniowa', 3),
  onChange: (v) => {
    stopTrace();
    holdAnnouncement();
    state.rozmiar = v;
    drawGraphs();
    updateAddressSoon();
  },
  onSettle: () => {
    updateAddress();
    announceSoon(() => core.spokenRange(state.rozmiar));
  },
});
sizeSlider.input.setAttribute('aria-labelledby', 'size-legend');

// Every slider of the function pages names the sound key after its own description.
for (const input of document.querySelectorAll('.function-page input[type="range"], #size-box input')) {
  const before = input.getAttribute('aria-description');
  const sentence = facts.sound.keySentence;
  input.setAttribute('aria-description', before ? `${before} ${sentence}` : sentence);
}

// Hints, as the window shows them: a slider's hint (its layout's, in data-hint) below the
// pointer once the pointer has rested on the slider for the core's pause, or for the short
// pause when it comes from a slider whose hint was showing; hidden after the core's time,
// when the pointer leaves, and at a press, a key or the wheel. Screen readers are not given
// the box: each slider's description holds its hint already.
const hintBox = document.createElement('div');
hintBox.className = 'hint';
hintBox.setAttribute('aria-hidden', 'true');
hintBox.hidden = true;
document.body.append(hintBox);
const hint = { host: null, timer: 0, hideTimer: 0, quick: false, leftShowing: false, x: 0, y: 0 };
function hideHint() {
  if (!hintBox.hidden) {
    hintBox.hidden = true;
  }
}
function cancelHint() {
  clearTimeout(hint.timer);
  clearTimeout(hint.hideTimer);
  hideHint();
  hint.quick = false;
  hint.leftShowing = false;
}
function showHint() {
  hintBox.textContent = hint.host.dataset.hint;
  hintBox.style.left = `${hint.x + scrollX}px`;
  hintBox.style.top = `${hint.y + scrollY + 20}px`;
  hintBox.hidden = false;
  hint.hideTimer = setTimeout(hideHint, facts.hint.shownMs);
}
for (const host of document.querySelectorAll('.slider[data-hint]')) {
  host.addEventListener('pointermove', (e) => {
    if (e.pointerType !== 'mouse' || e.buttons) {
      return;
    }
    hint.x = e.clientX;
    hint.y = e.clientY;
    if (hint.host !== host) {
      const quick = !hintBox.hidden || hint.leftShowing;
      cancelHint();
      hint.host = host;
      hint.quick = quick;
    }
    if (hintBox.hidden) {
      clearTimeout(hint.timer);
      hint.timer = setTimeout(showHint, hint.quick ? facts.hint.shortPauseMs : facts.hint.pauseMs);
    }
  });
  host.addEventListener('pointerleave', () => {
    if (hint.host === host) {
      const showing = !hintBox.hidden;
      cancelHint();
      hint.host = null;
      hint.leftShowing = showing;
    }
  });
}
// Elsewhere the pointer ends the short pause's chance; a press, a key or the wheel hide the
// hint and wait for the pointer to rest again.
addEventListener('pointermove', (e) => {
  if (!e.target.closest?.('.slider[data-hint]')) {
    cancelHint();
    hint.host = null;
  }
});
for (const type of ['pointerdown', 'keydown', 'wheel']) {
  addEventListener(type, () => {
    cancelHint();
    hint.host = null;
  }, { capture: true, passive: true });
}

// The texts a screen reader reads instead of the screen's: the general formulas, the about
// page's captions; each box is one group named by its legend (read once, not again as
// text).
for (const section of document.querySelectorAll('.function-page')) {
  section.querySelector('.general-formula-read').textContent =
    core.spokenGeneralFormula(section.dataset.function);
}
const aboutTexts = [];
for (const p of document.querySelectorAll('#page-autor .panel p')) {
  const spoken = core.spokenCaption(p.textContent);
  aboutTexts.push(spoken);
  if (spoken !== p.textContent) {
    const read = document.createElement('span');
    read.className = 'visually-hidden';
    read.textContent = spoken;
    p.setAttribute('aria-hidden', 'true');
    p.after(read);
  }
}
for (const box of document.querySelectorAll('fieldset.box')) {
  const legend = box.querySelector('legend');
  box.setAttribute('aria-label', legend.textContent);
  legend.setAttribute('aria-hidden', 'true');
}

// Tabs: a click, or Left/Right/Home/End on the tab strip, or the page key anywhere; the
// size box only on the function pages. After a change the new page says its first
// content: the formula, or the about page's texts.
const pageSentence = core.keySentence(1);
for (const tab of tabs) {
  tab.setAttribute('aria-description', pageSentence);
}
// Said a moment after the change, so that a screen reader has first said where the focus
// went (the new page's tab or its first slider).
function announcePage(section) {
  announceSoon(() => (section.dataset.function
    ? core.spokenFormula(graphState(section.dataset.function))
    : aboutTexts.join('. ') + '.'));
}
function select(tab, focus, heard = true) {
  if (tab.getAttribute('aria-selected') !== 'true') {
    stopTrace();
  }
  const section = showTab(tab);
  if (section.dataset.function) {
    state.funkcja = section.dataset.function;
    drawIfStale(state.funkcja);
    updateAddress();
  }
  if (focus) {
    tab.focus();
  }
  if (heard) {
    announcePage(section);
  }
}
for (const tab of tabs) {
  tab.addEventListener('click', () => select(tab, false));
  tab.addEventListener('keydown', (e) => {
    const at = tabs.indexOf(tab);
    const to = { ArrowLeft: at - 1, ArrowRight: at + 1, Home: 0, End: tabs.length - 1 }[e.key];
    if (to !== undefined && !e.altKey && !e.ctrlKey && !e.metaKey) {
      e.preventDefault();
      select(tabs[(to + tabs.length) % tabs.length], true);
    }
  });
}

// The page key from anywhere: on the tab strip the focus stays there; elsewhere it goes to
// the new page's first slider (on the about page, to its tab). F2 on a function page says
// the whole description of its graph.
document.addEventListener('keydown', (e) => {
  if (e.altKey || e.ctrlKey || e.metaKey) {
    return;
  }
  if (e.key === PAGE_KEY) {
    e.preventDefault();
    const at = tabs.findIndex((t) => t.getAttribute('aria-selected') === 'true');
    const tab = tabs[(at + (e.shiftKey ? -1 : 1) + tabs.length) % tabs.length];
    const onStrip = tabs.includes(document.activeElement);
    const section = document.getElementById(tab.getAttribute('aria-controls'));
    const first = section.querySelector('input[type="range"]');
    select(tab, onStrip || !first, onStrip || !first);
    if (!onStrip && first) {
      first.focus();
      announcePage(section);
    }
  } else if (e.key === DESCRIPTION_KEY && !e.shiftKey) {
    const shown = document.querySelector('.function-page:not([hidden])');
    if (shown) {
      e.preventDefault();
      announce(core.spokenDescription(graphState(shown.dataset.function)));
    }
  }
});

// An address typed or followed while the page is open shows its graph.
addEventListener('hashchange', () => {
  const wanted = parseAddress(location.hash, facts);
  if (formatAddress(wanted) === formatAddress(state)) {
    return;
  }
  stopTrace();
  state = wanted;
  for (const [funkcja, page] of Object.entries(pages)) {
    for (const [name, slider] of Object.entries(page.sliders)) {
      slider.set(state[funkcja][name]);
    }
  }
  sizeSlider.set(state.rozmiar);
  select(document.getElementById(`tab-${state.funkcja}`), false, false);
  drawGraphs();
});

// A new window size or display scale (a zoom, the window taken to another screen, both of
// which resize the page's viewport) may give another factor; listened to from the first
// graph on.
function refit() {
  const before = [shownFactor, shownRatio];
  fit();
  if (shownFactor !== before[0] || shownRatio !== before[1]) {
    drawGraphs();
  }
}

updateAddress();
drawOtherLater();
document.documentElement.dataset.ready = 'true';
// The focus goes to the tab shown once the screen reader has taken in the loaded page
// (it starts reading at the program's name, the first heading), so that it says where the
// focus is; the first Tab goes on from there.
const focusTab = () => setTimeout(() => {
  if (document.activeElement === document.body) {
    document.getElementById(`tab-${state.funkcja}`).focus();
  }
}, 700);
if (document.readyState === 'complete') {
  focusTab();
} else {
  addEventListener('load', focusTab, { once: true });
}

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
