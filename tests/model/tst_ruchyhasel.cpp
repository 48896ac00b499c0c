/*
 * Checks when account passwords move between Konta.kes and the system keyring, and what the user
 * is told when a move fails. Each test starts from two saved accounts and an empty fake keyring,
 * sets the keyring's failure switches and the setting, then calls one step of TRuchyHasel: at
 * start, after a reading, after a configuration change or after an edit. The result is judged from
 * outside, by reading Konta.kes again and by the fake's counters, as well as by the returned
 * message. The tables compare whole messages, so a change of wording must be made here too.
 */
#include "model/DaneKont.h"
#include "model/RuchyHasel.h"
#include "model/ini/Blad.h"
#include "support/Katalog.h"
#include "support/PortfelPozorny.h"

#include <QtTest>

#include <memory>

namespace {

// Login and password are stored encoded, which is why HaslaWPliku() decodes before comparing. The
// login is always "jan", so the account for "b.pl" has the keyring key "b.pl/jan" used further
// down.
TKonto Konto(const QString &domena, const QString &haslo)
{
    return TKonto{domena, KodujTekst(QStringLiteral("jan")), KodujTekst(haslo), domena, true};
}

const QString gNiedostepny =
    QStringLiteral("Portfel systemowy jest zamknięty lub niedostępny. Konta, których hasła są w portfelu, nie zostaną "
                   "przeczytane; hasła, które są jeszcze w pliku Konta.kes, zostają tam.");
// The fake keyring's words when it refuses.
const QString gSlowaPortfela = QStringLiteral("\n\nbrak usługi");

// The passwords Konta.kes holds now, in the order of the accounts.
QStringList HaslaWPliku()
{
    // A separate object with no keyring set, so the result shows what is on disk and not what
    // FDane holds in memory. A password that has left the file comes out as "".
    TDaneKont d;
    d.WczytajKonta();
    QStringList hasla;
    for (const TKonto &k : d.Konta())
        hasla << DekodujTekst(k.pass);
    return hasla;
}

} // namespace

class TestRuchyHasel : public QObject {
    Q_OBJECT

    std::unique_ptr<TKatalogTestu> FKatalog;
    // Declared before FDane, which is given a pointer to it: members are destroyed in reverse
    // order, so the keyring outlives the data using it.
    TPortfelPozorny FPortfel;
    std::unique_ptr<TDaneKont> FDane;

private slots:
    // Qt Test calls this before every test function and again for each data row, so no row sees
    // the passwords or counters left by another.
    void init()
    {
        FKatalog = std::make_unique<TKatalogTestu>();
        // Assigned in place, which clears entries, counters and failure switches while the
        // object's address stays the same.
        FPortfel = TPortfelPozorny{};
        FDane = std::make_unique<TDaneKont>();
        FDane->UstawPortfel(&FPortfel);
        FDane->UstawKonta({Konto("a.pl", "tajneA1"), Konto("b.pl", "tajneB2")});
        FDane->ZapiszKonta();
    }
    // The directory goes here and not by the assignment in init(), which would build the new one
    // before destroying the old.
    void cleanup() { FKatalog.reset(); }

    // The values of a row must follow the order and the exact types of the columns; Qt Test checks
    // this only at run time.
    void naStarcie_data()
    {
        QTest::addColumn<bool>("ustawienie");
        QTest::addColumn<QStringList>("hasla"); // of the two accounts in Konta.kes, "" for one in the keyring
        QTest::addColumn<bool>("niedostepny");
        QTest::addColumn<int>("bladOdZapisu");
        QTest::addColumn<QStringList>("wPliku"); // afterwards
        QTest::addColumn<QString>("komunikat");
        const QStringList oba{"tajneA1", "tajneB2"};
        QTest::newRow("ustawienie wyłączone") << false << oba << false << 0 << oba << QString();
        QTest::newRow("przeniesione") << true << oba << false << 0 << QStringList{"", ""} << QString();
        QTest::newRow("portfel nie przyjmuje") << true << oba << true << 0 << oba << gNiedostepny + gSlowaPortfela;
        // Writes fail from the second on: "tajneA1" is moved and leaves the file, "tajneB2" is
        // refused and stays, and the message is the same as for a full refusal.
        QTest::newRow("w połowie") << true << oba << false << 2 << QStringList{"", "tajneB2"}
                                   << gNiedostepny + gSlowaPortfela;
        QTest::newRow("już w portfelu") << true << QStringList{"", ""} << false << 0 << QStringList{"", ""}
                                        << QString();
        // Nothing to move, but accounts that cannot be read: told without the keyring's words.
        QTest::newRow("już w portfelu, portfel milczy")
            << true << QStringList{"", ""} << true << 0 << QStringList{"", ""} << gNiedostepny;
    }
    void naStarcie()
    {
        QFETCH(bool, ustawienie);
        QFETCH(QStringList, hasla);
        QFETCH(bool, niedostepny);
        QFETCH(int, bladOdZapisu);
        QFETCH(QStringList, wPliku);
        QFETCH(QString, komunikat);
        FDane->Konf().Portfel = ustawienie;
        for (int i = 0; i < hasla.size(); ++i)
            FDane->Konto(i).pass = KodujTekst(hasla[i]);
        // Saved before the failure switches are set, so they act only on the step under test.
        FDane->ZapiszKonta();
        FPortfel.Niedostepny = niedostepny;
        FPortfel.BladOdZapisu = bladOdZapisu;

        TRuchyHasel ruchy(*FDane);
        const TRuchHasel ruch = ruchy.NaStarcie();
        QCOMPARE(ruch.Komunikat, komunikat);
        // A failed move at start does not switch the setting off, so there is nothing to save
        // again; compare PoKonfiguracji(), which can take the setting back.
        QVERIFY(!ruch.ZapiszUstawienia);
        QCOMPARE(HaslaWPliku(), wPliku);
        // The fake starts empty, so its entries are exactly what this call moved: 2 for a full
        // move, 1 for the half one, 0 where the file had no passwords left.
        QCOMPARE(ruch.Przeniesienie.Przeniesione, int(FPortfel.Wpisy.size()));
        if (!ustawienie)
            QCOMPARE(FPortfel.Zapisy + FPortfel.Odczyty, 0);
        QCOMPARE(FDane->Konf().Portfel, ustawienie);
    }

