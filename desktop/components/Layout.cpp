/*
 * Turns layout rows into widgets and wires the form's handler methods to them. Load works in a
 * fixed order: it creates the controls, chains them for the Tab key, links labels to the controls
 * they focus, and attaches handlers. These steps share controls_, which finds a widget by its row
 * name, and order_, which breaks ties in the tab order. A row with an unknown parent, or a handler
 * for an unknown name, ends the load with std::logic_error.
 */
#include "Layout.h"

#include <QFontMetrics>
#include <QTabBar>
#include <algorithm>
#include <cmath>

#include "Form.h"
#include "Image.h"
#include "PageControl.h"
#include "TrackBar.h"

namespace orvanta {

// A font Height of 16 at 144 dpi becomes 24 before measuring. The result is the font's ascent plus
// descent, not the outline of a digit.
int MeasuredZeroHeight(const TFontSpec& windowFont, double dpi) {
    TFontSpec scaled = windowFont;
    scaled.Height = static_cast<int>(std::lround(windowFont.Height * dpi / 96.0));
    return QFontMetrics(ToQFont(scaled)).height();
}

// A measurement of zero or less counts as 13, which leaves the table's numbers unscaled.
TLayoutLoader::TLayoutLoader(TForm& form, int measuredZeroHeight)
    : form_(form), measured_(measuredZeroHeight > 0 ? measuredZeroHeight : DesignZeroHeight) {}

int TLayoutLoader::Scale(int v) const {
    if (measured_ == DesignZeroHeight) {
        return v;
    }
    // Each value is rounded by itself: with measured_ at 16, a Left of 10 and a Width of 10 become
    // 12 each, while 20 becomes 25, so scaled edges can differ by a pixel.
    return static_cast<int>(std::lround(static_cast<double>(v) * measured_ / DesignZeroHeight));
}

TFontSpec TLayoutLoader::Scale(TFontSpec font) const {
    font.Height = Scale(font.Height);
    return font;
}

// A parent's row must come before those of its children, because only controls already created are
// found; a null Parent means the form itself.
QWidget* TLayoutLoader::ParentOf(const TLayoutRow& row) const {
    if (row.Parent == nullptr) {
        return &form_;
    }
    QWidget* parent = controls_.value(QString::fromUtf8(row.Parent));
    if (parent == nullptr) {
        throw std::logic_error(std::string("layout row ") + row.Name + " names an unknown parent");
    }
    return parent;
}

void TLayoutLoader::Create(const TLayoutRow& row) {
    QWidget* parent = ParentOf(row);
    const QString caption = row.Caption != nullptr ? QString::fromUtf8(row.Caption) : QString();
    QWidget* w = nullptr;
    TControl* control = nullptr;
    switch (row.Kind) {
    case TKind::PageControl: {
        auto* c = new TPageControl(parent);
        w = c;
        control = c;
        break;
    }
    case TKind::TabSheet: {
        auto* pages = dynamic_cast<TPageControl*>(parent);
        if (pages == nullptr) {
            throw std::logic_error(std::string("tab sheet ") + row.Name + " needs a page control");
        }
        // Made without a parent, since adding the page moves it into the page control's stack.
        // Caption is set first because AddPage reads it for the tab's text.
        auto* c = new TTabSheet();
        c->Caption = caption;
        pages->AddPage(c);
        w = c;
        control = c;
        break;
    }
    case TKind::GroupBox: {
        auto* c = new TGroupBox(parent);
        c->SetCaption(caption);
        w = c;
        control = c;
        break;
    }
    case TKind::TrackBar: {
        auto* c = new TTrackBar(parent);
        c->SetRange(row.Min.value_or(c->Min()), row.Max.value_or(c->Max()));
        c->SetPosition(row.Position.value_or(c->Position()));
        w = c;
        control = c;
        break;
    }
    case TKind::Image: {
        auto* c = new TImage(parent);
        c->AutoSize = row.AutoSize.value_or(false);
        w = c;
        control = c;
        break;
    }
    case TKind::Button: {
        auto* c = new TButton(parent);
        c->SetCaption(caption);
        w = c;
        control = c;
        break;
    }
    case TKind::Label: {
        auto* c = new TLabel(parent);
        c->AutoSize = row.AutoSize.value_or(true);
        c->Alignment = row.Alignment;
        c->Transparent = row.Transparent;
        c->SetCaption(caption);
        w = c;
        control = c;
        break;
    }
    case TKind::Panel: {
        auto* c = new TPanel(parent);
        w = c;
        control = c;
        break;
    }
    }
    w->setObjectName(QString::fromUtf8(row.Name));
    if (row.Font) {
        control->SetFont(Scale(*row.Font));
    }
    // The page control sizes its pages itself, so a tab sheet's row geometry is not used.
    if (row.Kind != TKind::TabSheet) {
        w->setGeometry(Scale(row.Left), Scale(row.Top), Scale(row.Width), Scale(row.Height));
    }
    if (auto* label = dynamic_cast<TLabel*>(w)) {
        label->AdjustBounds();
    }
    // Has to follow setGeometry: with AutoSize, loading resizes the control to the picture's
    // unscaled size, which replaces the row's width and height.
    if (auto* image = dynamic_cast<TImage*>(w); image != nullptr && row.Picture != nullptr) {
        image->LoadPicture(QString::fromUtf8(row.Picture));
    }
    if (row.Hint != nullptr) {
        control->Hint = QString::fromUtf8(row.Hint);
    }
    control->ShowHint = row.ShowHint.value_or(control->ShowHint);
    control->ParentShowHint = row.ParentShowHint.value_or(control->ParentShowHint);
    control->TabOrder = row.TabOrder;
    controls_.insert(w->objectName(), w);
    order_.append(w);
}

void TLayoutLoader::ApplyTabOrder() {
    // Depth first through the controls; siblings by TabOrder, then by creation order.
    QList<QWidget*> chain;
    // The lambda receives itself as an argument so that it can recurse; a parent enters the chain
    // before its children.
    auto visit = [&](auto&& self, QWidget* parent) -> void {
        QList<QWidget*> children;
        for (QWidget* w : order_) {
            QWidget* p = w->parentWidget();
            // A page's parent is the page control's internal stack.
            if (dynamic_cast<TTabSheet*>(w) != nullptr) {
                p = p != nullptr ? p->parentWidget() : nullptr;
            }
            if (p == parent) {
                children.append(w);
            }
        }
        // Negative orders go last: siblings created with 2, -1, 0, 0 come out as 0, 0, 2, -1, the
        // two zeros in creation order.
        auto key = [](QWidget* w) {
            const int t = TControl::Of(w)->TabOrder;
            return t < 0 ? INT_MAX : t;
        };
        std::stable_sort(children.begin(), children.end(),
                         [&](QWidget* a, QWidget* b) { return key(a) < key(b); });
        for (QWidget* w : children) {
            // The tab strip stands in for the page control, whose own frame takes no focus. A
            // control that is not windowed, such as an image, is left out, but its children are
            // still visited.
            if (auto* pages = dynamic_cast<TPageControl*>(w)) {
                chain.append(pages->tabBar());
            } else if (TControl::Of(w)->Windowed()) {
                chain.append(w);
            }
            self(self, w);
        }
    };
    visit(visit, &form_);
    // Windowed controls that are no tab stops (pages, group boxes, panels) get their place
    // in the chain too: one of them can hold the focus, and Tab and Shift+Tab go on from
    // there. The toolkit orders only widgets that accept some focus, so each takes a
    // focus policy for the moment of its move; Tab still skips it.
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QWidget* first = chain[i - 1];
        QWidget* second = chain[i];
        const Qt::FocusPolicy firstPolicy = first->focusPolicy();
        const Qt::FocusPolicy secondPolicy = second->focusPolicy();
        first->setFocusPolicy(firstPolicy == Qt::NoFocus ? Qt::ClickFocus : firstPolicy);
        second->setFocusPolicy(secondPolicy == Qt::NoFocus ? Qt::ClickFocus : secondPolicy);
        QWidget::setTabOrder(first, second);
        first->setFocusPolicy(firstPolicy);
        second->setFocusPolicy(secondPolicy);
    }
}

