#include "StanKonta.h"

#include "CzasTekst.h"
#include "Liczby.h"

bool OstrzezenieKasa(const TKontoSts &sts, const TKonf &konf)
{
    return konf.OstrzMinEuro && sts.CzytSts == csOdczytano && sts.ileKasyLeft <= konf.OstrzMinEuroWart;
}

bool OstrzezenieDni(const TKontoSts &sts, const TKonf &konf)
{
    return konf.OstrzMinDni && sts.CzytSts == csOdczytano && sts.ileDaysLeft <= konf.OstrzMinDniWart;
}

QString TekstSalda(const TKontoSts &sts)
{
    return sts.CzytSts == csOdczytano ? QStringLiteral("€ ") + TekstKwoty(sts.ileKasyLeft) : BrakDanych;
}

QString TekstZostalo(const TKontoSts &sts, const TKonf &konf)
{
    return sts.CzytSts == csOdczytano ? TekstCzasu(sts.ileSecLeft, false, false, 1, konf) : BrakDanych;
}
