#include "model/Bezpieczenstwo.h"
#include "model/DaneKont.h"
#include "model/Hasla.h"
#include "model/ini/Ini.h"
#include "support/Katalog.h"
#include "support/PortfelPozorny.h"

#include <QtTest>

namespace {

// The login and password are stored encoded. The bare domain is the part that ends up in the
// keyring key, "a.pl/jan"; the name with "N " in front doesn't.
TKonto Konto(const QString &domena, const QString &login, const QString &haslo)
{
    return TKonto{QStringLiteral("N ") + domena, KodujTekst(login), KodujTekst(haslo), domena, true};
}

// Four accounts whose passwords are in Konta.kes, the third with Polish letters.
TKonta Cztery()
{
    return {Konto("a.pl", "jan", "tajneA1"), Konto("b.pl", "ola", "tajneB2"), Konto("c.pl", "ewa", "zażółć3"),
            Konto("d.pl", "jan", "tajneD4")};
}

// In the order of Cztery(). The domains rise from a to d, so the keyring's map, sorted by key,
// lists its values in this order too.
const QStringList gHasla{"tajneA1", "tajneB2", "zażółć3", "tajneD4"};

// The file must hold no password in any form it could be stored in.
void BezHasel(const QByteArray &plik, const QStringList &hasla)
{
    // Looks for the plain text, the encoded form and that form in lower case. A failed check
    // leaves only this helper; the calling test is marked as failed but runs on.
    for (const QString &h : hasla) {
        QVERIFY2(!plik.contains(h.toUtf8()), qPrintable(h));
        QVERIFY2(!plik.contains(KodujTekst(h).toUtf8()), qPrintable(h));
        QVERIFY2(!plik.contains(KodujTekst(h).toLower().toUtf8()), qPrintable(h));
    }
}

TKonta ZPliku()
{
    // A new object knows only what was saved, so a change made in FDane's memory alone doesn't
    // show here.
    TDaneKont d;
    d.WczytajKonta();
    return d.Konta();
}

} // namespace

class TestHasla : public QObject {
    Q_OBJECT

    std::unique_ptr<TKatalogTestu> FKatalog;
    // Declared before FDane, which holds a pointer to it, and so destroyed after it.
    TPortfelPozorny FPortfel;
    std::unique_ptr<TDaneKont> FDane;

    QStringList Loguj()
    {
        QStringList hasla;
        for (const TKonto &k : std::as_const(FDane->Konta())) {
            // No answer becomes "<brak>", which keeps it apart from an empty password.
            const auto h = HasloLogowania(*FDane, k);
            hasla << (h ? *h : QStringLiteral("<brak>"));
        }
        return hasla;
    }

private slots:
    void init()
    {
        FKatalog = std::make_unique<TKatalogTestu>();
        // Assigning a fresh value clears entries, counters and faults left by the last run, while
        // the address stays the same.
        FPortfel = TPortfelPozorny{};
        FDane = std::make_unique<TDaneKont>();
        FDane->UstawPortfel(&FPortfel);
        FDane->Konf().Portfel = true;
        // Sets the accounts in memory only; a test that needs the file before a move has to save
        // it.
        FDane->UstawKonta(Cztery());
    }
    // Ends the old directory here, because the assignment in init would build the new one before
    // destroying the old.
    void cleanup() { FKatalog.reset(); }

    void kluczKonta() { QCOMPARE(KluczKonta(Konto("poivy.com", "żaba", "x")), QStringLiteral("poivy.com/żaba")); }

    void doPortfela()
    {
        TKonta konta = FDane->Konta();
        // The account without a password is put in the middle: it must not count as moved, so the
        // result is 4 of 5, nor shift the others' passwords.
        konta.insert(1, Konto("e.pl", "bez", ""));
        FDane->UstawKonta(konta);
        const TPrzeniesienie w = HaslaDoPortfela(*FDane);
        QVERIFY(w.Calosc);
        QCOMPARE(w.Przeniesione, 4);
        QCOMPARE(FPortfel.Wpisy.keys(), QStringList({"a.pl/jan", "b.pl/ola", "c.pl/ewa", "d.pl/jan"}));
        QCOMPARE(FPortfel.Wpisy.values(), gHasla);
        const QByteArray plik = FKatalog->Czytaj(QStringLiteral("Konta.kes"));
        BezHasel(plik, gHasla);
        // The layout stays: every account, its login, and an empty pass.
        const TKonta zapisane = ZPliku();
        QCOMPARE(zapisane.size(), 5);
        QCOMPARE(DekodujTekst(zapisane[3].login), QStringLiteral("ewa"));
        QVERIFY(plik.contains("<pass />") || plik.contains("<pass/>") || plik.contains("<pass></pass>"));
        for (const TKonto &k : zapisane)
            QVERIFY(k.pass.isEmpty());
        // An account without a password has no entry, which reads as a locked keyring does.
        QCOMPARE(Loguj(), QStringList({"tajneA1", "<brak>", "tajneB2", "zażółć3", "tajneD4"}));
    }

