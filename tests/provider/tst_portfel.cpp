/*
 * Runs the system keyring wrapper, and the functions that move account passwords between the
 * account file and the keyring, against a live Secret Service. The tests share one service and one
 * wrapper, so entries and the lock state carry over from test to test. First come plain write,
 * read and delete, then a full round trip of two accounts, and last the behaviour once the keyring
 * is locked.
 */
#include "model/DaneKont.h"
#include "model/Hasla.h"
#include "provider/PortfelSystemowy.h"
#include "support/SluzbaSekretow.h"

#include "support/Katalog.h"

#include <QtTest>

namespace {

// Login and password are stored encoded, as the account record expects them. The login is always
// "jan", so the keyring entry of an account is "<domain>/jan".
TKonto Konto(const QString &domena, const QString &haslo)
{
    return TKonto{domena, KodujTekst(QStringLiteral("jan")), KodujTekst(haslo), domena, true};
}

// Folds the answer into one string so that a single QCOMPARE tells three outcomes apart: the
// password, "<brak>" for a missing entry and "<błąd>" for any other failure.
QString Odczyt(IPortfel &portfel, const QString &klucz)
{
    QString haslo;
    const TOdpowiedzPortfela o = portfel.Czytaj(klucz, haslo);
    return Dobrze(o) ? haslo : o.Stan == TStanPortfela::Brak ? QStringLiteral("<brak>") : QStringLiteral("<błąd>");
}

} // namespace

// Against GNOME Keyring on a bus of the test's own. The last test locks the keyring.
class TestPortfel : public QObject {
    Q_OBJECT

    std::unique_ptr<TSluzbaSekretow> FSluzba;
    TPortfelSystemowy FPortfel;

private slots:
    void initTestCase()
    {
        FSluzba = std::make_unique<TSluzbaSekretow>(true);
        QVERIFY2(FSluzba->Gotowa(), qPrintable(FSluzba->Blad()));
    }
    void cleanupTestCase() { FSluzba.reset(); }

    void zapisOdczytUsuniecie()
    {
        QVERIFY(PortfelOdpowiada(FPortfel));
        QVERIFY(Dobrze(FPortfel.Zapisz(QStringLiteral("a.pl/żaba"), QStringLiteral("zażółć gęślą"))));
        QVERIFY(Dobrze(FPortfel.Zapisz(QStringLiteral("b.pl/żaba"), QStringLiteral("inne"))));
        QCOMPARE(Odczyt(FPortfel, QStringLiteral("a.pl/żaba")), QStringLiteral("zażółć gęślą"));
        // A second write under the same key replaces the entry, and the entry of the other domain
        // with the same login must stay as it was.
        QVERIFY(Dobrze(FPortfel.Zapisz(QStringLiteral("a.pl/żaba"), QStringLiteral("nowe"))));
        QCOMPARE(Odczyt(FPortfel, QStringLiteral("a.pl/żaba")), QStringLiteral("nowe"));
        QCOMPARE(Odczyt(FPortfel, QStringLiteral("b.pl/żaba")), QStringLiteral("inne"));
        QCOMPARE(Odczyt(FPortfel, QStringLiteral("c.pl/nikt")), QStringLiteral("<brak>"));
        QVERIFY(Dobrze(FPortfel.Usun(QStringLiteral("a.pl/żaba"))));
        // Deleting an entry that is already gone counts as success, so callers need not check for
        // it first.
        QVERIFY(Dobrze(FPortfel.Usun(QStringLiteral("a.pl/żaba"))));
        QCOMPARE(Odczyt(FPortfel, QStringLiteral("a.pl/żaba")), QStringLiteral("<brak>"));
        QVERIFY(Dobrze(FPortfel.Usun(QStringLiteral("b.pl/żaba"))));
    }

