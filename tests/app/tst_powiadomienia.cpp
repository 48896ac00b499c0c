/*
 * Checks which notifications come out of account readings, how their texts are worded, escaped,
 * shortened and folded together, and what tooltip and icon the tray gets. Small builders make
 * accounts, readings and settings. A test passes the current readings, together with the states
 * worked out from earlier ones, to Powiadomienia and compares the returned list, so order, title,
 * text and account key can all matter. Data-driven tests take their rows from the function of the
 * same name ending in _data. The tests share only a fixed reading time and the locale set at the
 * start, so they can run in any order.
 */
#include "app/obserwacja/Powiadomienia.h"
#include "app/obserwacja/StanZasobnika.h"
#include "support/KontaPrzykladowe.h"

#include "support/Katalog.h"
#include "support/RekordyTestowe.h"

#include <QtTest>

namespace {

// Expected dates are counted from this moment, so moving it changes the "pn 2027.01.04" text
// below.
const TDateTime gOdczyt = ZbudujDataCzas(2026, 12, 31, 10, 0, 0); // a Thursday

// Only the two switches are set here; the limits come from the defaults of TKonf, and a change of
// those defaults breaks the expected texts.
TKonf Ostrzegajaca()
{
    TKonf k;
    k.OstrzMinEuro = true; // limit 1,00
    k.OstrzMinDni = true;  // limit 10 days
    return k;
}

// Readings of this test are all taken at gOdczyt.
TKontoSts Odczytane(std::int32_t kasa = 500, std::int32_t dni = 30, std::int32_t sekundy = 3600)
{
    // The :: reaches the global helper that takes the reading time first; the function of the same
    // name here hides it from plain lookup. Money is in cents, so 29 reads as € 0,29, and 3600
    // seconds are 60 free minutes.
    return ::Odczytane(gOdczyt, kasa, dni, sekundy);
}

TKontoSts Blad(const QString &tekst) { return ::Blad(gOdczyt, tekst); }

TKonta Konta(int n)
{
    TKonta k;
    // Names count from 1 but domains from 0: "Konto 1" has the key p0.example/jan.
    for (int i = 0; i < n; ++i)
        k << KontoTestowe(QStringLiteral("Konto %1").arg(i + 1), QStringLiteral("p%1.example").arg(i));
    return k;
}

// States of an earlier reading, judged by the same settings the tests pass for the current one, so
// a difference can only come from the readings.
QVector<TStanyKonta> Stany(const TKontaSts &sts) { return StanyKont(sts, Ostrzegajaca()); }

} // namespace

// Lets a test column carry a TKontoSts; it has to stand at global scope, before the class that
// uses it.
Q_DECLARE_METATYPE(TKontoSts)

class TestPowiadomienia : public QObject {
    Q_OBJECT

private slots:
    // Expected texts use the Polish decimal comma and day names, whatever the locale of the
    // machine.
    void initTestCase() { QLocale::setDefault(Polski()); }

    void tekstKazdegoStanu_data()
    {
        QTest::addColumn<TKontoSts>("sts");
        QTest::addColumn<QString>("tresc");
        TKontoSts bezMinut = Odczytane(500, 30, 0);
        // The 59 seconds make no whole minute, so that day is passed over; 25 * 60 + 30 = 1530
        // seconds are rounded down to 25 min, and the 600 of the next day are not added.
        bezMinut.SekNaDzien = {0, 59, 0, 25 * 60 + 30, 600, 0, 0};
        TKontoSts bezMinutIPowrotu = Odczytane(500, 30, 0);
        QTest::newRow("failed") << Blad("Złe hasło") << "Nie udało się odczytać konta: Złe hasło";
        QTest::newRow("low balance") << Odczytane(29) << "Niskie saldo: € 0,29 (próg € 1,00)";
        // The limit itself still warns: 100 cents against € 1,00.
        QTest::newRow("balance at the limit") << Odczytane(100) << "Niskie saldo: € 1,00 (próg € 1,00)";
        QTest::newRow("few days") << Odczytane(500, 3) << "Zostały 3 dni darmowych rozmów";
        // The first day whose whole minutes are more than 0: the fourth after the reading.
        QTest::newRow("no free minutes") << bezMinut
                                         << "Wykorzystano darmowe minuty, pierwsze wrócą pn 2027.01.04: 25 min";
        QTest::newRow("no free minutes, none back within the week")
            << bezMinutIPowrotu << "Wykorzystano darmowe minuty";
        QTest::newRow("low balance and few days, one notification")
            << Odczytane(10, 0) << "Niskie saldo: € 0,10 (próg € 1,00)\nZostało 0 dni darmowych rozmów";
    }