    // The keyring fails on the third write: two passwords are in the keyring, the rest in
    // the file, each readable from where it is, and the next start moves the rest.
    void przerwaneDoPortfela()
    {
        FPortfel.BladOdZapisu = 3;
        const TPrzeniesienie w = HaslaDoPortfela(*FDane);
        QVERIFY(!w.Calosc);
        QCOMPARE(w.Przeniesione, 2);
        QCOMPARE(w.Blad, QStringLiteral("brak usługi"));
        QCOMPARE(FPortfel.Wpisy.keys(), QStringList({"a.pl/jan", "b.pl/ola"}));
        const TKonta zapisane = ZPliku();
        QCOMPARE(DekodujTekst(zapisane[2].pass), QStringLiteral("zażółć3"));
        QCOMPARE(DekodujTekst(zapisane[3].pass), QStringLiteral("tajneD4"));
        BezHasel(FKatalog->Czytaj(QStringLiteral("Konta.kes")), {"tajneA1", "tajneB2"});
        QCOMPARE(Loguj(), gHasla);

        FPortfel.BladOdZapisu = 0;
        // Loading the file stands for a new start: the first two accounts come back with empty
        // passwords and the last two still hold theirs. The second move must add those two without
        // overwriting the first two entries with nothing.
        FDane->UstawKonta(ZPliku());
        QVERIFY(HaslaDoPortfela(*FDane).Calosc);
        QCOMPARE(FPortfel.Wpisy.values(), gHasla);
        BezHasel(FKatalog->Czytaj(QStringLiteral("Konta.kes")), gHasla);
    }

    void bezUslugiNicNieGinie()
    {
        FPortfel.Niedostepny = true;
        // The comma operator saves first and then reads, which gives the bytes that the failed
        // move must leave unchanged.
        const QByteArray przed = (FDane->ZapiszKonta(), FKatalog->Czytaj(QStringLiteral("Konta.kes")));
        const TPrzeniesienie w = HaslaDoPortfela(*FDane);
        QVERIFY(!w.Calosc);
        QCOMPARE(w.Przeniesione, 0);
        QCOMPARE(FKatalog->Czytaj(QStringLiteral("Konta.kes")), przed);
        QCOMPARE(Loguj(), gHasla);
    }

    void zPortfela()
    {
        QVERIFY(HaslaDoPortfela(*FDane).Calosc);
        FDane->UstawKonta(ZPliku()); // a new start
        // With the passwords already in the keyring, a repeated move has nothing to do and still
        // counts as complete.
        QVERIFY(HaslaDoPortfela(*FDane).Calosc);
        const TPrzeniesienie w = HaslaDoPliku(*FDane);
        QVERIFY(w.Calosc);
        QCOMPARE(w.Przeniesione, 4);
        // The setting goes off only once every password is back in the file; the partial move
        // below leaves it on.
        QVERIFY(!FDane->Konf().Portfel);
        QVERIFY(FPortfel.Wpisy.isEmpty());
        TKonta zapisane = ZPliku();
        for (qsizetype i = 0; i < zapisane.size(); ++i)
            QCOMPARE(DekodujTekst(zapisane[i].pass), gHasla[i]);
        QCOMPARE(Loguj(), gHasla);
    }

