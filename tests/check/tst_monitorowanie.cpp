/*
 * Runs the program with command-line options and compares its exit code, standard output and
 * standard error with exact texts. One fake provider with three accounts starts before the first
 * test and is shared by all of them, while a data folder is made afresh for each row that needs
 * one. Przygotuj fills that folder with accounts, settings and, where a test gives them, saved
 * results, which the runs with --raport report from. In czytanie the provider is really read;
 * bezKont counts its requests to show that none came. The expected exit codes are 0 for fine, 1
 * for a warning, 2 for a failed reading and 3 for nothing to report.
 */
#include "KatalogSprawdzenia.h"
#include "support/FakeProvider.h"
#include "support/Kestrova.h"
#include "support/KontaPrzykladowe.h"

#include "support/RekordyTestowe.h"

#include <QJsonDocument>
#include <QtTest>

#include <memory>

// The check as cron, systemd and a monitoring system run it: the plugin line, quiet runs,
// the reasons on standard error, the English option names and a check about nothing.
class TestMonitorowanie : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeProvider> fp;

    TKonto Konto(const QString &nazwa, const char *domena, bool wybrane = true) const
    {
        // The domain comes from the running provider, so this may be called only between
        // initTestCase and cleanupTestCase.
        return KontoTestowe(nazwa, fp->domain(QLatin1String(domena)), wybrane);
    }

    // Three accounts: one fine, one failed, one low and short of days, read an hour ago.
    void TrzyKonta(const TKatalogTestu &kat, const TKonf &konf = Ustawienia()) const
    {
        // TDateTime counts in days, so 1.0 / 24 is one hour.
        const TDateTime godzineTemu = Teraz() - 1.0 / 24;
        // The statuses are matched to the accounts by position, so both lists must keep the same
        // order. With the limits of Ustawienia, 100 and 10, Alfa's 1234 and 87 pass, while Gamma's
        // 80 and 3 give both warnings. Beta's text holds tags, a bar and a line break on purpose:
        // the expected lines show that only its first line is reported.
        Przygotuj(
            kat,
            {Konto("Alfa dom", "alfa.localhost"), Konto("Beta", "beta.localhost"), Konto("Gamma", "gamma.localhost")},
            {Odczytane(godzineTemu, 1234, 87),
             Blad(godzineTemu, QStringLiteral("Nieprawidłowa <b>nazwa</b> | hasło.\r\nSprawdź dane konta.")),
             Odczytane(godzineTemu, 80, 3)},
            konf);
    }

