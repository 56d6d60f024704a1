#include "FormulaExponent.h"

#include <QFontMetrics>

#include "StdCtrls.h"

namespace orvanta {

void UmiescWykladnik(const TLabel& wzor, TLabel& wykladnik) {
    const QString& text = wzor.Caption();
    const qsizetype x = text.indexOf(QLatin1Char('x'));
    if (x < 0) {
        return;
    }
    // The formula label is left-aligned from its own left edge: "y = ax" ends at that
    // edge plus the advance of the text up to and including the "x".
    const int advance = QFontMetrics(wzor.font()).horizontalAdvance(text.left(x + 1));
    wykladnik.move(wzor.x() + advance, wykladnik.y());
}

} // namespace orvanta
