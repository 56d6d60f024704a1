#pragma once
// The layout loader: builds a window's controls from a declarative table, one row per
// control in creation order, as the window is created. Ranges are assigned before
// positions and no handler runs while the table loads; handlers are bound last.
//
// Layout metrics: the table is in pixels at 96 dpi for a window font whose "0" is 13
// pixels high. The window font is first scaled by the display's density; if "0" then
// measures another height, every position, size and font height (and the client size) is
// scaled by measured / 13.

#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/Control.h"
#include "platform/Graphics.h"
#include "platform/StdCtrls.h"

namespace orvanta {

class TForm;

// A handler method of the window, bound by the table.
using TMethod = void (TForm::*)(TObject* Sender);
template <class F> TMethod Handler(void (F::*method)(TObject*)) {
    return static_cast<TMethod>(method);
}

enum class TKind { PageControl, TabSheet, GroupBox, TrackBar, Image, Button, Label, Panel };

// One control of a layout. Unset optionals keep the component's defaults.
struct TLayoutRow {
    const char* Name = "";
    TKind Kind = TKind::Label;
    const char* Parent = nullptr; // nullptr: the window itself
    int Left = 0, Top = 0, Width = 0, Height = 0;
    const char* Caption = nullptr;                // UTF-8
    std::optional<TFontSpec> Font = std::nullopt; // unset: the parent's font (ParentFont)
    std::optional<bool> AutoSize = std::nullopt;
    TAlignment Alignment = TAlignment::LeftJustify;
    bool Transparent = false;
    int TabOrder = -1;
    const char* Hint = nullptr;
    std::optional<bool> ShowHint = std::nullopt;
    std::optional<bool> ParentShowHint = std::nullopt;
    std::optional<int> Min = std::nullopt, Max = std::nullopt, Position = std::nullopt;
    const char* Picture = nullptr;      // images: a picture resource
    const char* FocusControl = nullptr; // labels: the control this label names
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

    void Load(std::span<const TLayoutRow> rows);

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
    QWidget* ParentOf(const TLayoutRow& row) const;
    void ApplyTabOrder();

    TForm& form_;
    int measured_;
    QHash<QString, QWidget*> controls_;
    QHash<QWidget*, int> tabOrder_;
    QList<QWidget*> order_; // creation order
};

} // namespace orvanta
