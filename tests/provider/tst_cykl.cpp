/*
 * Runs the whole reading cycle against a fake server and a fake window, without a network. The
 * server's answer function is called within each request, so a test can use it to note the state
 * in mid-cycle, to fail a request or to interrupt the cycle at a chosen point. After CzytajDane
 * returns, the tests compare the account records, the requests sent and what the window was told.
 * They cover retries, interruption, nested cycles, the billing view, a failing export and the
 * question asked when accounts were read too recently.
 */
#include "Stanowisko.h"

#include "support/Katalog.h"
#include "support/RekordyTestowe.h"
#include "support/StronaRozmow.h"
#include "support/ZegarTestowy.h"

#include <QtTest>

namespace {

// The two states are opposites: a running cycle turns the first three controls off and the fourth
// on, and its end turns them back.
const TKontrolki gCzytanie{false, false, false, true};
const TKontrolki gSpoczynek{true, true, true, false};
// A fixed moment, so that times stored by a cycle can be compared exactly.
const TDateTime gTeraz = ZbudujDataCzas(2026, 3, 5, 12);

// Every account's pages answer; the logins listed in `zle` fail with "odmowa".
void Odpowiadaj(TSerwerPozorny &serwer, std::function<bool(const TZadanie &)> zle = {})
{
    // `zle` is copied into the answer function, which outlives this call, but whatever `zle`
    // itself captured by reference must last until the cycle ends. It is asked about every request
    // and not just logins; left empty, it fails none. Only the call list gets a real page, the
    // other requests an empty text.
    serwer.Odpowiedz = [zle](const TZadanie &z) -> QString {
        if (zle && zle(z))
            throw EBlad(QStringLiteral("odmowa"));
        return z.Adres.endsWith(u"calls.php") ? StronaRozmow(WierszePrzykladowe(2)) : QString();
    };
}

// The dot after the number keeps account 1 from matching k10, and the slashes tie the match to the
// start of the host name.
bool Konta(const TZadanie &z, int i) { return z.Adres.contains(QStringLiteral("//myaccount.k%1.").arg(i)); }

} // namespace

class TestCykl : public QObject {
    Q_OBJECT

private slots:
    void ponawianie_data()
    {
        // Tries beyond the first: 0 still means one login, 8 means nine.
        QTest::addColumn<int>("dodatkowe");
        for (int n : {0, 1, 5, 8})
            QTest::addRow("%d more", n) << n;
    }

    void ponawianie()
    {
        QFETCH(int, dodatkowe);
        TStanowisko st;
        st.Dane.Konf().IloscProbCzytD = dodatkowe;
        QVector<int> proby;
        Odpowiadaj(st.Serwer, [&](const TZadanie &z) {
            // The try number is noted at each login, while it is current; with 5 more tries the
            // list is 0 to 5.
            if (z.Metoda == u"POST")
                proby << st.Cykl.Proba();
            return true;
        });
        st.Cykl.CzytajDane(false);
        QVector<int> oczekiwane;
        for (int i = 0; i <= dodatkowe; ++i)
            oczekiwane << i;
        QCOMPARE(proby, oczekiwane);
        // Each login fails, so a try consists of that one request: neither the call list nor a
        // log-off follows.
        QCOMPARE(st.Serwer.Zadania.size(), 1 + dodatkowe);
        QCOMPARE(st.Sts().CzytSts, csBlad);
        QCOMPARE(st.Sts().BladTxt, QStringLiteral("odmowa"));
        // The try counter is back at 0 once the cycle is over.
        QCOMPARE(st.Cykl.Proba(), 0);
    }

    void ponawianieDoSkutku()
    {
        TStanowisko st(2);
        int loginy = 0;
        // The order of the conditions matters: the counter grows only at logins of account 0, so
        // its first two fail and the third passes.
        Odpowiadaj(st.Serwer, [&](const TZadanie &z) { return z.Metoda == u"POST" && Konta(z, 0) && ++loginy < 3; });
        st.Cykl.CzytajDane(false);
        QCOMPARE(loginy, 3);
        QCOMPARE(st.Sts(0).CzytSts, csOdczytano);
        // The success leaves no trace of the two errors before it.
        QCOMPARE(st.Sts(0).BladTxt, QString());
        QCOMPARE(st.Sts(1).CzytSts, csOdczytano);
        // Three logins for account 0 and one for account 1.
        QCOMPARE(st.Serwer.Ile("POST"), 4);
    }

