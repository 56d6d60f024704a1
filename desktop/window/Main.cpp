/*
 * Builds the main window from a layout description and connects its fields to the controls made
 * from it. The constructor fixes the scale, loads the controls, binds them by name, and only then
 * creates the view and the model and runs the creation handler. That order matters, because each
 * stage uses what the previous ones have set up.
 */
#include "Main.h"

#include <QGuiApplication>
#include <QScreen>

#include "FormulaExponent.h"
#include "MainHandlers.h"
#include "WidokOknaQt.h"

namespace orvanta {

// The constructor does not set this pointer; it stays null until it is assigned.
TfrmOrvanta* frmOrvanta = nullptr;

namespace {

int ZeroHeightOnThisDisplay() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The vertical density is used because a height is measured; without a screen, 96 dpi stands
    // in.
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    return MeasuredZeroHeight(CzcionkaOkna(), dpi);
}

} // namespace

// A positive measuredZeroHeight is used as given, so a caller can fix the scale independently of
// the display; zero or less means measuring it here.
TfrmOrvanta::TfrmOrvanta(int measuredZeroHeight) {
    TLayoutLoader layout(*this,
                         measuredZeroHeight > 0 ? measuredZeroHeight : ZeroHeightOnThisDisplay());
    setObjectName(QStringLiteral("frmOrvanta"));
    SetFont(layout.Scale(CzcionkaOkna()));
    SetCaption(QString::fromUtf8(NapisOkna));
    SetClientSize(layout.Scale(SzerokoscOkna), layout.Scale(WysokoscOkna));
    layout.Load(UkladOkna(), ObslugaOkna());
    // Must follow Load, which creates the controls, and precede the lines below, which dereference
    // the bound fields.
    Bind(layout);
    UmiescWykladnik(*lblWzorFunkcjiKwadratowej, *lblKwadrat);
    pctOrvanta->SetActivePage(tshFunkcjaLiniowa);
    widok_ = std::make_unique<TWidokOknaQt>(*this);
    // The model is given the view by reference, so widok_ has to exist first.
    model_ = std::make_unique<ModelOkna>(*widok_);
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    // Dispatched last, so that FormCreate finds the controls, the view and the model in place.
    Dispatch(OnCreate, this);
}

// Defaulted here, where WidokOknaQt.h supplies the complete type needed to delete widok_.
TfrmOrvanta::~TfrmOrvanta() = default;

void TfrmOrvanta::Bind(const TLayoutLoader& layout) {
// The field's own name is the lookup key and its pointer type gives the control type:
// ORVANTA_BIND(lblKwadrat) becomes lblKwadrat = layout.Get<TLabel>("lblKwadrat"). Renaming a field
// therefore also means renaming the control in the layout, which the compiler cannot check.
#define ORVANTA_BIND(member) member = layout.Get<std::remove_pointer_t<decltype(member)>>(#member)
    ORVANTA_BIND(pctOrvanta);
    ORVANTA_BIND(tshFunkcjaLiniowa);
    ORVANTA_BIND(tshFunkcjaKwadratowa);
    ORVANTA_BIND(gbxPostacFunkcjiLiniowej);
    ORVANTA_BIND(gbxPostacFunkcjiKwadratowej);
    ORVANTA_BIND(gbxSkalaWykresu);
    ORVANTA_BIND(gbxWspolczynnikiLiniowe);
    ORVANTA_BIND(gbxWspolczynnikiKwadratowe);
    ORVANTA_BIND(tbrRegulacjaWspLinA);
    ORVANTA_BIND(tbrRegulacjaWspLinB);
    ORVANTA_BIND(tbrRegulacjaWspKwA);
    ORVANTA_BIND(tbrRegulacjaWspKwB);
    ORVANTA_BIND(tbrRegulacjaWspKwC);
    ORVANTA_BIND(tbrRegulacjaSkaliWykresu);
    ORVANTA_BIND(imgWykresFunkcjiLiniowej);
    ORVANTA_BIND(imgWykresFunkcjiKwadratowej);
    ORVANTA_BIND(btnKoniecPracy);
    ORVANTA_BIND(lblKwadrat);
    ORVANTA_BIND(lblOpis1);
    ORVANTA_BIND(lblOpis2);
    ORVANTA_BIND(lblOpis3);
    ORVANTA_BIND(lblOpis4);
    ORVANTA_BIND(lblOpis5);
    ORVANTA_BIND(lblOpis6);
    ORVANTA_BIND(lblOpis7);
    ORVANTA_BIND(lblOpis8);
    ORVANTA_BIND(lblOpis9);
    ORVANTA_BIND(lblOpis10);
    ORVANTA_BIND(lblOpis11);
    ORVANTA_BIND(lblOpis12);
    ORVANTA_BIND(lblOpis13);
    ORVANTA_BIND(lblOpis14);
    ORVANTA_BIND(lblOpis15);
    ORVANTA_BIND(lblOpis16);
    ORVANTA_BIND(lblOpis17);
    ORVANTA_BIND(lblOpis18);
    ORVANTA_BIND(lblOpis19);
    ORVANTA_BIND(lblOpis20);
    ORVANTA_BIND(lblOpis21);
    ORVANTA_BIND(lblOpis22);
    ORVANTA_BIND(lblOpis23);
    ORVANTA_BIND(lblOpis24);
    ORVANTA_BIND(lblOpis25);
    ORVANTA_BIND(lblOpis26);
    ORVANTA_BIND(lblOpisWspLinA);
    ORVANTA_BIND(lblOpisWspLinB);
    ORVANTA_BIND(lblOpisWspKwA);
    ORVANTA_BIND(lblOpisWspKwB);
    ORVANTA_BIND(lblOpisWspKwC);
    ORVANTA_BIND(lblPrzepisFunkcjiLiniowej);
    ORVANTA_BIND(lblPrzepisFunkcjiKwadratowej);
    ORVANTA_BIND(lblWartoscWspLinA);
    ORVANTA_BIND(lblWartoscWspLinB);
    ORVANTA_BIND(lblWartoscWspKwA);
    ORVANTA_BIND(lblWartoscWspKwB);
    ORVANTA_BIND(lblWartoscWspKwC);
    ORVANTA_BIND(lblWzorFunkcjiLiniowej);
    ORVANTA_BIND(lblWzorFunkcjiKwadratowej);
    ORVANTA_BIND(tshStronaAutora);
    ORVANTA_BIND(imgZelwo);
    ORVANTA_BIND(pnlZelwo);
    ORVANTA_BIND(lblZelwo);
    ORVANTA_BIND(Label1);
    ORVANTA_BIND(Label2);
    ORVANTA_BIND(Label3);
    ORVANTA_BIND(Label4);
#undef ORVANTA_BIND
}

} // namespace orvanta
