#pragma once
// Tables of event sequences for the window's model: each sequence starts from a new
// window, as the layout leaves it, and must give exactly its list of calls (RecordingView.h).

#include <QTest>
#include <functional>
#include <vector>

#include "RecordingView.h"
#include "form/ModelOkna.h"

namespace orvanta {

struct Sequence {
    const char* name;
    std::function<void(ModelOkna&)> events;
    QStringList expected;
};

// Each sequence starts from a new window, as the layout leaves it.
inline void RunAll(const std::vector<Sequence>& table) {
    for (const Sequence& s : table) {
        RecordingView view;
        ModelOkna model(view);
        s.events(model);
        const QStringList got = view.Take();
        QVERIFY2(got == s.expected, qPrintable(QStringLiteral("%1:\n  got      %2\n  expected %3")
                                                   .arg(s.name, got.join(QStringLiteral(" | ")),
                                                        s.expected.join(QStringLiteral(" | ")))));
    }
}

inline const auto Ruch = Powiadomienie::Ruch;
inline const auto Koniec = Powiadomienie::KoniecAkcji;

} // namespace orvanta
