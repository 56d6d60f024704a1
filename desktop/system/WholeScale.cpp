#include "WholeScale.h"

#include <QGuiApplication>
#include <QtGlobal>
#include <cmath>

#include "layout/SkalaCalkowita.h"

namespace orvanta {

std::optional<QByteArray> WholeScaleFactor(const QByteArray& value) {
    bool ok = false;
    const double factor = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(factor) || factor <= 0.0 || factor > 1000.0) {
        return std::nullopt;
    }
    // As the toolkit's own rounding: halves away from zero, so 1.5 → 2 and 2.5 → 3.
    const double whole = SkalaCalkowita(factor);
    if (whole == factor) {
        return std::nullopt;
    }
    return QByteArray::number(static_cast<int>(whole));
}

void UseWholeNumberScale() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // By default the toolkit reports the rounding's remainder as a changed logical
    // density (72 dpi at a desktop scale of 1.5), and the layout, which follows the
    // density, would shrink to 9/13 of its size. Whoever sets the variable decides.
    if (!qEnvironmentVariableIsSet("QT_DPI_ADJUSTMENT_POLICY")) {
        qputenv("QT_DPI_ADJUSTMENT_POLICY", "DontAdjustDpi");
    }
    // The toolkit multiplies the rounded desktop factor by this one as it is.
    if (const auto whole = WholeScaleFactor(qgetenv("QT_SCALE_FACTOR"))) {
        qputenv("QT_SCALE_FACTOR", *whole);
    }
}

} // namespace orvanta