    // Accounts 0, 2 and 3 are selected; 1 is not and keeps what it had. The abort
    // button fails what it kept from being read with "Przerwano"; the program's end
    // leaves it as the cycle found it, and out of the cycle's readings.
    void przerwanie_data()
    {
        QTest::addColumn<bool>("koniec");
        QTest::addColumn<int>("konto");
        QTest::addColumn<QString>("zadanie");
        // One entry for each account: the status expected after the cycle, or -1 where no reading
        // is kept.
        QTest::addColumn<QVector<int>>("stany");

        // The abort button fails the account under way even when its call list is in;
        // the program's end keeps such a reading.
        const int O = csOdczytano, P = -1;
        for (const bool koniec : {false, true}) {
            const char *jak = koniec ? "program ends" : "abort button";
            const int W = koniec ? O : P;
            QTest::addRow("%s: first login", jak) << koniec << 0 << "index.php" << QVector<int>{P, O, P, P};
            QTest::addRow("%s: second account's call list", jak)
                << koniec << 2 << "calls.php" << QVector<int>{O, O, P, P};
            QTest::addRow("%s: second account already read", jak)
                << koniec << 2 << "part=logoff" << QVector<int>{O, O, W, P};
            QTest::addRow("%s: last log-off", jak) << koniec << 3 << "part=logoff" << QVector<int>{O, O, O, W};
        }
    }

    void przerwanie()
    {
        QFETCH(bool, koniec);
        QFETCH(int, konto);
        QFETCH(QString, zadanie);
        QFETCH(QVector<int>, stany);
        TStanowisko st(4);
        st.Dane.Konto(1).Wybrane = false;
        st.Sts(1).CzytSts = csOdczytano;
        st.Sts(1).ileKasyLeft = 777;
        // What the last cycle left: one read, one failed.
        const TKontoSts dawny0 = Blad(gTeraz - 1, QStringLiteral("dawny"));
        const TKontoSts dawny2 = Odczytane(gTeraz - 1, 222, 5);
        st.Sts(0) = dawny0;
        st.Sts(2) = dawny2;
        // Switched on so that the check on Billingi below can tell an abort, which still opens the
        // view, from the program's end, which does not.
        st.Okno.Billing = true;
        Odpowiadaj(st.Serwer);
        // A copy is needed: the new function calls the old answer, and going through
        // st.Serwer.Odpowiedz would call itself without end.
        auto odpowiedz = st.Serwer.Odpowiedz;
        st.Serwer.Odpowiedz = [&](const TZadanie &z) {
            // The interruption comes before the answer is returned, so this request still
            // completes normally and the cycle has to notice by itself that it should stop.
            if (Konta(z, konto) && z.Adres.endsWith(zadanie)) {
                if (koniec)
                    st.Cykl.ZakonczZapytanie();
                else
                    st.Okno.UstawPrzerwanie(true);
            }
            return odpowiedz(z);
        };
        st.Cykl.CzytajDane(false);

        QVector<qsizetype> czytane;
        for (int i = 0; i < 4; ++i) {
            if (stany[i] != -1) {
                QCOMPARE(int(st.Sts(i).CzytSts), stany[i]);
                QCOMPARE(st.Sts(i).BladTxt, QString());
                if (i != 1)
                    czytane << i;
            } else if (koniec) {
                // Records are back as they were before the cycle; account 3 had none, so its
                // record equals a default one.
                QCOMPARE(st.Sts(i), i == 0 ? dawny0 : i == 2 ? dawny2 : TKontoSts{});
            } else {
                QCOMPARE(st.Sts(i).CzytSts, csBlad);
                QCOMPARE(st.Sts(i).BladTxt, QStringLiteral("Przerwano"));
                // Of the aborted accounts only the one under way counts among the cycle's
                // readings. Those after it carry the error but were never begun.
                if (i == konto)
                    czytane << i;
            }
        }
        QCOMPARE(st.Okno.Czytane, czytane);
        QCOMPARE(st.Sts(1).ileKasyLeft, 777);
        // Nobody is left to see the billing view of a program that ends.
        QCOMPARE(st.Okno.Billingi, koniec ? 0 : 1);
        // No session after the abort, and none repeated.
        const TZadanie &ostatnie = st.Serwer.Zadania.last();
        // The interrupted request is the last of all, so a stop at the call list does not even
        // send a log-off.
        QVERIFY(Konta(ostatnie, konto));
        QVERIFY(ostatnie.Adres.endsWith(zadanie));
        for (int i = konto + 1; i < 4; ++i)
            for (const TZadanie &z : st.Serwer.Zadania)
                QVERIFY(!Konta(z, i));
        // Account 1 is not selected and sends no login: stopping at account 2 makes two logins, at
        // account 3 three.
        QCOMPARE(st.Serwer.Ile("POST"), konto == 0 ? 1 : konto == 2 ? 2 : 3);
        QCOMPARE(st.Okno.Info.last(), QStringLiteral("...nic nie robie..."));
        QCOMPARE(st.Okno.Kontrolki, gSpoczynek);
    }

