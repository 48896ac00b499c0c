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
