// Graph states the tests visit: both functions, all ten sizes, the coefficients' extremes.
export const DEFAULTS = { f: 'liniowa', a: 2, b: 3, c: 4, size: 6 };

const RANGES = {
  liniowa: { a: [-10, 10], b: [-10, 10] },
  kwadratowa: { a: [-5, 5], b: [-10, 10], c: [-10, 10] },
};
export function range(f, coefficient) {
  return coefficient === 'size' ? [1, 10] : RANGES[f][coefficient];
}

export const STATES = [];
for (let size = 1; size <= 10; ++size) {
  STATES.push({ f: 'liniowa', a: ((size * 7) % 21) - 10, b: ((size * 5) % 21) - 10, c: 4, size });
  STATES.push({ f: 'kwadratowa', a: ((size * 3) % 11) - 5, b: ((size * 7) % 21) - 10,
                c: ((size * 11) % 21) - 10, size });
}
STATES.push({ f: 'liniowa', a: -10, b: -10, c: 4, size: 1 });
STATES.push({ f: 'liniowa', a: 10, b: 10, c: 4, size: 10 });
STATES.push({ f: 'kwadratowa', a: -5, b: -10, c: -10, size: 1 });
STATES.push({ f: 'kwadratowa', a: 5, b: 10, c: 10, size: 10 });
STATES.push({ f: 'kwadratowa', a: 0, b: 0, c: 0, size: 6 });

export const label = (s) =>
  s.f === 'liniowa' ? `liniowa a=${s.a} b=${s.b} rozmiar=${s.size}`
                    : `kwadratowa a=${s.a} b=${s.b} c=${s.c} rozmiar=${s.size}`;