    void przebieg()
    {
        TStanowisko st(3);
        st.Dane.Konto(1).Wybrane = false;
        // One status record fewer than there are accounts; the cycle must bring the list back to
        // three.
        st.Dane.UstawStatusy(st.Dane.KontaSts().first(2));
        st.Sts(0).Pol << TPolaczenie{1, QStringLiteral("+48"), 60, 10};
        st.Sts(0).ileKasyLeft = 5;
        st.Sts(1).ileKasyLeft = 777;
        st.Sts(1).InfoLinie = QStringList{QStringLiteral("zachowane")};
        st.Okno.Zaznaczona = 1;
        st.Okno.UstawPrzerwanie(true); // left over from an earlier cycle
        QVector<TKontrolki> wTrakcie;
        QVector<int> zaznaczone;
        Odpowiadaj(st.Serwer, [&](const TZadanie &z) {
            wTrakcie << st.Okno.Kontrolki;
            zaznaczone << st.Okno.Zaznaczona;
            // The login passes and the call list fails, so each try sends a login and the logins
            // count the tries.
            return z.Adres.endsWith(u"calls.php");
        });
        // Must exist before the cycle starts, so that the time it stores in LastCzyt is exactly
        // gTeraz.
        const TZegarTestowy zegar(gTeraz);
        st.Cykl.CzytajDane(false);

        QCOMPARE(st.Dane.KontaSts().size(), 3);
        // Selected records start empty: the failed reading leaves nothing of the old one.
        QCOMPARE(st.Sts(0).CzytSts, csBlad);
        QVERIFY(st.Sts(0).Pol.isEmpty());
        QCOMPARE(st.Sts(0).ileKasyLeft, 0);
        QCOMPARE(st.Sts(1).ileKasyLeft, 777);
        QCOMPARE(st.Sts(1).InfoLinie, QStringList{QStringLiteral("zachowane")});
        QCOMPARE(st.Sts(2).CzytSts, csBlad);
        // Two selected accounts, each with a first try and five more.
        QCOMPARE(st.Serwer.Ile("POST"), 2 * 6);
        for (const TKontrolki &k : wTrakcie)
            QCOMPARE(k, gCzytanie);
        // The selection follows the account being read, 0 and then 2, and returns at the end to
        // row 1, where it stood before.
        QCOMPARE(zaznaczone.first(), 0);
        QCOMPARE(zaznaczone.last(), 2);
        QCOMPARE(st.Okno.Zaznaczona, 1);
        QCOMPARE(st.Okno.Kontrolki, gSpoczynek);
        QCOMPARE(st.Okno.Info.last(), QStringLiteral("...nic nie robie..."));
        QCOMPARE(st.Dane.LastCzyt(), gTeraz);
        // The number of the last account read stays after the cycle, unlike the try counter.
        QCOMPARE(st.Cykl.BiezaceKonto(), 2);
    }

    // A cycle asked for while one runs (a timer firing during a request) is not started.
    void drugiCyklWTrakcie()
    {
        TStanowisko st(2);
        QVector<TKontrolki> wTrakcie;
        Odpowiadaj(st.Serwer, [&](const TZadanie &) {
            wTrakcie << st.Okno.Kontrolki;
            return false;
        });
        int wywolania = 0;
        // Called from within the running cycle. The counter limits it to one nested call, so a
        // cycle that did start there would show as extra logins and not as endless nesting.
        st.Okno.Uzytkownik = [&] {
            if (wywolania++ == 0)
                st.Cykl.CzytajDane(false);
        };
        st.Cykl.CzytajDane(false);
        QCOMPARE(st.Serwer.Ile("POST"), 2);
        for (const TKontrolki &k : wTrakcie)
            QCOMPARE(k, gCzytanie);
        // The closing text appears once: the refused call must not run the closing steps of the
        // cycle around it.
        QCOMPARE(st.Okno.Info.count(QStringLiteral("...nic nie robie...")), 1);
        QCOMPARE(st.Sts(0).CzytSts, csOdczytano);
        QCOMPARE(st.Sts(1).CzytSts, csOdczytano);

        // Once it has ended, the next one runs.
        st.Cykl.CzytajDane(false);
        QCOMPARE(st.Serwer.Ile("POST"), 4);
    }