    // A keyring that gives some passwords back and not others: those it gave are in the
    // file before their entries go, the others stay in the keyring with the setting on.
    void zPortfelaCzesciowo()
    {
        QVERIFY(HaslaDoPortfela(*FDane).Calosc);
        FPortfel.Wpisy.remove(QStringLiteral("c.pl/ewa")); // as a locked keyring reads
        const TPrzeniesienie w = HaslaDoPliku(*FDane);
        QVERIFY(!w.Calosc);
        QCOMPARE(w.Przeniesione, 3);
        QVERIFY(FDane->Konf().Portfel);
        // Only entries whose passwords reached the file are deleted. The one for c.pl/ewa gave
        // nothing and must not be touched.
        QCOMPARE(FPortfel.Usuniete, QStringList({"a.pl/jan", "b.pl/ola", "d.pl/jan"}));
        const TKonta zapisane = ZPliku();
        QCOMPARE(DekodujTekst(zapisane[0].pass), QStringLiteral("tajneA1"));
        QVERIFY(zapisane[2].pass.isEmpty());

        FPortfel.Niedostepny = true;
        FPortfel.Usuniete.clear();
        // One password is still not in the file and now nothing can be read, so the move stays
        // incomplete and must delete nothing.
        QVERIFY(!HaslaDoPliku(*FDane).Calosc);
        QVERIFY(FDane->Konf().Portfel);
        QVERIFY(FPortfel.Usuniete.isEmpty());
    }

    // A password in the file wins whatever the setting. Failing that the keyring is asked, even
    // with the setting off. If it doesn't answer, the setting decides: on means there is no
    // password to use, off means the empty one from the file is taken as it is.
    void skadHaslo_data()
    {
        QTest::addColumn<bool>("ustawienie");
        QTest::addColumn<bool>("niedostepny");
        QTest::addColumn<QString>("wPliku");
        QTest::addColumn<QString>("oczekiwane");
        QTest::newRow("the file's first") << true << true << "zpliku"
                                          << "zpliku";
        QTest::newRow("the keyring's") << true << false << ""
                                       << "zportfela";
        QTest::newRow("keyring closed") << true << true << ""
                                        << "<brak>";
        // A crash during a move can leave the setting off and the password in the keyring only.
        QTest::newRow("setting off, the keyring's") << false << false << ""
                                                    << "zportfela";
        QTest::newRow("setting off, the file's first") << false << false << "zpliku"
                                                       << "zpliku";
        QTest::newRow("setting off, keyring closed: empty") << false << true << ""
                                                            << "";
    }
    void skadHaslo()
    {
        QFETCH(bool, ustawienie);
        QFETCH(bool, niedostepny);
        QFETCH(QString, wPliku);
        QFETCH(QString, oczekiwane);
        FPortfel.Wpisy[QStringLiteral("a.pl/jan")] = QStringLiteral("zportfela");
        FPortfel.Niedostepny = niedostepny;
        FDane->Konf().Portfel = ustawienie;
        FDane->UstawKonta({Konto("a.pl", "jan", wPliku)});
        QCOMPARE(Loguj().first(), oczekiwane);
    }

    // A password the keyring did not give is not asked for again in the same reading;
    // the other accounts still are.
    void odmowaRazNaOdczyt()
    {
        FPortfel.Wpisy[QStringLiteral("b.pl/ola")] = QStringLiteral("jest");
        FDane->UstawKonta({Konto("a.pl", "jan", ""), Konto("b.pl", "ola", "")});
        QCOMPARE(Loguj(), QStringList({"<brak>", "jest"}));
        QCOMPARE(Loguj(), QStringList({"<brak>", "jest"}));
        // The first round asks for both accounts, the second only for b.pl, as the refusal for
        // a.pl is remembered: 2 + 1 = 3. NowyOdczytHasel then lifts the refusal, so the new entry
        // is found.
        QCOMPARE(FPortfel.Odczyty, 3);
        FPortfel.Wpisy[QStringLiteral("a.pl/jan")] = QStringLiteral("odblokowane");
        NowyOdczytHasel(*FDane);
        QCOMPARE(Loguj(), QStringList({"odblokowane", "jest"}));
    }