private slots:
    void initTestCase()
    {
        // The balances and days of Alfa and Gamma equal the ones saved by TrzyKonta, 12.34 here
        // being 1234 there. Only the minutes tell a reading from a report: see czytanie_data.
        const QJsonArray konta{KontoDostawcy("alfa.localhost", "tajne", "12.34", "87"),
                               KontoDostawcy("beta.localhost", "inne", "5.00", "50"),
                               KontoDostawcy("gamma.localhost", "tajne", "0.80", "3")};
        fp = std::make_unique<FakeProvider>(QJsonDocument(QJsonObject{{"accounts", konta}}).toJson());
        // When this fails, Qt Test runs none of the tests, so they need not check the provider
        // again.
        QVERIFY2(fp->started(), qPrintable(fp->error()));
    }

    void cleanupTestCase() { fp.reset(); }

    void wtyczka_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<QString>("lokalizacja");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("linia");
        // Each entry reads 'label'=value;warning;critical;minimum;maximum, the layout monitoring
        // plugins share. The balance 12.34 has the warning limit 1.00 and no critical one; the
        // minutes have no limits but a range from 0 to 300. The labels are the same in both
        // languages, so a monitor's series does not break when the locale changes.
        const QString alfa = "'Alfa dom saldo'=12.34;1.00;; 'Alfa dom dni'=87;10;; 'Alfa dom minuty'=300;;;0;300";
        // U stands for a value that is not known: after a failed reading the entries stay, with
        // their limits, and only the values are missing.
        const QString beta = "'Beta saldo'=U;1.00;; 'Beta dni'=U;10;; 'Beta minuty'=U;;;0;300";
        const QString gamma = "'Gamma saldo'=0.80;1.00;; 'Gamma dni'=3;10;; 'Gamma minuty'=300;;;0;300";
        const QStringList raport{"--sprawdz", "--raport", "--wtyczka"};
        QTest::newRow("OK, a comma locale") << raport + QStringList{"--konto", "Alfa dom"} << "pl_PL.UTF-8" << 0
                                            << "KESTROVA OK - 1 konto w porządku | " + alfa;
        QTest::newRow("OK, English") << QStringList{"--check", "--report", "--plugin", "--account", "Alfa dom"}
                                     << "en_US.UTF-8" << 0 << "KESTROVA OK - 1 account OK | " + alfa;
        QTest::newRow("WARNING") << raport + QStringList{"--konto", "Gamma"} << "pl_PL.UTF-8" << 1
                                 << "KESTROVA WARNING - Gamma: niski stan konta, mało dni | " + gamma;
        // Polish option names under an English locale: the language of the text follows the locale
        // and not the names used.
        QTest::newRow("WARNING, English") << raport + QStringList{"--konto", "Gamma"} << "en_US.UTF-8" << 1
                                          << "KESTROVA WARNING - Gamma: low balance, few days left | " + gamma;
        // The server's text keeps its words but cannot start the performance data.
        QTest::newRow("CRITICAL") << raport << "pl_PL.UTF-8" << 2
                                  << "KESTROVA CRITICAL - Beta: błąd czytania: Nieprawidłowa <b>nazwa</b> ¦ hasło.; "
                                     "Gamma: niski stan konta, mało dni | "
                                         + alfa + u' ' + beta + u' ' + gamma;
        // From here on there is no result, so the line has no bar and no performance data. A usage
        // error must also come out as a status line with code 3, since a monitor reads standard
        // output.
        QTest::newRow("UNKNOWN, no such account") << raport + QStringList{"--konto", "Nikt"} << "pl_PL.UTF-8" << 3
                                                  << "KESTROVA UNKNOWN - nie ma konta o nazwie \"Nikt\"";
        QTest::newRow("UNKNOWN, a usage error") << QStringList{"--sprawdz", "--wtyczka", "--zle"} << "pl_PL.UTF-8" << 3
                                                << "KESTROVA UNKNOWN - nieznana opcja: zle (kestrova --help pokazuje "
                                                   "opcje)";
        QTest::newRow("UNKNOWN, English") << QStringList{"--check", "--plugin", "--json"} << "en_US.UTF-8" << 3
                                          << "KESTROVA UNKNOWN - --json and --plugin are two different reports: "
                                             "choose one (kestrova --help shows the options)";
    }

    // One status line with the performance data, a dot whatever the locale; the text
    // report below it as the long output.
    void wtyczka()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(QString, lokalizacja);
        QFETCH(int, kod);
        QFETCH(QString, linia);
        TKatalogTestu kat;
        TrzyKonta(kat);
        TKestrova program(argumenty, BezEkranu(lokalizacja));
        QVERIFY(program.Koniec());
        QCOMPARE(program.Kod(), kod);
        QCOMPARE(program.Wyjscie().section(u'\n', 0, 0), linia);
        // Below the line the text report of the same run, a bar in it made harmless; a
        // check that had no result has the line alone.
        const QString dalej = program.Wyjscie().section(u'\n', 1);
        // The bar marks the rows with a result. They all use --raport, so the second run below
        // reports the same saved data and can be compared with the first.
        if (!linia.contains(u'|')) {
            QCOMPARE(dalej, QString());
            return;
        }
        // The same run without the plugin option, under whichever of its names the row used;
        // removeOne leaves the list alone when the name is not in it.
        QStringList tekstowo = argumenty;
        tekstowo.removeOne(QStringLiteral("--wtyczka"));
        tekstowo.removeOne(QStringLiteral("--plugin"));
        TKestrova tekst(tekstowo, BezEkranu(lokalizacja));
        QVERIFY(tekst.Koniec());
        // Without this, two empty outputs would compare as equal and the test would prove nothing.
        QVERIFY(!tekst.Wyjscie().isEmpty());
        QCOMPARE(dalej, QString(tekst.Wyjscie()).replace(u'|', u'¦'));
    }

    // Thresholds that are switched off are left empty; a label never holds a quote, an
    // equals sign or a bar.
    void etykietyIProgi()
    {
        TKatalogTestu kat;
        TKonf konf = Ustawienia();
        // With the limits on, a balance of -250 and 0 days would both warn; with them off the run
        // must end with 0.
        konf.OstrzMinEuro = false;
        konf.OstrzMinDni = false;
        // The name holds all three forbidden characters, and each becomes an underscore: "Jan's =
        // dom|1" turns into "Jan_s _ dom_1". The last argument, 59, checks that less than a full
        // minute is written as 0 and not rounded up.
        Przygotuj(kat, {Konto("Jan's = dom|1", "alfa.localhost")}, {Odczytane(Teraz() - 0.01, -250, 0, 59)}, konf);
        TKestrova program({"--sprawdz", "--raport", "--wtyczka"});
        QVERIFY(program.Koniec());
        QCOMPARE(program.Kod(), 0);
        QCOMPARE(
            program.Wyjscie().section(u'\n', 0, 0),
            QStringLiteral("KESTROVA OK - 1 konto w porządku | 'Jan_s _ dom_1 saldo'=-2.50;;; 'Jan_s _ dom_1 dni'=0;;; "
                           "'Jan_s _ dom_1 minuty'=0;;;0;300"));
    }

    void cicho_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("powod");
        QTest::newRow("0: all is well") << QStringList{"--konto", "Alfa dom"} << 0 << "";
        QTest::newRow("1: a warning") << QStringList{"--konto", "Gamma"} << 1
                                      << "kestrova: Gamma: niski stan konta, mało dni\n";
        // Without --konto all three accounts are looked at. Alfa is fine and gets no line, the
        // failed Beta decides the code, and the bar stays as it is because this is not the
        // plugin's output.
        QTest::newRow("2: a failed reading") << QStringList{} << 2
                                             << "kestrova: Beta: błąd czytania: Nieprawidłowa <b>nazwa</b> | hasło.\n"
                                                "kestrova: Gamma: niski stan konta, mało dni\n";
        QTest::newRow("3: no such account")
            << QStringList{"--konto", "Nikt"} << 3 << "kestrova: nie ma konta o nazwie \"Nikt\"\n";
    }

    // --cicho says nothing at 0 and exactly what a run without it says otherwise; with
    // standard output not a terminal the reasons stand on standard error, one per account.
    void cicho()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(int, kod);
        QFETCH(QString, powod);
        TKatalogTestu kat;
        TrzyKonta(kat);
        // The run without the quiet option is the pattern that both quiet runs are compared with,
        // so its own code and reasons are checked first.
        TKestrova glosno(QStringList{"--sprawdz", "--raport"} + argumenty);
        QVERIFY(glosno.Koniec());
        QCOMPARE(glosno.Kod(), kod);
        QCOMPARE(glosno.Bledy(), powod);
        // With code 3 there is no report, only the reason on standard error.
        QVERIFY(kod == 3 || !glosno.Wyjscie().isEmpty());
        for (const QString &cicho : {QStringLiteral("--cicho"), QStringLiteral("--quiet")}) {
            TKestrova program(QStringList{"--sprawdz", "--raport", cicho} + argumenty);
            QVERIFY(program.Koniec());
            QCOMPARE(program.Kod(), kod);
            QCOMPARE(program.Wyjscie(), kod == 0 ? QString() : glosno.Wyjscie());
            QCOMPARE(program.Bledy(), kod == 0 ? QString() : glosno.Bledy());
        }
    }

    void bezKont_data()
    {
        QTest::addColumn<bool>("konta");
        QTest::addColumn<QString>("blad");
        QTest::newRow("no account") << false << "kestrova: w Konta.kes nie ma żadnego konta\n";
        QTest::newRow("none selected") << true << "kestrova: żadne konto nie jest zaznaczone (--konto wybiera konta)\n";
    }

    // A check that looks at nothing is no "all is well" for a monitor.
    void bezKont()
    {
        QFETCH(bool, konta);
        QFETCH(QString, blad);
        TKatalogTestu kat;
        // Either no account at all, or one that exists but is not selected; the two must give
        // different reasons.
        Przygotuj(kat, konta ? TKonta{Konto("Alfa dom", "alfa.localhost", false)} : TKonta{});
        // Counted from here because the provider is shared with the other tests; the same number
        // at the end shows that no run asked it anything.
        const qsizetype zapytania = fp->requests().size();
        for (const QStringList &argumenty : {QStringList{"--sprawdz"}, QStringList{"--sprawdz", "--raport"}}) {
            TKestrova program(argumenty);
            QVERIFY(program.Koniec());
            QCOMPARE(program.Kod(), 3);
            QCOMPARE(program.Bledy(), blad);
        }
        TKestrova wtyczka({"--sprawdz", "--wtyczka"});
        QVERIFY(wtyczka.Koniec());
        QCOMPARE(wtyczka.Kod(), 3);
        // The plugin gives the same reason on its status line: mid(10) drops "kestrova: ", which
        // is ten characters, and chopped(1) the line's end.
        QCOMPARE(wtyczka.Wyjscie().section(u'\n', 0, 0), "KESTROVA UNKNOWN - " + blad.mid(10).chopped(1));
        QCOMPARE(fp->requests().size(), zapytania);
    }

    void czytanie_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<QString>("lokalizacja");
        QTest::addColumn<QString>("linia");
        // The provider lists a free call of 10 minutes and a paid one of 1:30. Only the free one
        // counts against the 300 minutes, which leaves 290, where the saved results of TrzyKonta
        // give 300.
        QTest::newRow("Polish names") << QStringList{"--sprawdz", "--wtyczka", "--konto", "Alfa dom"} << "pl_PL.UTF-8"
                                      << "KESTROVA OK - 1 konto w porządku | 'Alfa dom saldo'=12.34;1.00;; "
                                         "'Alfa dom dni'=87;10;; 'Alfa dom minuty'=290;;;0;300";
        QTest::newRow("English names")
            << QStringList{"--check", "--plugin", "--account", "Gamma", "--force"} << "en_US.UTF-8"
            << "KESTROVA WARNING - Gamma: low balance, few days left | 'Gamma saldo'=0.80;1.00;; "
               "'Gamma dni'=3;10;; 'Gamma minuty'=290;;;0;300";
    }

    // Against the provider: the options read, write and report as their Polish twins do.
    void czytanie()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(QString, lokalizacja);
        QFETCH(QString, linia);
        TKatalogTestu kat;
        // No statuses are passed, so Przygotuj saves none, and the KontaSts.kes looked for below
        // can only come from the run itself.
        Przygotuj(kat, {Konto("Alfa dom", "alfa.localhost"), Konto("Gamma", "gamma.localhost")});
        TKestrova program(argumenty, BezEkranu(lokalizacja));
        QVERIFY(program.Koniec());
        QCOMPARE(program.Wyjscie().section(u'\n', 0, 0), linia);
        QVERIFY(QFile::exists(kat.Sciezka(QStringLiteral("KontaSts.kes"))));

        // A quiet reading that is all well says nothing and still keeps what it read.
        TKatalogTestu cichy;
        // Alfa alone, since Gamma would warn and the quiet run would then have something to say.
        Przygotuj(cichy, {Konto("Alfa dom", "alfa.localhost")});
        TKestrova cicho({"--check", "--quiet", "--force"}, BezEkranu(lokalizacja));
        QVERIFY(cicho.Koniec());
        QCOMPARE(cicho.Kod(), 0);
        QCOMPARE(cicho.Wyjscie(), QString());
        QCOMPARE(cicho.Bledy(), QString());
        // The quiet run printed nothing, so a second run reports from the saved results: the 12.34
        // in it shows that the reading was kept.
        TKestrova zapisane({"--sprawdz", "--raport", "--wtyczka"}, BezEkranu(lokalizacja));
        QVERIFY(zapisane.Koniec());
        QVERIFY2(zapisane.Wyjscie().contains(QStringLiteral("'Alfa dom saldo'=12.34")), qPrintable(zapisane.Wyjscie()));
    }

    void pomoc_data()
    {
        QTest::addColumn<QString>("lokalizacja");
        QTest::addColumn<QStringList>("nazwy");
        QTest::newRow("Polish") << "pl_PL.UTF-8" << QStringList{"--sprawdz, --check",
                                                                "--konto, --account <nazwa>",
                                                                "--raport, --report",
                                                                "--wymus, --force",
                                                                "--json",
                                                                "--cicho, --quiet",
                                                                "--wtyczka, --plugin"};
        QTest::newRow("English") << "en_US.UTF-8" << QStringList{"--check, --sprawdz",
                                                                 "--account, --konto <name>",
                                                                 "--report, --raport",
                                                                 "--force, --wymus",
                                                                 "--json",
                                                                 "--quiet, --cicho",
                                                                 "--plugin, --wtyczka"};
    }

    // --help lists both names of every option, the run's language first.
    void pomoc()
    {
        QFETCH(QString, lokalizacja);
        QFETCH(QStringList, nazwy);
        TKestrova program({"--help"}, BezEkranu(lokalizacja));
        QVERIFY(program.Koniec());
        QCOMPARE(program.Kod(), 0);
        // The two spaces on either side make the match cover a whole entry, so a pair with another
        // name added to it, or in the wrong order, is not found.
        for (const QString &n : nazwy)
            QVERIFY2(program.Wyjscie().contains(QStringLiteral("  ") + n + QStringLiteral("  ")), qPrintable(n));
    }
};

// The guiless main creates a QCoreApplication, so the test itself needs no display. The moc file
// has to be included below because the Q_OBJECT class is declared in this .cpp and not in a
// header.
QTEST_GUILESS_MAIN(TestMonitorowanie)
#include "tst_monitorowanie.moc"
