/*
 * Builds test accounts with encoded credentials and fills a TDaneKont with seven of them, then
 * gives each a stored result for a different state. Reading times are offsets from teraz, so their
 * age at drawing stays the same whenever the pictures are made.
 */
#include "support/KontaPrzykladowe.h"

#include "support/RekordyTestowe.h"

TKonto KontoTestowe(const QString &nazwa, const QString &domena, bool wybrane)
{
    TKonto k;
    k.Nazwa = nazwa;
    k.login = KodujTekst(QStringLiteral("jan"));
    k.pass = KodujTekst(QStringLiteral("tajne"));
    k.Betamax = domena;
    k.Wybrane = wybrane;
    return k;
}

namespace {

TKonto Konto(const QString &nazwa, bool wybrane = true)
{
    return KontoTestowe(nazwa, QStringLiteral("voipdiscount.com"), wybrane);
}

TKontoSts Przyklad(TDateTime kiedy, std::int32_t grosze, std::int32_t dni)
{
    // The last argument is 14400 + 720 + 30 = 15150 seconds.
    TKontoSts s = Odczytane(kiedy, grosze, dni, 4 * 3600 + 12 * 60 + 30);
    s.SekNaDzien = {0, 600, 1230, 0, 3600, 59, 7200};
    return s;
}

} // namespace

void WypelnijPrzykladowe(TDaneKont &dane, TDateTime teraz)
{
    // The order must match TPrzyklad, whose values index the results below.
    dane.UstawKonta({
        Konto(QStringLiteral("Dom (nie czytane)")),
        Konto(QStringLiteral("Praca")),
        Konto(QStringLiteral("Babcia"), false),
        Konto(QStringLiteral("Zagranica")),
        Konto(QStringLiteral("Firma")),
        Konto(QStringLiteral("Rezerwa")),
        Konto(QStringLiteral("Stare konto")),
    });
    dane.Sts(pNieczytane) = TKontoSts{};
    dane.Sts(pOdczytane) = Przyklad(teraz - 0.02, 1234, 95);
    dane.Sts(pStare) = Przyklad(teraz - 3.5, 5678, 40);
    TKontoSts blad;
    blad.DataOdczytu = teraz - 0.01;
    blad.CzytSts = csBlad;
    blad.BladTxt = QStringLiteral("Nieprawidłowa nazwa użytkownika lub hasło. Sprawdź dane konta "
                                  "w oknie Konta.");
    dane.Sts(pBlad) = blad;
    TKontoSts czytane;
    czytane.DataOdczytu = teraz;
    czytane.CzytSts = csCzytanie;
    dane.Sts(pCzytanie) = czytane;
    dane.Sts(pOstrzezenia) = Przyklad(teraz - 0.1, 80, 3);
    dane.Sts(pJedenDzien) = Przyklad(teraz - 0.2, 100, 1);
    // Against these limits pOstrzezenia, with 80 and 3, is below both; pJedenDzien, with 100 and
    // 1, equals the first and is below the second. The other readings lie above both.
    dane.Konf().OstrzMinEuro = true;
    dane.Konf().OstrzMinEuroWart = 100;
    dane.Konf().OstrzMinDni = true;
    dane.Konf().OstrzMinDniWart = 10;
}