    // The keyring that does not answer is told once in a run, whichever step meets it
    // first; a reading that met no such key, or one with the setting off, tells nothing.
    void niedostepnyRazNaUruchomienie()
    {
        FDane->Konf().Portfel = true;
        TRuchyHasel ruchy(*FDane);
        // No key has been reported missing yet, so there is nothing to tell even with the setting
        // on.
        QCOMPARE(ruchy.PoOdczycie(), QString());
        FDane->DodajBezHasla(QStringLiteral("b.pl/jan"));
        FDane->Konf().Portfel = false;
        QCOMPARE(ruchy.PoOdczycie(), QString());
        FDane->Konf().Portfel = true;
        // The silent call with the setting off did not use up the one message: it is still told
        // here, and only then held back.
        QCOMPARE(ruchy.PoOdczycie(), gNiedostepny);
        QCOMPARE(ruchy.PoOdczycie(), QString());
        FPortfel.Niedostepny = true;
        // Both passwords are still in the file and the keyring refuses them, yet nothing is said,
        // because PoOdczycie() has already told it.
        QCOMPARE(ruchy.NaStarcie().Komunikat, QString());

        // What was told is remembered by the TRuchyHasel object, so a new one stands for a new run
        // and speaks again, this time from NaStarcie() first.
        TRuchyHasel poStarcie(*FDane);
        QCOMPARE(poStarcie.NaStarcie().Komunikat, gNiedostepny + gSlowaPortfela);
        QCOMPARE(poStarcie.PoOdczycie(), QString());
    }

    void poKonfiguracji_data()
    {
        QTest::addColumn<bool>("bylo");
        QTest::addColumn<bool>("jest");
        QTest::addColumn<bool>("niedostepny");
        QTest::addColumn<int>("bladOdZapisu");
        QTest::addColumn<bool>("ustawienie");       // afterwards
        QTest::addColumn<bool>("zapiszUstawienia"); // once more, after the move
        QTest::addColumn<QStringList>("wPliku");
        QTest::addColumn<QString>("komunikat");
        const QStringList oba{"tajneA1", "tajneB2"};
        QTest::newRow("bez zmiany") << false << false << false << 0 << false << false << oba << QString();
        QTest::newRow("włączone") << false << true << false << 0 << true << false << QStringList{"", ""} << QString();
        // Nothing was moved, so the setting goes back to off. The file already says on by then,
        // hence the request to save once more.
        QTest::newRow("włączone bez portfela")
            << false << true << true << 0 << false << true << oba
            << QStringLiteral("Nie wszystkie hasła trafiły do portfela systemowego (brak usługi). Pozostałe "
                              "zostają w pliku Konta.kes, a hasła nie są przechowywane w portfelu.");
        // One password is already in the keyring, so the setting must stay on for it to be found.
        // That is what was saved before the move, so no second save is asked for.
        QTest::newRow("włączone w połowie")
            << false << true << false << 2 << true << false << QStringList{"", "tajneB2"}
            << QStringLiteral("Nie wszystkie hasła trafiły do portfela systemowego (brak usługi). Pozostałe "
                              "zostają w pliku Konta.kes i zostaną przeniesione przy następnym uruchomieniu.");
        // The keyring holds both passwords before these two rows: the first one moved them there.
        QTest::newRow("wyłączone") << true << false << false << 0 << false << false << oba << QString();
        // The passwords could not be fetched back, so the setting returns to on and has to be
        // saved again over the "off" just written.
        QTest::newRow("wyłączone bez portfela")
            << true << false << true << 0 << true << true << QStringList{"", ""}
            << QStringLiteral("Nie wszystkie hasła udało się odczytać z portfela systemowego (brak usługi). "
                              "Zostają w portfelu, a ustawienie pozostaje włączone.");
    }
    void poKonfiguracji()
    {
        QFETCH(bool, bylo);
        QFETCH(bool, jest);
        QFETCH(bool, niedostepny);
        QFETCH(int, bladOdZapisu);
        QFETCH(bool, ustawienie);
        QFETCH(bool, zapiszUstawienia);
        QFETCH(QStringList, wPliku);
        QFETCH(QString, komunikat);
        TRuchyHasel ruchy(*FDane);
        // Rows that begin with the setting on need the passwords in the keyring first; a real
        // start moves them while the fake still works.
        if (bylo) {
            FDane->Konf().Portfel = true;
            QVERIFY(ruchy.NaStarcie().Przeniesienie.Calosc);
        }
        FPortfel.Niedostepny = niedostepny;
        FPortfel.BladOdZapisu = bladOdZapisu;
        // The preparing move has counted its own writes, two of them, which would make the check
        // inside the callback fail.
        FPortfel.Zapisy = 0;
        FDane->Konf().Portfel = jest;

        int zapisy = 0;
        bool przedPortfelem = false;
        // The callback stands for saving the settings. PoKonfiguracji() gets the old value as an
        // argument, since Konf() already holds the new one.
        const TRuchHasel ruch = ruchy.PoKonfiguracji(bylo, [&] {
            ++zapisy;
            // The new setting is written before any keyring call of the move.
            przedPortfelem = FDane->Konf().Portfel == jest && FPortfel.Zapisy == 0 && FPortfel.Usuniete.isEmpty();
        });
        QCOMPARE(zapisy, 1);
        QVERIFY(przedPortfelem);
        QCOMPARE(FDane->Konf().Portfel, ustawienie);
        QCOMPARE(ruch.ZapiszUstawienia, zapiszUstawienia);
        QCOMPARE(HaslaWPliku(), wPliku);
        QCOMPARE(ruch.Komunikat, komunikat);
    }

