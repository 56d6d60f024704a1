// The page's wiring: tabs, sliders, value and formula labels, graphs and their
// descriptions, the address, the live region, "Zapisz wykres" and the offline worker.
import { RANGES, formatAddress, parseAddress } from './address.js';
import { loadModule, png, show, wholeFactor } from './graph.js';
import { Slider } from './slider.js';

const MINUS = '\u2212';
const signed = (v) => (v < 0 ? MINUS + -v : String(v));
const SETTLE_MS = 300;
// The half-range of both axes for each graph size 1…10 (index 0 unused).
const AXES = [0, 1, 2, 3, 4, 5, 6, 8, 10, 15, 20];

const core = await loadModule();
let state = parseAddress(location.hash);
const pages = {};
let settleTimer = 0;

function graphState(funkcja) {
  return { funkcja, ...state[funkcja], rozmiar: state.rozmiar };
}

function factor() {
  const narrow = matchMedia('(max-width: 700px)').matches;
  const width = narrow ? innerWidth - 16 : innerWidth - 212 - 32;
  const height = narrow ? Infinity : innerHeight - 80;
  return wholeFactor(width, height, devicePixelRatio);
}

function draw(funkcja) {
  const s = graphState(funkcja);
  const image = core.pixels(s);
  const page = pages[funkcja];
  if (image) {
    show(page.canvas, image, factor(), devicePixelRatio);
  }
  page.canvas.setAttribute('aria-label', core.name(s));
  page.description.textContent = core.description(s);
  const formula = core.formula(s);
  page.formula.textContent = formula;
  page.formulaRead.textContent = core.plainFormula(s);
}

function updateAddress() {
  const address = formatAddress(state);
  if (location.hash !== address) {
    history.replaceState(null, '', address);
  }
}

// The new formula is said once, when the movement has settled.
function announceSoon() {
  clearTimeout(settleTimer);
  settleTimer = setTimeout(() => {
    const announcer = document.getElementById('announcer');
    announcer.textContent = core.plainFormula(graphState(state.funkcja));
  }, SETTLE_MS);
}

function holdAnnouncement() {
  clearTimeout(settleTimer);
}

for (const section of document.querySelectorAll('.function-page')) {
  const funkcja = section.dataset.function;
  const page = {
    canvas: section.querySelector('canvas'),
    description: section.querySelector('.graph p'),
    formula: section.querySelector('.formula'),
    formulaRead: section.querySelector('.formula-read'),
    sliders: {},
  };
  pages[funkcja] = page;
  for (const host of section.querySelectorAll('.slider')) {
    const name = host.dataset.coefficient;
    page.sliders[name] = new Slider(host, {
      label: `Współczynnik ${name}`,
      min: RANGES[funkcja][name][0],
      max: RANGES[funkcja][name][1],
      value: state[funkcja][name],
      scale: host.dataset.scale.split(' '),
      valueText: signed,
      onChange: (v) => {
        holdAnnouncement();
        state[funkcja][name] = v;
        state.funkcja = funkcja;
        draw(funkcja);
        updateAddress();
      },
      onSettle: announceSoon,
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
  min: 1,
  max: 10,
  value: state.rozmiar,
  scale: sizeHost.dataset.scale.split(' '),
  valueText: (v) => `${v}: osie od ${signed(-AXES[v])} do ${AXES[v]}`,
  onChange: (v) => {
    state.rozmiar = v;
    draw('liniowa');
    draw('kwadratowa');
    updateAddress();
  },
  onSettle: () => {},
});
sizeSlider.input.setAttribute('aria-labelledby', 'size-legend');

// Tabs: a click or Left/Right on the tab strip; the size box only on the function pages.
const tabs = [...document.querySelectorAll('[role="tab"]')];
function select(tab, focus) {
  for (const t of tabs) {
    const chosen = t === tab;
    t.setAttribute('aria-selected', String(chosen));
    t.tabIndex = chosen ? 0 : -1;
    document.getElementById(t.getAttribute('aria-controls')).hidden = !chosen;
  }
  const section = document.getElementById(tab.getAttribute('aria-controls'));
  document.getElementById('size-box').hidden = !section.classList.contains('function-page');
  if (section.dataset.function) {
    state.funkcja = section.dataset.function;
    updateAddress();
  }
  if (focus) {
    tab.focus();
  }
}
for (const tab of tabs) {
  tab.addEventListener('click', () => select(tab, false));
  tab.addEventListener('keydown', (e) => {
    const step = { ArrowLeft: -1, ArrowRight: 1 }[e.key];
    if (step) {
      e.preventDefault();
      select(tabs[(tabs.indexOf(tab) + step + tabs.length) % tabs.length], true);
    }
  });
}

// An address typed or followed while the page is open shows its graph.
addEventListener('hashchange', () => {
  const wanted = parseAddress(location.hash);
  if (formatAddress(wanted) === formatAddress(state)) {
    return;
  }
  state = wanted;
  for (const [funkcja, page] of Object.entries(pages)) {
    for (const [name, slider] of Object.entries(page.sliders)) {
      slider.set(state[funkcja][name]);
    }
  }
  sizeSlider.set(state.rozmiar);
  draw('liniowa');
  draw('kwadratowa');
  select(document.getElementById(`tab-${state.funkcja}`), false);
});

let lastFactor = factor();
addEventListener('resize', () => {
  if (factor() !== lastFactor) {
    lastFactor = factor();
    draw('liniowa');
    draw('kwadratowa');
  }
});

draw('liniowa');
draw('kwadratowa');
select(document.getElementById(`tab-${state.funkcja}`), false);
document.documentElement.dataset.ready = 'true';
performance.mark('orvanta-first-graph');

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(() => {});
}
