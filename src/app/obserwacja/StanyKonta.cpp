/*
 * Condenses account results into four flags each, one entry per account in input order, so an
 * index fits both lists. Unread accounts cannot raise Minuty, which needs a successful reading.
 */
#include "app/obserwacja/StanyKonta.h"

#include "analysis/StanKonta.h"

TStanyKonta StanyKonta(const TKontoSts &sts, const TKonf &konf)
{
    TStanyKonta s;
    s.Blad = sts.CzytSts == csBlad;
    s.Kasa = OstrzezenieKasa(sts, konf);
    s.Dni = OstrzezenieDni(sts, konf);
    s.Minuty = sts.CzytSts == csOdczytano && sts.ileSecLeft <= 0 && sts.ileDaysLeft > 0;
    return s;
}

QVector<TStanyKonta> StanyKont(const TKontaSts &sts, const TKonf &konf)
{
    QVector<TStanyKonta> stany;
    stany.reserve(sts.size());
    for (const TKontoSts &s : sts)
        stany << StanyKonta(s, konf);
    return stany;
}
