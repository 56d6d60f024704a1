#pragma once
// The layout loader: builds a window's controls from a declarative table (the core's
// layout rows, layout/UkladOkna.h), one row per control in creation order, as the window
// is created, and binds the window's handlers to them by name. Ranges are assigned before
// positions and no handler runs while the table loads; handlers are bound last.
//
// Layout metrics: the table is in pixels at 96 dpi for a window font whose "0" is 13
// pixels high. The window font is first scaled by the display's density; if "0" then
// measures another height, every position, size and font height (and the client size) is
// scaled by measured / 13.

#include <QHash>
#include <QList>
#include <QString>
#include <span>
#include <stdexcept>
#include <string>

#include "Control.h"
#include "QtGraphics.h"
#include "StdCtrls.h"

#include "layout/UkladOkna.h"

namespace orvanta {

class TForm;

// A handler method of the window, bound by the table.
using TMethod = void (TForm::*)(TObject* Sender);
template <class F> TMethod Handler(void (F::*method)(TObject*)) {
    return static_cast<TMethod>(method);
}

// A handler of the window bound to the control of that name in the layout.
struct THandlerBinding {
    const char* Name = "";
    TMethod OnChange = nullptr;
    TMethod OnClick = nullptr;
};

// The height of "0" in the window font after scaling it for the display density.
int MeasuredZeroHeight(const TFontSpec& windowFont, double dpi);

class TLayoutLoader {
public:
    static constexpr int DesignZeroHeight = 13;

    TLayoutLoader(TForm& form, int measuredZeroHeight);

    int Scale(int v) const; // v · measured / 13, rounded
    TFontSpec Scale(TFontSpec font) const;

    void Load(std::span<const TLayoutRow> rows, std::span<const THandlerBinding> handlers);

    template <class T> T* Get(const char* name) const {
        auto* control = dynamic_cast<T*>(controls_.value(QString::fromUtf8(name)));
        if (control == nullptr) {
            throw std::logic_error(std::string("layout has no control ") + name);
        }
        return control;
    }

private:
    void Create(const TLayoutRow& row);
    void Bind(const TLayoutRow& row);
    void Bind(const THandlerBinding& handler);
    QWidget* ParentOf(const TLayoutRow& row) const;
    void ApplyTabOrder();

    TForm& form_;
    int measured_;
    QHash<QString, QWidget*> controls_;
    QHash<QWidget*, int> tabOrder_;
    QList<QWidget*> order_; // creation order
};

} // namespace orvanta
