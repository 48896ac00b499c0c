#include "RaportKonta.h"

#include "Ostrzezenia.h"

#include <algorithm>

QVector<TOstrzezenie> OstrzezeniaKonta(const TKontoSts &sts, const TKonf &konf, TDateTime teraz)
{
    QVector<TOstrzezenie> wynik;
    if (OstrzezenieKasa(sts, konf))
        wynik << TOstrzezenie::NiskiStan;
    if (OstrzezenieDni(sts, konf))
        wynik << TOstrzezenie::MaloDni;
    if (StanNieaktualny(sts, teraz))
        wynik << TOstrzezenie::Nieaktualne;
    return wynik;
}

int KodKont(const TWynikSprawdzenia &wynik, const QVector<qsizetype> &zakres)
{
    int kod = 0;
    for (const qsizetype i : zakres) {
        const TKontoSts &sts = wynik.Dane.FKontaSts[i];
        if (sts.CzytSts == csBlad)
            kod = 2;
        else if (!OstrzezeniaKonta(sts, wynik.Dane.FKonf, wynik.Teraz).isEmpty())
            kod = std::max(kod, 1);
    }
    return kod;
}