    void billing_data()
    {
        QTest::addColumn<bool>("wybrane");
        QTest::addColumn<bool>("przerwij");
        QTest::addColumn<bool>("zaznaczony");
        // How many times the billing view opens; it depends on the option alone, even if the cycle
        // is aborted or has nothing to read.
        QTest::addColumn<int>("pokazany");

        QTest::newRow("read, option on") << true << false << true << 1;
        QTest::newRow("read, option off") << true << false << false << 0;
        QTest::newRow("aborted, option on") << true << true << true << 1;
        QTest::newRow("nothing selected, option on") << false << false << true << 1;
    }

    void billing()
    {
        QFETCH(bool, wybrane);
        QFETCH(bool, przerwij);
        QFETCH(bool, zaznaczony);
        QFETCH(int, pokazany);
        TStanowisko st(2);
        for (qsizetype i = 0; i < st.Dane.Konta().size(); ++i)
            st.Dane.Konto(i).Wybrane = wybrane;
        st.Okno.Billing = zaznaczony;
        Odpowiadaj(st.Serwer, [&](const TZadanie &) {
            st.Okno.UstawPrzerwanie(przerwij);
            return false;
        });
        st.Okno.Uzytkownik = [&] {
            // The view opens after the closing steps.
            if (st.Okno.Billingi)
                QFAIL("billing view shown during the cycle");
        };
        st.Cykl.CzytajDane(false);
        QCOMPARE(st.Okno.Billingi, pokazany);
        // With no account selected nothing is sent, yet the closing text below still appears.
        QCOMPARE(st.Serwer.Zadania.isEmpty(), !wybrane);
        QCOMPARE(st.Okno.Info.last(), QStringLiteral("...nic nie robie..."));
    }

    void bladEksportu()
    {
        TKatalogTestu katalog;
        // A plain file in the folder's place makes the export fail, which ZapisujLogPoCzyt turns
        // on below.
        katalog.Zapisz(QStringLiteral("Billingi"), "a file where the folder should be");
        TStanowisko st(2);
        st.Dane.Konf().ZapisujLogPoCzyt = true;
        st.Okno.Billing = true;
        Odpowiadaj(st.Serwer);
        QVERIFY_THROWS_EXCEPTION(EBlad, st.Cykl.CzytajDane(false));

        // Login and call list only: the export fails before the log-off, and the exception ends
        // the cycle before account 1.
        QCOMPARE(st.Serwer.Zadania.size(), 2);
        // Every client that was created is also destroyed, although an exception passed through
        // the cycle.
        QCOMPARE(st.Serwer.Zniszczone, st.Serwer.Utworzone);
        QCOMPARE(st.Sts(0).CzytSts, csOdczytano);
        QCOMPARE(st.Sts(1), TKontoSts{});
        // The closing steps run on the exception's way out too, or the window would stay in its
        // reading state; just the billing view is left out.
        QCOMPARE(st.Okno.Kontrolki, gSpoczynek);
        QCOMPARE(st.Okno.Info.last(), QStringLiteral("...nic nie robie..."));
        QCOMPARE(st.Okno.Billingi, 0);
        QCOMPARE(st.Cykl.Proba(), 0);
    }

