#pragma once
// The program's window: three pages (linear function, quadratic function, about), the
// close button and the graph-size slider. Every control is a member, created from the
// layout table. Its behaviour is the core's model of the window (form/ModelOkna.h): the
// handlers and routines forward to it, and WidokOknaQt.h carries out what it says.

#include "Application.h"
#include "Form.h"
#include "Image.h"
#include "Layout.h"
#include "PageControl.h"
#include "StdCtrls.h"
#include "TrackBar.h"
#include "numbers/ExtendedReal.h"

#include "form/ModelOkna.h"
#include "frame/Ramka.h"
#include "graph/StanWykresu.h"

#include <QPointer>
#include <memory>

namespace orvanta {

class TWidokOknaQt;
class DzwiekWykresu;

class TfrmOrvanta : public TForm {
public:
    // measuredZeroHeight: the window font's "0" height on this display; 0 measures it.
    explicit TfrmOrvanta(int measuredZeroHeight = 0);
    ~TfrmOrvanta() override;

    TPageControl* pctOrvanta = nullptr;
    TTabSheet* tshFunkcjaLiniowa = nullptr;
    TTabSheet* tshFunkcjaKwadratowa = nullptr;
    TGroupBox* gbxPostacFunkcjiLiniowej = nullptr;
    TGroupBox* gbxPostacFunkcjiKwadratowej = nullptr;
    TGroupBox* gbxSkalaWykresu = nullptr;
    TGroupBox* gbxWspolczynnikiLiniowe = nullptr;
    TGroupBox* gbxWspolczynnikiKwadratowe = nullptr;
    TTrackBar* tbrRegulacjaWspLinA = nullptr;
    TTrackBar* tbrRegulacjaWspLinB = nullptr;
    TTrackBar* tbrRegulacjaWspKwA = nullptr;
    TTrackBar* tbrRegulacjaWspKwB = nullptr;
    TTrackBar* tbrRegulacjaWspKwC = nullptr;
    TTrackBar* tbrRegulacjaSkaliWykresu = nullptr;
    TImage* imgWykresFunkcjiLiniowej = nullptr;
    TImage* imgWykresFunkcjiKwadratowej = nullptr;
    TButton* btnKoniecPracy = nullptr;
    TLabel* lblKwadrat = nullptr;
    TLabel* lblOpis1 = nullptr;
    TLabel* lblOpis2 = nullptr;
    TLabel* lblOpis3 = nullptr;
    TLabel* lblOpis4 = nullptr;
    TLabel* lblOpis5 = nullptr;
    TLabel* lblOpis6 = nullptr;
    TLabel* lblOpis7 = nullptr;
    TLabel* lblOpis8 = nullptr;
    TLabel* lblOpis9 = nullptr;
    TLabel* lblOpis10 = nullptr;
    TLabel* lblOpis11 = nullptr;
    TLabel* lblOpis12 = nullptr;
    TLabel* lblOpis13 = nullptr;
    TLabel* lblOpis14 = nullptr;
    TLabel* lblOpis15 = nullptr;
    TLabel* lblOpis16 = nullptr;
    TLabel* lblOpis17 = nullptr;
    TLabel* lblOpis18 = nullptr;
    TLabel* lblOpis19 = nullptr;
    TLabel* lblOpis20 = nullptr;
    TLabel* lblOpis21 = nullptr;
    TLabel* lblOpis22 = nullptr;
    TLabel* lblOpis23 = nullptr;
    TLabel* lblOpis24 = nullptr;
    TLabel* lblOpis25 = nullptr;
    TLabel* lblOpis26 = nullptr;
    TLabel* lblOpisWspLinA = nullptr;
    TLabel* lblOpisWspLinB = nullptr;
    TLabel* lblOpisWspKwA = nullptr;
    TLabel* lblOpisWspKwB = nullptr;
    TLabel* lblOpisWspKwC = nullptr;
    TLabel* lblPrzepisFunkcjiLiniowej = nullptr;
    TLabel* lblPrzepisFunkcjiKwadratowej = nullptr;
    TLabel* lblWartoscWspLinA = nullptr;
    TLabel* lblWartoscWspLinB = nullptr;
    TLabel* lblWartoscWspKwA = nullptr;
    TLabel* lblWartoscWspKwB = nullptr;
    TLabel* lblWartoscWspKwC = nullptr;
    TLabel* lblWzorFunkcjiLiniowej = nullptr;
    TLabel* lblWzorFunkcjiKwadratowej = nullptr;
    TTabSheet* tshStronaAutora = nullptr;
    TImage* imgZelwo = nullptr;
    TPanel* pnlZelwo = nullptr;
    TLabel* lblZelwo = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;

    void btnKoniecPracyClick(TObject* Sender);
    void tbrRegulacjaWspLinAChange(TObject* Sender);
    void tbrRegulacjaWspLinBChange(TObject* Sender);
    void tbrRegulacjaSkaliWykresuChange(TObject* Sender);
    void FormCreate(TObject* Sender);
    void tbrRegulacjaWspKwAChange(TObject* Sender);
    void tbrRegulacjaWspKwCChange(TObject* Sender);
    void tbrRegulacjaWspKwBChange(TObject* Sender);
    void pctOrvantaChange(TObject* Sender);

    void RysujUkladWspolrzednych(TImage* image);
    void RysujWykresFunkcjiLiniowej();
    void PokazPrzepisFunkcjiLiniowej();
    void RysujWykresFunkcjiKwadratowej();
    void PokazPrzepisFunkcjiKwadratowej();

    // The window's behaviour, told first the state the controls hold now (positions, the
    // page shown unless `zeStrona` is false, the focus): code may have assigned them.
    ModelOkna& Model(bool zeStrona = true);
    // The sound key's player, which the model's sound calls reach (none: no sound).
    void PodlaczDzwiek(DzwiekWykresu* dzwiek);
    // The slider of a handle of the model.
    TTrackBar* SuwakOkna(Suwak s) const;

private:
    friend class TWidokOknaQt;
    void Bind(const TLayoutLoader& layout);
    Strona StronaNaEkranie() const; // the page the page control shows
    // A slider's change notification, to the model.
    void PrzekazZmiane(Suwak s);
    // The window keys the model answers (F4, Shift+F4) and each slider's settle and F2.
    void PodlaczKlawisze();
    // The graph routines' drawing: `stan`'s frame and curve into `image`, then the graph's
    // words for the screen reader.
    void RysujWykresWObrazie(TImage* image, const StanWykresu& stan);

    std::unique_ptr<TWidokOknaQt> widok_;
    std::unique_ptr<ModelOkna> model_;
    QPointer<DzwiekWykresu> dzwiek_;
};

// The one window, created by the entry point.
extern TfrmOrvanta* frmOrvanta;

// The frame values: written by every RysujUkladWspolrzednych, read right after by the
// graph routine that called it.
extern Extended xMin, xMax, ekranLewy, ekranPrawy, ekranGorny, ekranDolny, ekranX0, ekranY0;

// The frame values as one value, and the mapping over the current ones.
Ramka<Extended> BiezacaRamka();
void UstawWartosciRamki(const Ramka<Extended>& f);
Extended EkranX(const Extended& x);
Extended EkranY(const Extended& y);

// The application icon (window, caption bar and taskbar): 32 × 32 pixels, 16 colours.
inline constexpr const char* IkonaAplikacji = ":/orvanta/MAINICON.png";

} // namespace orvanta
