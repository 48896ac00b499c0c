/*
 * Checks the keyring wrapper and the password moves when the session bus has no keyring service to
 * answer. Calls must report the service as unavailable, and a failed move must leave the account
 * file and the logins that depend on it as they were.
 */
#include "model/Bezpieczenstwo.h"
#include "model/DaneKont.h"
#include "model/Hasla.h"
#include "model/ini/Ini.h"
#include "provider/PortfelSystemowy.h"
#include "support/SluzbaSekretow.h"

#include "support/Katalog.h"

#include <QtTest>

// A session bus with no Secret Service on it.
class TestPortfelBrak : public QObject {
    Q_OBJECT

    std::unique_ptr<TSluzbaSekretow> FSluzba;
    TPortfelSystemowy FPortfel;

private slots:
    void initTestCase()
    {
        FSluzba = std::make_unique<TSluzbaSekretow>(false);
        QVERIFY2(FSluzba->Gotowa(), qPrintable(FSluzba->Blad()));
    }
    void cleanupTestCase() { FSluzba.reset(); }

    void nieOdpowiada()
    {
        QString haslo;
        QCOMPARE(FPortfel.Czytaj(QStringLiteral("a.pl/jan"), haslo).Stan, TStanPortfela::Niedostepny);
        // A failed write also has to carry an error text, not just a state.
        const TOdpowiedzPortfela zapis = FPortfel.Zapisz(QStringLiteral("a.pl/jan"), QStringLiteral("x"));
        QCOMPARE(zapis.Stan, TStanPortfela::Niedostepny);
        QVERIFY(!zapis.Blad.isEmpty());
        QVERIFY(!PortfelOdpowiada(FPortfel));
    }

    // A new data directory starts with the setting off; passwords stay in the file.
    void hasloZostajeWPliku()
    {
        TKatalogTestu kat;
        TDaneKont dane;
        dane.UstawPortfel(&FPortfel);
        // Reads the settings from an empty ini with the unreachable keyring at hand, which must
        // not turn the setting on.
        CzytajBezpieczenstwo(TIniPlik::ZBajtow({}), dane.Konf(), &FPortfel);
        QVERIFY(!dane.Konf().Portfel);

        // Forces the setting on, so that the move below is really tried and fails.
        dane.Konf().Portfel = true;
        dane.UstawKonta({TKonto{"A", KodujTekst("jan"), KodujTekst("tajne"), "a.pl", true},
                         TKonto{"B", KodujTekst("ola"), "", "b.pl", true}});
        dane.ZapiszKonta();
        // A byte-for-byte copy from before the move: a failed move may not change the file at all.
        const QByteArray przed = kat.Czytaj(QStringLiteral("Konta.kes"));
        QVERIFY(!HaslaDoPortfela(dane).Calosc);
        QCOMPARE(kat.Czytaj(QStringLiteral("Konta.kes")), przed);
        QCOMPARE(*HasloLogowania(dane, dane.Konto(0)), QStringLiteral("tajne"));
        // The second account has no password in its record and none can be fetched, so the result
        // is empty, not an empty password.
        QVERIFY(!HasloLogowania(dane, dane.Konto(1)));
    }
};

QTEST_GUILESS_MAIN(TestPortfelBrak)
#include "tst_portfel_brak.moc"
