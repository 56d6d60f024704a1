// The page's address carries the graph: the function, its coefficients and the graph size,
// e.g. #funkcja=kwadratowa&a=2&b=3&c=4&rozmiar=6. A part that is missing, not a whole
// number or outside its slider's range takes its start value; nothing in an address can
// break the page. The ranges and start values are the core's (`facts` from the module).

// The state every page starts with: each function's coefficients and the graph size.
export function defaults(facts) {
  const state = { funkcja: Object.keys(facts.functions)[0], rozmiar: facts.size.start };
  for (const [funkcja, coefficients] of Object.entries(facts.functions)) {
    state[funkcja] = Object.fromEntries(Object.entries(coefficients).map(([k, r]) => [k, r.start]));
  }
  return state;
}

function wholeNumber(text, { min, max }, fallback) {
  if (typeof text !== 'string' || !/^[-+]?\d{1,3}$/.test(text)) {
    return fallback;
  }
  const v = Number(text);
  return v >= min && v <= max ? v : fallback;
}

export function parseAddress(hash, facts) {
  const state = defaults(facts);
  let params;
  try {
    params = new URLSearchParams(String(hash ?? '').replace(/^#/, ''));
  } catch {
    return state;
  }
  const funkcja = params.get('funkcja');
  if (Object.hasOwn(facts.functions, funkcja)) {
    state.funkcja = funkcja;
  }
  const coefficients = state[state.funkcja];
  for (const name of Object.keys(coefficients)) {
    coefficients[name] = wholeNumber(params.get(name), facts.functions[state.funkcja][name],
                                     coefficients[name]);
  }
  state.rozmiar = wholeNumber(params.get('rozmiar'), facts.size, state.rozmiar);
  return state;
}

export function formatAddress(state) {
  const c = state[state.funkcja];
  const parts = [`funkcja=${state.funkcja}`, ...Object.entries(c).map(([k, v]) => `${k}=${v}`),
                 `rozmiar=${state.rozmiar}`];
  return '#' + parts.join('&');
}
