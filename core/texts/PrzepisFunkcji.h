#pragma once
// The formula texts shown beside the graphs, built from the integer coefficients.
// The square of x is written "x^"; every term holding an x ends in a space.

#include <string>

namespace orvanta {

// Signed decimal text: "-10", "0", "7" (no plus sign, no padding).
std::string TekstLiczby(int v);

// "y = 2x + 3", "y = -x - 5", "y = 2x " (a ≠ 0, b = 0), "y = -3" (a = 0) …
std::string PrzepisFunkcjiLiniowej(int a, int b);

// "y = 2x^ + 3x + 4", "y = -x^ - x - 1", "y = x " (a = 0, b = 1, c = 0) …
std::string PrzepisFunkcjiKwadratowej(int a, int b, int c);

// The formula as it reads aloud or as plain text: the square written "x²" instead of "x^",
// the trailing space dropped: "y = 2x^ + 3x + 4" → "y = 2x² + 3x + 4", "y = 2x " → "y = 2x".
std::string PrzepisDoOdczytu(const std::string& przepis);

} // namespace orvanta
