#include "StanKonta.h"

#include "CzasTekst.h"
#include "Liczby.h"

QString TekstSalda(const TKontoSts &sts)
{
    return sts.CzytSts == csOdczytano ? QStringLiteral("€ ") + TekstKwoty(sts.ileKasyLeft) : BrakDanych;
}

QString TekstZostalo(const TKontoSts &sts, const TKonf &konf)
{
    return sts.CzytSts == csOdczytano ? TekstCzasu(sts.ileSecLeft, false, false, 1, konf) : BrakDanych;
}

QString TekstStanuZ(const TKontoSts &sts)
{
    return QStringLiteral("Stan z: ")
        + (sts.DataOdczytu == 0 ? QStringLiteral("b/d (nie czytano)")
                                : FormatujDataCzas(FormatDataCzas.toString(), sts.DataOdczytu));
}

QString TekstDni(const TKontoSts &sts)
{
    if (sts.CzytSts != csOdczytano)
        return BrakDanych;
    return QString::number(sts.ileDaysLeft) + (sts.ileDaysLeft == 1 ? QStringLiteral(" dzień") : QStringLiteral(" dni"));
}

QString TekstKoncaDarmowych(const TKontoSts &sts, const TKonf &konf)
{
    if (sts.ileDaysLeft <= 0 || !konf.PokDateKon)
        return {};
    return QStringLiteral(" (do ") + FormatujDataCzas(FormatData.toString(), KoniecDarmowych(sts)) + QStringLiteral(")");
}
