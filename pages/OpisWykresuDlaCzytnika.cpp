#include "pages/OpisWykresuDlaCzytnika.h"

#include "app/Main.h"
#include "core/frame/Skala.h"
#include "core/texts/OpisWykresu.h"
#include "core/texts/PrzepisFunkcji.h"
#include "platform/Accessibility.h"

namespace orvanta {
namespace {

QString PrzepisDoOdczytuQt(const QString& przepis) {
    return QString::fromStdString(PrzepisDoOdczytu(przepis.toStdString()));
}

// "y = ax + bx + c" with the raised "2" of lblKwadrat after its "ax".
QString WzorOgolnyDoOdczytu(const QString& wzor) {
    QString text = wzor;
    return text.replace(QStringLiteral("ax "), QStringLiteral("ax\u00B2 "));
}

QString BezTekstu(const QString&) {
    return {};
}

int ZakresWykresu(const TfrmOrvanta& okno) {
    return ZakresOsi.at(static_cast<std::size_t>(okno.tbrRegulacjaSkaliWykresu->Position()));
}

} // namespace

void PokazOpisWykresuLiniowego(TfrmOrvanta& okno) {
    okno.lblPrzepisFunkcjiLiniowej->SpokenCaption = &PrzepisDoOdczytuQt;
    DescribeImage(okno.imgWykresFunkcjiLiniowej, [&okno] {
        const int a = okno.tbrRegulacjaWspLinA->Position();
        const int b = okno.tbrRegulacjaWspLinB->Position();
        return TAccessibleText{
            QString::fromStdString(NazwaWykresu(PrzepisFunkcjiLiniowej(a, b))),
            QString::fromStdString(OpisFunkcjiLiniowej(a, b, ZakresWykresu(okno)))};
    });
}

void PokazOpisWykresuKwadratowego(TfrmOrvanta& okno) {
    okno.lblPrzepisFunkcjiKwadratowej->SpokenCaption = &PrzepisDoOdczytuQt;
    // The general formula shows its square as a separate raised "2"; read aloud, the
    // square belongs in the formula and the raised digit says nothing on its own.
    okno.lblWzorFunkcjiKwadratowej->SpokenCaption = &WzorOgolnyDoOdczytu;
    okno.lblKwadrat->SpokenCaption = &BezTekstu;
    DescribeImage(okno.imgWykresFunkcjiKwadratowej, [&okno] {
        const int a = okno.tbrRegulacjaWspKwA->Position();
        const int b = okno.tbrRegulacjaWspKwB->Position();
        const int c = okno.tbrRegulacjaWspKwC->Position();
        return TAccessibleText{
            QString::fromStdString(NazwaWykresu(PrzepisFunkcjiKwadratowej(a, b, c))),
            QString::fromStdString(OpisFunkcjiKwadratowej(a, b, c, ZakresWykresu(okno)))};
    });
}

} // namespace orvanta
