#include "OpisWykresuDlaCzytnika.h"

#include "Accessibility.h"
#include "Main.h"
#include "frame/Skala.h"
#include "texts/OpisWykresuMowiony.h"
#include "texts/PrzepisFunkcji.h"

namespace orvanta {
namespace {

QString PrzepisMowionyQt(const QString& przepis) {
    return QString::fromStdString(PrzepisMowiony(przepis.toStdString()));
}

// "y = ax + bx + c" with the raised "2" of lblKwadrat after its "ax".
QString WzorOgolnyMowiony(const QString& wzor) {
    QString text = wzor;
    return PrzepisMowionyQt(text.replace(QStringLiteral("ax "), QStringLiteral("ax\u00B2 ")));
}

QString BezTekstu(const QString&) {
    return {};
}

int ZakresWykresu(const TfrmOrvanta& okno) {
    return ZakresOsi.at(static_cast<std::size_t>(okno.tbrRegulacjaSkaliWykresu->Position()));
}

} // namespace

QString PrzepisLiniowyMowiony(const TfrmOrvanta& okno) {
    return QString::fromStdString(PrzepisMowiony(PrzepisFunkcjiLiniowej(
        okno.tbrRegulacjaWspLinA->Position(), okno.tbrRegulacjaWspLinB->Position())));
}

QString PrzepisKwadratowyMowiony(const TfrmOrvanta& okno) {
    return QString::fromStdString(PrzepisMowiony(PrzepisFunkcjiKwadratowej(
        okno.tbrRegulacjaWspKwA->Position(), okno.tbrRegulacjaWspKwB->Position(),
        okno.tbrRegulacjaWspKwC->Position())));
}

QString OpisLiniowyMowiony(const TfrmOrvanta& okno) {
    return QString::fromStdString(OpisFunkcjiLiniowejMowiony(okno.tbrRegulacjaWspLinA->Position(),
                                                             okno.tbrRegulacjaWspLinB->Position(),
                                                             ZakresWykresu(okno)));
}

QString OpisKwadratowyMowiony(const TfrmOrvanta& okno) {
    return QString::fromStdString(OpisFunkcjiKwadratowejMowiony(
        okno.tbrRegulacjaWspKwA->Position(), okno.tbrRegulacjaWspKwB->Position(),
        okno.tbrRegulacjaWspKwC->Position(), ZakresWykresu(okno)));
}

void PokazOpisWykresuLiniowego(TfrmOrvanta& okno) {
    okno.lblPrzepisFunkcjiLiniowej->SpokenCaption = &PrzepisMowionyQt;
    okno.lblWzorFunkcjiLiniowej->SpokenCaption = &PrzepisMowionyQt;
    DescribeImage(okno.imgWykresFunkcjiLiniowej, [&okno] {
        const int a = okno.tbrRegulacjaWspLinA->Position();
        const int b = okno.tbrRegulacjaWspLinB->Position();
        return TAccessibleText{
            QString::fromStdString(NazwaWykresuMowiona(PrzepisFunkcjiLiniowej(a, b))),
            OpisLiniowyMowiony(okno)};
    });
}

void PokazOpisWykresuKwadratowego(TfrmOrvanta& okno) {
    okno.lblPrzepisFunkcjiKwadratowej->SpokenCaption = &PrzepisMowionyQt;
    // The general formula shows its square as a separate raised "2"; read aloud, the
    // square belongs in the formula and the raised digit says nothing on its own.
    okno.lblWzorFunkcjiKwadratowej->SpokenCaption = &WzorOgolnyMowiony;
    okno.lblKwadrat->SpokenCaption = &BezTekstu;
    DescribeImage(okno.imgWykresFunkcjiKwadratowej, [&okno] {
        const int a = okno.tbrRegulacjaWspKwA->Position();
        const int b = okno.tbrRegulacjaWspKwB->Position();
        const int c = okno.tbrRegulacjaWspKwC->Position();
        return TAccessibleText{
            QString::fromStdString(NazwaWykresuMowiona(PrzepisFunkcjiKwadratowej(a, b, c))),
            OpisKwadratowyMowiony(okno)};
    });
}

} // namespace orvanta