    // A fresh data directory: nothing was wrong before, so every state is news.
    void tekstKazdegoStanu()
    {
        QFETCH(TKontoSts, sts);
        QFETCH(QString, tresc);
        const auto p = Powiadomienia(Konta(1), {sts}, {}, Ostrzegajaca());
        // The last field is the account's key, domain and login, not its display name.
        QCOMPARE(p, QVector<TPowiadomienie>({{QStringLiteral("Konto 1"), tresc, QStringLiteral("p0.example/jan")}}));
    }

    void tekstSerwera_data()
    {
        QTest::addColumn<QString>("blad");
        QTest::addColumn<QString>("tresc"); // after "Nie udało się odczytać konta: "
        // Angle brackets are escaped while quotation marks stay as they are.
        QTest::newRow("markup shown as text")
            << R"(HTTP/1.1 503 <a href="https://x.example/">Zaloguj się ponownie</a><img src="file:///etc/passwd">)"
            << R"(HTTP/1.1 503 &lt;a href="https://x.example/"&gt;Zaloguj się ponownie&lt;/a&gt;&lt;img src="file:///etc/passwd"&gt;)";
        QTest::newRow("an entity stays as written") << "a &amp; b"
                                                    << "a &amp;amp; b";
        QTest::newRow("C0, DEL and C1 replaced; line feed and tab stay")
            << QStringLiteral("\x1b]0;tytuł\x07\x1b[2J\r\b\x7f\u0085\u009b31m ok\n\tdalej ł€")
            << QStringLiteral("\uFFFD]0;tytuł\uFFFD\uFFFD[2J\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD31m ok\n\tdalej ł€");
        // Exactly at the limit, so nothing is cut. One character more leaves limit - 1 characters
        // and the ellipsis, again the limit in total. The row with 300 "<" signs works only while
        // the limit is below 300.
        const QString dlugi = QString(NajdluzszyTekstSerwera, u'x');
        QTest::newRow("at the limit whole") << dlugi << dlugi;
        QTest::newRow("over it cut") << dlugi + u'y' << dlugi.left(NajdluzszyTekstSerwera - 1) + u'…';
        // The cut counts the characters before escaping, and never splits a pair.
        QTest::newRow("cut before escaping")
            << QString(300, u'<') << QStringLiteral("&lt;").repeated(NajdluzszyTekstSerwera - 1) + u'…';
        // Each emoji takes two UTF-16 units, so the text is two over the limit. Keeping limit - 1
        // units would leave half of the first emoji; it is dropped whole, and the result is one
        // unit shorter than the limit.
        QTest::newRow("a pair at the cut") << QString(NajdluzszyTekstSerwera - 2, u'x') + QStringLiteral("😀😀")
                                           << QString(NajdluzszyTekstSerwera - 2, u'x') + u'…';
    }

    // A server's text cannot put a link or an image into the notification, nor escape
    // codes or a page of text.
    void tekstSerwera()
    {
        QFETCH(QString, blad);
        QFETCH(QString, tresc);
        const auto p = Powiadomienia(Konta(1), {Blad(blad)}, {}, Ostrzegajaca());
        QCOMPARE(p, QVector<TPowiadomienie>({{QStringLiteral("Konto 1"), "Nie udało się odczytać konta: " + tresc,
                                              QStringLiteral("p0.example/jan")}}));
    }