    void slowoMinut_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<QString>("slowo");
        QTest::newRow("1") << 1 << "minutę";
        for (int w : {2, 3, 4, 12, 13, 14, 22, 104})
            QTest::addRow("%d", w) << w << "minuty";
        for (int w : {0, 5, 11, 15, 21, 25, 101})
            QTest::addRow("%d", w) << w << "minut";
    }

    void slowoMinut()
    {
        QFETCH(int, w);
        QFETCH(QString, slowo);
        QCOMPARE(SlowoMinut(w), slowo);
    }

    void pytanie()
    {
        QCOMPARE(PytanieZbytCzeste(15), QStringLiteral("Niektóre konta były czytane mniej niż 15 minut temu.\n\r"
                                                       "Zbyt częste czytanie danych nie jest zalecane.\n\r"
                                                       "Czy chcesz kontynuować?"));
    }

    void zbytCzeste_data()
    {
        QTest::addColumn<bool>("zOstrzezeniem");
        QTest::addColumn<bool>("ostrzegaj");
        QTest::addColumn<bool>("zapisuj");
        QTest::addColumn<int>("limit");
        QTest::addColumn<double>("minutTemu"); // nan: never read
        // The user's answer, which matters only where the question is asked.
        QTest::addColumn<bool>("tak");
        QTest::addColumn<bool>("pyta");
        QTest::addColumn<bool>("czyta");

        const double nigdy = qQNaN();
        QTest::newRow("too soon, No") << true << true << true << 15 << 5.0 << false << true << false;
        QTest::newRow("too soon, Yes") << true << true << true << 15 << 5.0 << true << true << true;
        QTest::newRow("just under the limit") << true << true << true << 15 << 14.9 << false << true << false;
        // A little over 15, because the time is kept as a fraction of a day and rounding could put
        // exactly 15 minutes on either side of the limit.
        QTest::newRow("at the limit") << true << true << true << 15 << 15.05 << false << false << true;
        // A last reading in the future gives a negative age, which counts as too soon.
        QTest::newRow("clock set back") << true << true << true << 15 << -5.0 << false << true << false;
        QTest::newRow("first cycle ever") << true << true << true << 15 << nigdy << false << false << true;
        QTest::newRow("warning off") << true << false << true << 15 << 5.0 << false << false << true;
        QTest::newRow("results not kept") << true << true << false << 15 << 5.0 << false << false << true;
        // No age is below a limit of 0, so half a minute passes without a question.
        QTest::newRow("limit 0") << true << true << true << 0 << 0.5 << false << false << true;
        QTest::newRow("started from the command line") << false << true << true << 15 << 1.0 << false << false << true;
    }

    void zbytCzeste()
    {
        QFETCH(bool, zOstrzezeniem);
        QFETCH(bool, ostrzegaj);
        QFETCH(bool, zapisuj);
        QFETCH(int, limit);
        QFETCH(double, minutTemu);
        QFETCH(bool, tak);
        QFETCH(bool, pyta);
        QFETCH(bool, czyta);
        TStanowisko st;
        st.Dane.Konf().OstrzCzCzyt = ostrzegaj;
        st.Dane.Konf().ZapisujStanKont = zapisuj;
        st.Dane.Konf().OstrzCzCzytWart = limit;
        const TZegarTestowy zegar(gTeraz);
        // Minutes become a fraction of a day: 5 minutes are 5/1440. A time of 0 means that no
        // reading has taken place.
        st.Dane.UstawLastCzyt(qIsNaN(minutTemu) ? 0 : gTeraz - minutTemu / (24 * 60));
        // Taken back from the data, so that a refused cycle can be checked to have left precisely
        // this value.
        const TDateTime ostatni = st.Dane.LastCzyt();
        st.Sts().CzytSts = csOdczytano;
        st.Sts().ileKasyLeft = 42;
        st.Okno.Odpowiedz = tak;
        Odpowiadaj(st.Serwer);

        st.Cykl.CzytajDane(zOstrzezeniem);
        // The question comes once at most and names the configured limit.
        QCOMPARE(st.Okno.Pytania, pyta ? QStringList{PytanieZbytCzeste(limit)} : QStringList{});
        QCOMPARE(!st.Serwer.Zadania.isEmpty(), czyta);
        if (czyta) {
            QCOMPARE(st.Dane.LastCzyt(), gTeraz);
        } else {
            QCOMPARE(st.Dane.LastCzyt(), ostatni);
            // After a No nothing has changed: the old balance stands, no text was shown and the
            // controls are as first created, so the refusal comes before the cycle's opening
            // steps.
            QCOMPARE(st.Sts().ileKasyLeft, 42);
            QVERIFY(st.Okno.Info.isEmpty());
            QCOMPARE(st.Okno.Kontrolki, TKontrolki{});
        }
    }
};

QTEST_GUILESS_MAIN(TestCykl)
#include "tst_cykl.moc"