    // After the editor: a renamed account's entry follows it, a removed account's goes,
    // a password typed anew replaces the entry under the same key.
    void poEdycji()
    {
        QVERIFY(HaslaDoPortfela(*FDane).Calosc);
        // A copy from before the edit, which HaslaPoEdycji needs to tell which entries belong
        // under another key or to nobody.
        const TKonta stare = FDane->Konta();
        TKonta konta = stare;
        konta[0].Betamax = QStringLiteral("nowa.pl");
        konta[1].login = KodujTekst(QStringLiteral("ola2"));
        konta[2].pass = KodujTekst(QStringLiteral("nowe3"));
        // The new account takes the place of the removed one at index 3, so an equal position
        // doesn't mean the same account. Its password must not mix with that of d.pl/jan.
        konta.removeAt(3);
        konta.append(Konto("f.pl", "nowy", "haslo5"));
        FDane->UstawKonta(konta);
        const TPrzeniesienie w = HaslaPoEdycji(stare, *FDane);
        QVERIFY(w.Calosc);
        // The whole map is compared, so an entry left behind under a.pl/jan, b.pl/ola or d.pl/jan
        // fails the test.
        QCOMPARE(
            FPortfel.Wpisy,
            (QMap<QString, QString>{
                {"nowa.pl/jan", "tajneA1"}, {"b.pl/ola2", "tajneB2"}, {"c.pl/ewa", "nowe3"}, {"f.pl/nowy", "haslo5"}}));
        BezHasel(FKatalog->Czytaj(QStringLiteral("Konta.kes")), {"nowe3", "haslo5"});
        QCOMPARE(Loguj(), QStringList({"tajneA1", "tajneB2", "nowe3", "haslo5"}));
    }

    // A rename the keyring refuses: the entry stays under its old key, the account is
    // still read from there, and nothing is deleted.
    void poEdycjiBezUslugi()
    {
        QVERIFY(HaslaDoPortfela(*FDane).Calosc);
        const TKonta stare = FDane->Konta();
        FDane->Konto(0).Betamax = QStringLiteral("nowa.pl");
        // Counts on from the writes already made, so that the very next one fails however many the
        // move took.
        FPortfel.BladOdZapisu = FPortfel.Zapisy + 1;
        QVERIFY(!HaslaPoEdycji(stare, *FDane).Calosc);
        QVERIFY(FPortfel.Usuniete.isEmpty());
        QCOMPARE(FPortfel.Wpisy.value(QStringLiteral("a.pl/jan")), QStringLiteral("tajneA1"));
        QCOMPARE(Loguj().first(), QStringLiteral("tajneA1"));
    }

    // A stored value wins, even against a keyring that doesn't answer, and its section and key are
    // found in any letter case. Without one the keyring is chosen only if no accounts are saved
    // yet and it answers.
    void ustawienie_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("kontaIstnieja");
        QTest::addColumn<bool>("odpowiada");
        QTest::addColumn<bool>("oczekiwane");
        QTest::newRow("stored on") << QByteArray("[Bezpieczenstwo]\r\nPortfel=1\r\n") << true << false << true;
        QTest::newRow("stored off") << QByteArray("[bezpieczenstwo]\r\nportfel=0\r\n") << false << true << false;
        QTest::newRow("existing user") << QByteArray() << true << true << false;
        QTest::newRow("new directory, keyring answers") << QByteArray() << false << true << true;
        QTest::newRow("new directory, no keyring") << QByteArray() << false << false << false;
    }
    void ustawienie()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, kontaIstnieja);
        QFETCH(bool, odpowiada);
        QFETCH(bool, oczekiwane);
        // Saving creates the accounts file, the sign of a directory already in use.
        if (kontaIstnieja)
            FDane->ZapiszKonta();
        FPortfel.Niedostepny = !odpowiada;
        TKonf k = KonfDomyslna;
        // Starts from the opposite value, so the expected one can only come from the call.
        k.Portfel = !oczekiwane;
        CzytajBezpieczenstwo(TIniPlik::ZBajtow(ini), k, &FPortfel);
        QCOMPARE(k.Portfel, oczekiwane);
        // Finding out whether the keyring answers must leave no entry in it.
        QCOMPARE(FPortfel.Wpisy.size(), 0);
    }

    void ustawienieZapis()
    {
        TIniPlik ini = TIniPlik::ZBajtow("[Konf]\r\nOstrzMinEuro=1\r\n");
        TKonf k = KonfDomyslna;
        k.Portfel = true;
        ZapiszBezpieczenstwo(ini, k);
        // The new section goes at the end, and what the file already held stays byte for byte.
        QCOMPARE(ini.DoBajtow(), QByteArray("[Konf]\r\nOstrzMinEuro=1\r\n[Bezpieczenstwo]\r\nPortfel=1\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestHasla)
#include "tst_hasla.moc"