    // Folded into one, each account's line is escaped once, its name too.
    void tekstSerweraWZbiorczym()
    {
        // Four is the smallest number that is folded into one notification.
        TKonta konta = Konta(4);
        konta[0].Nazwa = QStringLiteral("Dom & <biuro>");
        const TKontaSts sts(4, Blad(QStringLiteral("<b>x</b>")));
        const auto p = Powiadomienia(konta, sts, {}, Ostrzegajaca());
        QCOMPARE(p.size(), 1);
        QCOMPARE(p[0].Tresc.split(u'\n').value(0),
                 QStringLiteral("Dom &amp; &lt;biuro&gt;: Nie udało się odczytać konta: &lt;b&gt;x&lt;/b&gt;"));
        // Text escaped twice would contain &amp;lt; instead, and the count would fall below four.
        QCOMPARE(p[0].Tresc.count(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")), 4);
    }

    void bezZmianyStanu_data()
    {
        QTest::addColumn<TKontoSts>("przed");
        QTest::addColumn<TKontoSts>("teraz");
        QTest::newRow("all fine") << Odczytane() << Odczytane();
        // What counts is the state, not the figure: € 0,50 falling to € 0,40 is still the same low
        // balance.
        QTest::newRow("still low") << Odczytane(50) << Odczytane(40);
        QTest::newRow("still failing, another text") << Blad("Przekroczono czas") << Blad("Złe hasło");
        QTest::newRow("warnings gone") << Odczytane(50, 2, 0) << Odczytane();
        // Both readings have 0 days left, so the free seconds dropping from 3600 to 0 add nothing
        // new.
        QTest::newRow("no minutes with no days left is no new state") << Odczytane(500, 0) << Odczytane(500, 0, 0);
        QTest::newRow("never read") << TKontoSts{} << TKontoSts{};
    }

    void bezZmianyStanu()
    {
        QFETCH(TKontoSts, przed);
        QFETCH(TKontoSts, teraz);
        QCOMPARE(Powiadomienia(Konta(1), {teraz}, Stany({przed}), Ostrzegajaca()), QVector<TPowiadomienie>());
    }

    // Only the states the account was not in before; an account not selected says nothing.
    void tylkoNoweStany()
    {
        TKonta konta = Konta(3);
        konta[2].Wybrane = false;
        const TKontaSts przed = {Odczytane(50), Blad("x"), Odczytane()};
        // The first account stays low and only its days, 30 to 5, are news; the second goes from
        // failed to low; the third fails but is not selected.
        const TKontaSts teraz = {Odczytane(50, 5), Odczytane(50), Blad("y")};
        const auto p = Powiadomienia(konta, teraz, Stany(przed), Ostrzegajaca());
        QCOMPARE(p, QVector<TPowiadomienie>({{"Konto 1", "Zostało 5 dni darmowych rozmów", "p0.example/jan"},
                                             {"Konto 2", "Niskie saldo: € 0,50 (próg € 1,00)", "p1.example/jan"}}));
        // Warnings switched off in the settings are no state.
        QCOMPARE(Powiadomienia(konta, teraz, {}, TKonf{}), QVector<TPowiadomienie>());
    }

    void dniDarmowych_data()
    {
        QTest::addColumn<int>("dni");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("1") << 1 << "Został 1 dzień darmowych rozmów";
        QTest::newRow("2") << 2 << "Zostały 2 dni darmowych rozmów";
        QTest::newRow("4") << 4 << "Zostały 4 dni darmowych rozmów";
        QTest::newRow("5") << 5 << "Zostało 5 dni darmowych rozmów";
        QTest::newRow("0") << 0 << "Zostało 0 dni darmowych rozmów";
        QTest::newRow("12") << 12 << "Zostało 12 dni darmowych rozmów";
        QTest::newRow("22") << 22 << "Zostały 22 dni darmowych rozmów";
        // Polish picks the form by the last digit: 2 to 4 take "Zostały", except 12 to 14. The
        // singular is for 1 alone, so 21 goes with 5 and not with 1.
        QTest::newRow("21") << 21 << "Zostało 21 dni darmowych rozmów";
    }

    void dniDarmowych()
    {
        QFETCH(int, dni);
        QFETCH(QString, tekst);
        QCOMPARE(TekstDniDarmowych(dni), tekst);
    }

    void skladanie_data()
    {
        QTest::addColumn<int>("ile");
        QTest::addColumn<QString>("tytul"); // empty: one notification per account
        QTest::newRow("3 stay apart") << 3 << QString();
        QTest::newRow("4") << 4 << "Kestrova: 4 konta wymagają uwagi";
        QTest::newRow("5") << 5 << "Kestrova: 5 kont wymaga uwagi";
        QTest::newRow("12") << 12 << "Kestrova: 12 kont wymaga uwagi";
        QTest::newRow("22") << 22 << "Kestrova: 22 konta wymagają uwagi";
    }

    // More than three accounts: one notification, a line per account with what happened,
    // about the first of them.
    void skladanie()
    {
        QFETCH(int, ile);
        QFETCH(QString, tytul);
        TKontaSts sts;
        QStringList linie;
        for (int i = 0; i < ile; ++i) {
            // Accounts with an even index fail, those with an odd one get two warnings. Folded,
            // the two are joined with "; " to keep one line per account; in a notification of its
            // own they take a line each.
            sts << (i % 2 ? Odczytane(20, 1) : Blad(QStringLiteral("błąd %1").arg(i)));
            linie << QStringLiteral("Konto %1: ").arg(i + 1)
                         + (i % 2
                                ? QStringLiteral("Niskie saldo: € 0,20 (próg € 1,00); Został 1 dzień darmowych rozmów")
                                : QStringLiteral("Nie udało się odczytać konta: błąd %1").arg(i));
        }
        const auto p = Powiadomienia(Konta(ile), sts, {}, Ostrzegajaca());
        if (tytul.isEmpty()) {
            QCOMPARE(p.size(), ile);
            QCOMPARE(p[1].Tresc, QStringLiteral("Niskie saldo: € 0,20 (próg € 1,00)\nZostał 1 dzień darmowych rozmów"));
        } else {
            QCOMPARE(p, QVector<TPowiadomienie>({{tytul, linie.join(u'\n'), QStringLiteral("p0.example/jan")}}));
        }
    }

    void zasobnik()
    {
        TKonta konta = Konta(4);
        konta[3].Wybrane = false;
        // 4 * 3600 + 20 * 60 = 15600 seconds, shown as 04:20:00 and 260 min. The empty record
        // stands for an account never read, shown as "b/d".
        TKontaSts sts = {Odczytane(250, 20, 4 * 3600 + 20 * 60), TKontoSts{}, Odczytane(), Blad("x")};
        const TKonf konf = Ostrzegajaca();
        QCOMPARE(PodpowiedzZasobnika(konta, sts, konf), QStringLiteral("Konto 1: € 2,50; 04:20:00 (260 min)\n"
                                                                       "Konto 2: b/d; b/d\n"
                                                                       "Konto 3: € 5,00; 01:00:00 (60 min)"));
        // A forecast follows the figures of the accounts that have one.
        const auto prognoza = [](const TKonto &k) {
            // An empty forecast adds nothing to the line, not even a separator.
            return NazwaKonta(k) == u"Konto 2" ? QStringLiteral("Saldo nie maleje") : QString();
        };
        QCOMPARE(PodpowiedzZasobnika(konta, sts, konf, prognoza).split(u'\n').mid(0, 3),
                 QStringList({"Konto 1: € 2,50; 04:20:00 (260 min)", "Konto 2: b/d; b/d; Saldo nie maleje",
                              "Konto 3: € 5,00; 01:00:00 (60 min)"}));
        QCOMPARE(IkonaZasobnika(konta, sts, konf), izDobrze); // the failed one is not selected
        // No free seconds left is enough for the warning icon, though balance and days are fine.
        sts[2] = Odczytane(500, 30, 0);
        QCOMPARE(IkonaZasobnika(konta, sts, konf), izOstrzezenie);
        konta[3].Wybrane = true;
        // The third account still warns, so this also shows that an error outranks a warning.
        QCOMPARE(IkonaZasobnika(konta, sts, konf), izBlad);
        QVERIFY(PodpowiedzZasobnika(konta, sts, konf).endsWith(u"\nKonto 4: Błąd"));
        // A record the list does not have yet reads as never read.
        QCOMPARE(PodpowiedzZasobnika(konta, sts.mid(0, 1), konf).count(u'\n'), 3);
        for (TKonto &k : konta)
            k.Wybrane = false;
        // With nothing selected the tooltip falls back to the program's name, and the failed
        // record no longer affects the icon.
        QCOMPARE(PodpowiedzZasobnika(konta, sts, konf), QStringLiteral("Kestrova"));
        QCOMPARE(IkonaZasobnika(konta, sts, konf), izDobrze);
    }
};

// A core application is enough, as the tests compare only returned values and open no window.
QTEST_GUILESS_MAIN(TestPowiadomienia)
#include "tst_powiadomienia.moc"
