/*
 * Sums up the selected accounts for the tray, as one icon and as a tooltip with a line per
 * account. Both go through NaWybranych, so they cover the same accounts in the same order.
 */
#include "app/obserwacja/StanZasobnika.h"

#include "analysis/StanKonta.h"
#include "app/obserwacja/StanyKonta.h"

#include <QCoreApplication>

namespace {

template <typename F> void NaWybranych(const TKonta &konta, const TKontaSts &sts, F &&f)
{
    // Stands in for an account that has no status record yet, so the account is still counted and
    // listed.
    static const TKontoSts pusty;
    for (qsizetype i = 0; i < konta.size(); ++i)
        if (konta[i].Wybrane)
            f(konta[i], i < sts.size() ? sts[i] : pusty);
}

} // namespace

TIkonaZasobnika IkonaZasobnika(const TKonta &konta, const TKontaSts &sts, const TKonf &konf)
{
    TIkonaZasobnika ikona = izDobrze;
    // The worst state wins in whatever order the accounts come: an error overwrites anything,
    // while a warning replaces only izDobrze and so cannot hide an earlier error.
    NaWybranych(konta, sts, [&](const TKonto &, const TKontoSts &s) {
        const TStanyKonta stany = StanyKonta(s, konf);
        if (stany.Blad)
            ikona = izBlad;
        else if (Uwaga(stany) && ikona == izDobrze)
            ikona = izOstrzezenie;
    });
    return ikona;
}

QString PodpowiedzZasobnika(const TKonta &konta, const TKontaSts &sts, const TKonf &konf,
                            const std::function<QString(const TKonto &)> &prognoza)
{
    QStringList linie;
    NaWybranych(konta, sts, [&](const TKonto &k, const TKontoSts &s) {
        QString linia = NazwaKonta(k) + QStringLiteral(": ")
                        + (s.CzytSts == csBlad ? QCoreApplication::translate("OknoCzytania", "Błąd")
                                               : TekstSalda(s) + QStringLiteral("; ") + TekstZostalo(s, konf));
        // The forecast is optional twice over: an unset function or an empty answer adds nothing,
        // not even the separator.
        if (const QString p = prognoza ? prognoza(k) : QString(); !p.isEmpty())
            linia += QStringLiteral("; ") + p;
        linie << linia;
    });
    return linie.isEmpty() ? QStringLiteral("Kestrova") : linie.join(u'\n');
}