    // In, a rename, and back out, with Konta.kes and the keyring looked at after each.
    void przeniesienia()
    {
        TKatalogTestu kat;
        TDaneKont dane;
        dane.UstawPortfel(&FPortfel);
        dane.Konf().Portfel = true;
        dane.UstawKonta({Konto("a.pl", "pierwsze-H1"), Konto("b.pl", "drugie-H2")});
        QVERIFY(HaslaDoPortfela(dane).Calosc);
        // HaslaDoPortfela has already written the file by now. It is searched for both the plain
        // and the encoded form of each password, as the encoded one can be turned back with
        // DekodujTekst.
        const QByteArray plik = kat.Czytaj(QStringLiteral("Konta.kes"));
        for (const QString h : {"pierwsze-H1", "drugie-H2"}) {
            QVERIFY(!plik.contains(h.toUtf8()));
            QVERIFY(!plik.contains(KodujTekst(h).toUtf8()));
        }
        QCOMPARE(Odczyt(FPortfel, QStringLiteral("a.pl/jan")), QStringLiteral("pierwsze-H1"));
        QCOMPARE(*HasloLogowania(dane, dane.Konto(1)), QStringLiteral("drugie-H2"));

        // The list from before the edit is kept because the keyring key depends on the domain:
        // HaslaPoEdycji needs the old record to find a.pl/jan and move it to nowa.pl/jan.
        const TKonta stare = dane.Konta();
        dane.Konto(0).Betamax = QStringLiteral("nowa.pl");
        QVERIFY(HaslaPoEdycji(stare, dane).Calosc);
        QCOMPARE(Odczyt(FPortfel, QStringLiteral("nowa.pl/jan")), QStringLiteral("pierwsze-H1"));
        QCOMPARE(Odczyt(FPortfel, QStringLiteral("a.pl/jan")), QStringLiteral("<brak>"));

        QVERIFY(HaslaDoPliku(dane).Calosc);
        QVERIFY(!dane.Konf().Portfel);
        QCOMPARE(Odczyt(FPortfel, QStringLiteral("nowa.pl/jan")), QStringLiteral("<brak>"));
        QCOMPARE(Odczyt(FPortfel, QStringLiteral("b.pl/jan")), QStringLiteral("<brak>"));
        // Reads the accounts back from disk, so the two checks below prove that the passwords
        // reached the file and not just the records in memory.
        dane.WczytajKonta();
        QCOMPARE(DekodujTekst(dane.Konto(0).pass), QStringLiteral("pierwsze-H1"));
        QCOMPARE(DekodujTekst(dane.Konto(1).pass), QStringLiteral("drugie-H2"));
    }

    // A locked keyring nobody unlocks: no password comes out, none goes in, none is
    // lost from the file, and turning the setting off leaves it on.
    void zamkniety()
    {
        TKatalogTestu kat;
        TDaneKont dane;
        dane.UstawPortfel(&FPortfel);
        dane.Konf().Portfel = true;
        dane.UstawKonta({Konto("z.pl", "zamkniete-H3")});
        // The move must come before the lock: it puts the password of z.pl into the keyring, where
        // the failed reads below can no longer reach it.
        QVERIFY(HaslaDoPortfela(dane).Calosc);
        QVERIFY(FSluzba->Zamknij());

        QVERIFY(!HasloLogowania(dane, dane.Konto(0)));
        QVERIFY(!HaslaDoPliku(dane).Calosc);
        QVERIFY(dane.Konf().Portfel);

        // The added account still has its password in its own record. The move into the locked
        // keyring fails and must leave it there.
        dane.UstawKonta(dane.Konta() + TKonta{Konto("y.pl", "wpliku-H4")});
        const TPrzeniesienie w = HaslaDoPortfela(dane);
        QVERIFY(!w.Calosc);
        QCOMPARE(w.Przeniesione, 0);
        QCOMPARE(DekodujTekst(dane.Konto(1).pass), QStringLiteral("wpliku-H4"));
        // The setting is on and the keyring locked, yet this login works: a password still held in
        // the record is used.
        QCOMPARE(*HasloLogowania(dane, dane.Konto(1)), QStringLiteral("wpliku-H4"));
    }
};

QTEST_GUILESS_MAIN(TestPortfel)
#include "tst_portfel.moc"