    // A settings file that cannot be written: its error comes through, the setting is
    // back as the file on disk has it, and no password moves.
    void ustawieniaNiezapisane()
    {
        FDane->Konf().Portfel = true;
        TRuchyHasel ruchy(*FDane);
        // The old value passed in is false while Konf() says true, so the check below proves that
        // the setting was restored before the error left.
        QVERIFY_THROWS_EXCEPTION(EBlad, ruchy.PoKonfiguracji(false, [] { throw EBlad(QStringLiteral("dysk")); }));
        QVERIFY(!FDane->Konf().Portfel);
        QCOMPARE(FPortfel.Zapisy, 0);
        QCOMPARE(HaslaWPliku(), QStringList({"tajneA1", "tajneB2"}));
    }

    void poEdycji_data()
    {
        QTest::addColumn<bool>("ustawienie");
        QTest::addColumn<bool>("zPortfelem"); // the data has a keyring at all
        QTest::addColumn<bool>("niedostepny");
        QTest::addColumn<QStringList>("wPliku");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("ustawienie wyłączone") << false << true << false << QStringList{"tajneA1", "nowe"} << QString();
        QTest::newRow("bez portfela") << true << false << false << QStringList{"tajneA1", "nowe"} << QString();
        // The unchanged password of the first account moves as well, not only the edited one.
        QTest::newRow("do portfela") << true << true << false << QStringList{"", ""} << QString();
        QTest::newRow("portfel nie przyjmuje")
            << true << true << true << QStringList{"tajneA1", "nowe"}
            << QStringLiteral("Nie wszystkie hasła trafiły do portfela systemowego (brak usługi). Nowe hasła "
                              "zostają w pliku Konta.kes, a hasło konta o zmienionej nazwie zostaje pod starą "
                              "nazwą.");
    }
    // The editor changed the second account's password: Konta.kes is written either way.
    void poEdycji()
    {
        QFETCH(bool, ustawienie);
        QFETCH(bool, zPortfelem);
        QFETCH(bool, niedostepny);
        QFETCH(QStringList, wPliku);
        QFETCH(QString, komunikat);
        FDane->Konf().Portfel = ustawienie;
        // Takes away the keyring that init() set; with the setting on, the passwords must then
        // simply stay in the file.
        if (!zPortfelem)
            FDane->UstawPortfel(nullptr);
        FPortfel.Niedostepny = niedostepny;
        // A copy taken before the change, so that PoEdycji() can compare the accounts as they were
        // with those FDane holds now.
        const TKonta stare = FDane->Konta();
        // Changed in memory only: "nowe" can reach Konta.kes, or leave it for the keyring, only
        // through PoEdycji().
        FDane->Konto(1).pass = KodujTekst(QStringLiteral("nowe"));

        TRuchyHasel ruchy(*FDane);
        const TRuchHasel ruch = ruchy.PoEdycji(stare);
        QCOMPARE(HaslaWPliku(), wPliku);
        QCOMPARE(ruch.Komunikat, komunikat);
        QVERIFY(!ruch.ZapiszUstawienia);
        if (!ustawienie || !zPortfelem)
            QCOMPARE(FPortfel.Zapisy, 0);
    }
};

// Runs without a GUI application object. The .moc include after it is needed because the Q_OBJECT
// class is defined in a source file.
QTEST_GUILESS_MAIN(TestRuchyHasel)
#include "tst_ruchyhasel.moc"
