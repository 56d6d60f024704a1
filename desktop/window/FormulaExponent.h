#pragma once
// The exponent of the quadratic page's general formula: the "2" of its own label stands
// raised just after the "ax" of the formula label, so that the two read y = ax² + bx + c.
// The formula's font is a substitute whose widths differ from the ones the layout was
// drawn for, so the exponent's column is measured, not taken from the layout.

namespace orvanta {

class TLabel;

// Moves `wykladnik` to the column (in its parent's pixels) where the text of `wzor` ends
// after its first "x", measured in the formula's font; the exponent keeps its top. Both
// labels share a parent. A formula without an "x" leaves the exponent where it is.
void UmiescWykladnik(const TLabel& wzor, TLabel& wykladnik);

} // namespace orvanta
