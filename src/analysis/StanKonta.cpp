/*
 * Words the figures of one account for display. Balance, time left and days left need a reading
 * that worked and otherwise give the BrakDanych text. The reading's time depends only on its date,
 * and the end of the free calls on the days left and a setting, so neither looks at the reading's
 * status.
 */
#include "analysis/StanKonta.h"

#include "analysis/CzasTekst.h"
#include "model/Liczebnik.h"
#include "model/ini/Liczby.h"

#include <QCoreApplication>

QString BrakDanych() { return QCoreApplication::translate("StanKonta", "b/d"); }

QString TekstSalda(const TKontoSts &sts)
{
    return sts.CzytSts == csOdczytano ? QStringLiteral("€ ") + TekstKwoty(sts.ileKasyLeft) : BrakDanych();
}

QString TekstZostalo(const TKontoSts &sts, const TKonf &konf)
{
    return sts.CzytSts == csOdczytano ? TekstCzasu(sts.ileSecLeft, false, false, 1, konf) : BrakDanych();
}

QString TekstStanuZ(const TKontoSts &sts)
{
    return QCoreApplication::translate("StanKonta", "Stan z: ")
           + (sts.DataOdczytu == 0 ? QCoreApplication::translate("StanKonta", "b/d (nie czytano)")
                                   : FormatujDataCzas(FormatDataCzas.toString(), sts.DataOdczytu));
}

QString TekstDni(const TKontoSts &sts)
{
    if (sts.CzytSts != csOdczytano)
        return BrakDanych();
    const int n = sts.ileDaysLeft;
    // The Polish wording passed last uses the singular for 1 only: "1 dzień", but "0 dni" and "2
    // dni".
    return Liczebnik("StanKonta", QT_TRANSLATE_N_NOOP("StanKonta", "%n dni"), n,
                     QString::number(n) + (n == 1 ? QStringLiteral(" dzień") : QStringLiteral(" dni")));
}

QString TekstKoncaDarmowych(const TKontoSts &sts, const TKonf &konf)
{
    if (sts.ileDaysLeft <= 0 || !konf.PokDateKon)
        return {};
    return QCoreApplication::translate("StanKonta", " (do ")
           + FormatujDataCzas(FormatData.toString(), KoniecDarmowych(sts)) + QStringLiteral(")");
}