// Runs after the rows are all created, so a label may name a control that comes later in the
// table.
void TLayoutLoader::Bind(const TLayoutRow& row) {
    QWidget* w = controls_.value(QString::fromUtf8(row.Name));
    if (row.FocusControl != nullptr) {
        if (auto* label = dynamic_cast<TLabel*>(w)) {
            label->FocusControl = controls_.value(QString::fromUtf8(row.FocusControl));
        }
    }
}

void TLayoutLoader::Bind(const THandlerBinding& handler) {
    QWidget* w = controls_.value(QString::fromUtf8(handler.Name));
    if (w == nullptr) {
        throw std::logic_error(std::string("layout has no control ") + handler.Name);
    }
    auto bind = [this](TMethod m) -> TNotifyEvent {
        // The closure holds the form's address and not the loader's, so it outlasts the loader,
        // but the form must still exist whenever it is called.
        return [form = &form_, m](TObject* sender) { (form->*m)(sender); };
    };
    if (handler.OnChange != nullptr) {
        if (auto* slider = dynamic_cast<TTrackBar*>(w)) {
            slider->OnChange = bind(handler.OnChange);
        } else if (auto* pages = dynamic_cast<TPageControl*>(w)) {
            pages->OnChange = bind(handler.OnChange);
        }
    }
    if (handler.OnClick != nullptr) {
        if (auto* button = dynamic_cast<TButton*>(w)) {
            button->OnClick = bind(handler.OnClick);
        }
    }
}

void TLayoutLoader::Load(std::span<const TLayoutRow> rows,
                         std::span<const THandlerBinding> handlers) {
    for (const TLayoutRow& row : rows) {
        Create(row);
    }
    ApplyTabOrder();
    for (const TLayoutRow& row : rows) {
        Bind(row);
    }
    // Adding the first page to a page control already emits currentChanged, which leads to
    // OnChange; with handlers attached last, none is there to run.
    for (const THandlerBinding& handler : handlers) {
        Bind(handler);
    }
}

} // namespace orvanta
