/*
 * Turns a successful reading's call list into archive rows, the time written as text that sorts in
 * order of time.
 */
#include "history/Rozmowa.h"

QVector<TRozmowa> RozmowyOdczytu(const QString &konto, const TKontoSts &sts)
{
    QVector<TRozmowa> wynik;
    if (sts.CzytSts != csOdczytano)
        return wynik;
    wynik.reserve(sts.Pol.size());
    for (const TPolaczenie &p : sts.Pol)
        wynik.append(
            {konto, DataCzasDoQt(p.Data).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), p.Numer, p.CzasTrw, p.Koszt});
    return wynik;
}
