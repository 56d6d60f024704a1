// The page's address carries the graph: the function, its coefficients and the graph size,
// e.g. #funkcja=kwadratowa&a=2&b=3&c=4&rozmiar=6. A part that is missing, not a whole
// number or outside its slider's range takes its default; nothing in an address can break
// the page.

export const RANGES = {
  liniowa: { a: [-10, 10], b: [-10, 10] },
  kwadratowa: { a: [-5, 5], b: [-10, 10], c: [-10, 10] },
  rozmiar: [1, 10],
};

export function defaults() {
  return { funkcja: 'liniowa', liniowa: { a: 2, b: 3 }, kwadratowa: { a: 2, b: 3, c: 4 }, rozmiar: 6 };
}

function wholeNumber(text, [min, max], fallback) {
  if (typeof text !== 'string' || !/^[-+]?\d{1,3}$/.test(text)) {
    return fallback;
  }
  const v = Number(text);
  return v >= min && v <= max ? v : fallback;
}

export function parseAddress(hash) {
  const state = defaults();
  let params;
  try {
    params = new URLSearchParams(String(hash ?? '').replace(/^#/, ''));
  } catch {
    return state;
  }
  const funkcja = params.get('funkcja');
  if (funkcja === 'liniowa' || funkcja === 'kwadratowa') {
    state.funkcja = funkcja;
  }
  const coefficients = state[state.funkcja];
  for (const name of Object.keys(coefficients)) {
    coefficients[name] = wholeNumber(params.get(name), RANGES[state.funkcja][name], coefficients[name]);
  }
  state.rozmiar = wholeNumber(params.get('rozmiar'), RANGES.rozmiar, state.rozmiar);
  return state;
}

export function formatAddress(state) {
  const c = state[state.funkcja];
  const parts = [`funkcja=${state.funkcja}`, ...Object.entries(c).map(([k, v]) => `${k}=${v}`),
                 `rozmiar=${state.rozmiar}`];
  return '#' + parts.join('&');
}
