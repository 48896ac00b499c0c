/*
 * Drives whole account sessions against a scripted server: login POST, call list GET, log-off GET.
 * TStanowisko holds the data, window, server and cycle; Uzyj installs the answers,
 * Cykl.CzytajKonto runs one session, and the tests then compare the recorded requests, the
 * account's status and the counts of clients created, destroyed and ended. Aborts and signals are
 * injected from inside an answer or a window callback, so they strike at a known point of the
 * session. A last table checks how the login form is encoded.
 */
#include "Stanowisko.h"

#include "model/Hasla.h"
#include "model/SygnalyKonca.h"
#include "model/ini/Cp1250.h"
#include "support/StronaRozmow.h"

#include "support/PortfelPozorny.h"
#include "support/ZegarTestowy.h"

#include <QtTest>

#include <csignal>

namespace {

// The default call list: three calls, a balance of 12.34 and 27 days left, which udanaSesja
// expects back as 3, 1234 and 27.
const QString gStrona = StronaRozmow(WierszePrzykladowe(3), QStringLiteral("12.34"), QStringLiteral("27"));

// What a scripted page answers: a body, or an error the client raises.
struct TSkrypt {
    QString login = QStringLiteral("<html>Welcome</html>");
    QString lista = gStrona;
    QString bladLogowania; // raised by every login POST
    int ileBledowTls = 0;  // the first logins that cannot start TLS
    QString bladListy;
    QString bladWylogowania;
};

// Replaces the server's answer function with one that follows the script. Requests are told apart
// by method and address: a POST is the login, an address ending in calls.php the list, and
// anything else the log-off.
void Uzyj(TSerwerPozorny &serwer, const TSkrypt &s)
{
    // The countdown of TLS failures lives behind a shared pointer, so copies of the answer
    // function, such as those the abort tests wrap, go on counting from the same number. The
    // script itself is captured by value and may be a temporary.
    auto tls = std::make_shared<int>(s.ileBledowTls);
    serwer.Odpowiedz = [s, tls](const TZadanie &z) -> QString {
        if (z.Metoda == u"POST") {
            // TLS failures come before the scripted login error, so a script with both raises
            // EBladTls first and EBlad on the next POST.
            if (*tls > 0) {
                --*tls;
                throw EBladTls(QStringLiteral("TLS nie działa"));
            }
            if (!s.bladLogowania.isEmpty())
                throw EBlad(s.bladLogowania);
            return s.login;
        }
        if (z.Adres.endsWith(u"calls.php")) {
            if (!s.bladListy.isEmpty())
                throw EBlad(s.bladListy);
            return s.lista;
        }
        if (!s.bladWylogowania.isEmpty())
            throw EBlad(s.bladWylogowania);
        return QString();
    };
}

QStringList Zadania(const TSerwerPozorny &serwer)
{
    QStringList w;
    for (const TZadanie &z : serwer.Zadania)
        w << z.Metoda + u' ' + z.Adres;
    return w;
}

} // namespace

// Lets a TSkrypt travel through QTest::addColumn and QFETCH. It has to stand outside any
// namespace.
Q_DECLARE_METATYPE(TSkrypt)

class TestSesja : public QObject {
    Q_OBJECT

private slots:
    void udanaSesja()
    {
        TStanowisko st;
        // The port is part of the domain and must survive in every address, after the "myaccount."
        // prefix.
        st.Dane.Konto(0).Betamax = QStringLiteral("acme.localhost:8443");
        Uzyj(st.Serwer, {});
        const TDateTime teraz = ZbudujDataCzas(2026, 3, 5, 12);
        // Replaces the clock while it is in scope, so the reading time can be compared exactly.
        const TZegarTestowy zegar(teraz);
        st.Cykl.CzytajKonto(0);

        QCOMPARE(Zadania(st.Serwer),
                 (QStringList{"POST https://myaccount.acme.localhost:8443/clx/index.php",
                              "GET https://myaccount.acme.localhost:8443/clx/calls.php",
                              "GET https://myaccount.acme.localhost:8443/clx/index.php?part=logoff"}));
        // Login and password are each sent twice, under two field names.
        QCOMPARE(st.Serwer.Zadania[0].Tresc, QByteArray("username=jan0&password=tajne&user=jan0&pass=tajne"));
        QCOMPARE(st.Okno.Info, (QStringList{"Logowanie...", "Pobieranie listy rozmów...", "Wylogowywanie..."}));
        QCOMPARE(st.Sts().CzytSts, csOdczytano);
        QCOMPARE(st.Sts().BladTxt, QString());
        QCOMPARE(st.Sts().DataOdczytu, teraz);
        QCOMPARE(st.Sts().Pol.size(), 3);
        // The balance is kept in hundredths: "12.34" becomes 1234.
        QCOMPARE(st.Sts().ileKasyLeft, 1234);
        QCOMPARE(st.Sts().ileDaysLeft, 27);
        QVERIFY(st.Sts().InfoLinie.has_value());
        // One client serves all three requests and is gone when the session returns.
        QCOMPARE(st.Serwer.Utworzone, 1);
        QCOMPARE(st.Serwer.Zniszczone, 1);
    }

    // With the setting on a login takes the keyring's password; a password the keyring
    // does not give ends the session before any request.
    void hasloZPortfela()
    {
        TStanowisko st(2);
        TPortfelPozorny portfel;
        // Just the first account gets an entry, so the second session meets a keyring without its
        // password.
        portfel.Wpisy[KluczKonta(st.Dane.Konto(0))] = QStringLiteral("z&portfela");
        // Both records are emptied, as a password left in the record would be used in place of the
        // keyring's.
        st.Dane.Konto(0).pass.clear();
        st.Dane.Konto(1).pass.clear();
        st.Dane.Konf().Portfel = true;
        st.Dane.UstawPortfel(&portfel);
        Uzyj(st.Serwer, {});
        st.Cykl.CzytajKonto(0);
        QCOMPARE(st.Sts(0).CzytSts, csOdczytano);
        // The '&' in the password must reach the form as %26, or it would end the field early.
        QCOMPARE(st.Serwer.Zadania[0].Tresc,
                 QByteArray("username=jan0&password=z%26portfela&user=jan0&pass=z%26portfela"));

        st.Serwer.Zadania.clear();
        st.Cykl.CzytajKonto(1);
        QVERIFY(st.Serwer.Zadania.isEmpty());
        QCOMPARE(st.Sts(1).CzytSts, csBlad);
        QCOMPARE(st.Sts(1).BladTxt,
                 QStringLiteral("Hasło niedostępne: portfel systemowy jest zamknięty lub niedostępny."));
    }

    // Only the call list page feeds the readers; the login page only the password test.
    void czytaTylkoListe()
    {
        TStanowisko st;
        TSkrypt s;
        // The login page is itself a valid list with other figures: if it fed the readers, five
        // calls, 9999 and 3 would turn up below.
        s.login = StronaRozmow(WierszePrzykladowe(5), QStringLiteral("99.99"), QStringLiteral("3"));
        s.lista = QStringLiteral("<html>no marker, no table</html>");
        Uzyj(st.Serwer, s);
        // A leftover balance: the list page without a marker must bring it down to 0, not leave
        // 500 standing.
        st.Sts().ileKasyLeft = 500;
        st.Cykl.CzytajKonto(0);
        QCOMPARE(st.Sts().CzytSts, csOdczytano);
        QCOMPARE(st.Sts().ileKasyLeft, 0);
        QCOMPARE(st.Sts().ileDaysLeft, 0);
        QVERIFY(st.Sts().Pol.isEmpty());
    }

    void bledy_data()
    {
        QTest::addColumn<TSkrypt>("skrypt");
        QTest::addColumn<QStringList>("zadania");
        QTest::addColumn<int>("czytSts");
        QTest::addColumn<QString>("bladTxt");

        // Short forms of the requests, method and last part of the address, as bledy() cuts them
        // down.
        const QString P = QStringLiteral("POST index.php"), L = QStringLiteral("GET calls.php"),
                      W = QStringLiteral("GET index.php?part=logoff");
        TSkrypt s;
        // A login that cannot start TLS is tried once more. Two failures in a row use up both
        // tries and end the session with the SSL message.
        s.ileBledowTls = 2;
        QTest::newRow("TLS twice") << s << QStringList{P, P} << int(csBlad) << "Nie można załadować bibliotek SSL.";
        s = {};
        s.ileBledowTls = 1;
        QTest::newRow("TLS once, then read") << s << QStringList{P, P, L, W} << int(csOdczytano) << "";
        // The script still holds its one TLS failure from the row above: the first POST fails on
        // TLS, the repeat meets this error, and that error is the one reported.
        s.bladLogowania = QStringLiteral("Przekroczono czas połączenia");
        QTest::newRow("TLS once, then another error") << s << QStringList{P, P} << int(csBlad) << s.bladLogowania;
        s = {};
        // Only a TLS failure earns a second try, so any other login error ends the session after
        // one POST.
        s.bladLogowania = QStringLiteral("HTTP/1.1 302 Found");
        QTest::newRow("login error is not repeated") << s << QStringList{P} << int(csBlad) << s.bladLogowania;
        s = {};
        s.login = QStringLiteral("<b>PASSWORD INCORRECT</b>");
        QTest::newRow("wrong password, capitals")
            << s << QStringList{P} << int(csBlad) << "Nieprawidłowa nazwa użytkownika lub hasło.";
        // The wrong-password test ignores letter case and knows a German wording too. No log-off
        // follows, as nobody was logged in.
        s.login = QStringLiteral("Das passwort FALSCH!");
        QTest::newRow("wrong password, German")
            << s << QStringList{P} << int(csBlad) << "Nieprawidłowa nazwa użytkownika lub hasło.";
        s = {};
        s.bladListy = QStringLiteral("HTTP/1.1 403 Forbidden");
        QTest::newRow("call list fails") << s << QStringList{P, L} << int(csBlad) << s.bladListy;
        s = {};
        s.bladWylogowania = QStringLiteral("Connection reset");
        // By the time of the log-off the list has been read, so its failure neither spoils the
        // status nor leaves an error text.
        QTest::newRow("log-off fails") << s << QStringList{P, L, W} << int(csOdczytano) << "";
    }

    void bledy()
    {
        QFETCH(TSkrypt, skrypt);
        QFETCH(QStringList, zadania);
        QFETCH(int, czytSts);
        QFETCH(QString, bladTxt);
        TStanowisko st;
        // A text left from an earlier session must be cleared or replaced by each row's outcome.
        st.Sts().BladTxt = QStringLiteral("z poprzedniej sesji");
        Uzyj(st.Serwer, skrypt);
        st.Cykl.CzytajKonto(0);
        QStringList krotko;
        for (const QString &z : Zadania(st.Serwer))
            krotko << z.section(u' ', 0, 0) + u' ' + z.section(u'/', -1);
        QCOMPARE(krotko, zadania);
        QCOMPARE(int(st.Sts().CzytSts), czytSts);
        QCOMPARE(st.Sts().BladTxt, bladTxt);
        // Clients must be destroyed on the error paths as well.
        QCOMPARE(st.Serwer.Zniszczone, st.Serwer.Utworzone);
    }

    // Where the user presses abort, and what the session still does after it.
    void przerwanie_data()
    {
        QTest::addColumn<QString>("gdzie");
        QTest::addColumn<bool>("bezTls");
        QTest::addColumn<int>("ileZadan");
        QTest::addColumn<int>("czytSts");

        // The column "gdzie" is either a status text, matched in the window callback, or a method
        // or address ending, matched in the server's answer. In this row the login still goes out
        // after the press, and the session stops after it.
        QTest::newRow("while Logowanie is shown") << "Logowanie..." << false << 1 << int(csCzytanie);
        QTest::newRow("during the login request") << "POST" << false << 1 << int(csCzytanie);
        QTest::newRow("during a login without TLS") << "POST" << true << 1 << int(csCzytanie);
        QTest::newRow("while the call list is shown") << "Pobieranie listy rozmów..." << false << 2 << int(csCzytanie);
        QTest::newRow("during the call list request") << "calls.php" << false << 2 << int(csCzytanie);
        // The list has been read before the log-off starts, so the account ends as read. The
        // earlier rows leave it at csCzytanie with no error text.
        QTest::newRow("during the log-off") << "part=logoff" << false << 3 << int(csOdczytano);
    }

    void przerwanie()
    {
        QFETCH(QString, gdzie);
        QFETCH(bool, bezTls);
        QFETCH(int, ileZadan);
        QFETCH(int, czytSts);
        TStanowisko st;
        TSkrypt s;
        // Two TLS failures are ready, but the abort during the first must prevent the repeat: one
        // request is expected, and no SSL message.
        s.ileBledowTls = bezTls ? 2 : 0;
        Uzyj(st.Serwer, s);
        // A press during a request is handled by the event loop the client keeps turning;
        // the session sees it only at its next look at the flag.
        auto odpowiedz = st.Serwer.Odpowiedz;
        // Wraps the scripted answer: the flag is set first and the request still gets its normal
        // reply or error, so the session has to notice the flag by itself.
        st.Serwer.Odpowiedz = [&](const TZadanie &z) {
            if (z.Metoda == gdzie || z.Adres.endsWith(gdzie))
                st.Okno.UstawPrzerwanie(true);
            return odpowiedz(z);
        };
        st.Okno.Uzytkownik = [&] {
            if (!st.Okno.Info.isEmpty() && st.Okno.Info.last() == gdzie)
                st.Okno.UstawPrzerwanie(true);
        };
        st.Cykl.CzytajKonto(0);
        QVERIFY(st.Okno.Przerwano());
        QCOMPARE(st.Serwer.Zadania.size(), ileZadan);
        QCOMPARE(int(st.Sts().CzytSts), czytSts);
        QCOMPARE(st.Sts().BladTxt, QString());
        QCOMPARE(st.Serwer.Zniszczone, 1);
        // Once aborted there is no closing repaint: only the first one and one per status text.
        QCOMPARE(st.Okno.Odswiezenia, 1 + int(st.Okno.Info.size()));
    }

    // A signal that comes with the call list stops its analysis: the account is aborted,
    // its record keeps no half-analysed page, and no further request goes out.
    void sygnalWAnalizie()
    {
        TStanowisko st;
        Uzyj(st.Serwer, {});
        // Must exist before the signal is raised, as SIGTERM would otherwise end the test program
        // by its default action.
        TSygnalyKonca sygnaly;
        auto odpowiedz = st.Serwer.Odpowiedz;
        st.Serwer.Odpowiedz = [&](const TZadanie &z) {
            if (z.Adres.endsWith(u"calls.php"))
                ::raise(SIGTERM);
            return odpowiedz(z);
        };
        st.Cykl.CzytajKonto(0);
        // Login and list only: the log-off is left out. Unlike the abort button, which leaves
        // csCzytanie and no text, a signal is recorded as an error with "Przerwano".
        QCOMPARE(st.Serwer.Zadania.size(), 2);
        QCOMPARE(st.Sts().CzytSts, csBlad);
        QCOMPARE(st.Sts().BladTxt, QStringLiteral("Przerwano"));
        QVERIFY(st.Sts().Pol.isEmpty());
        QVERIFY(!st.Sts().InfoLinie);
    }

    // The abort button gives up the request under way, and later sessions run as usual;
    // the program's end, told between two sessions, reaches every later one.
    void przerwanieIKoniec()
    {
        TStanowisko st;
        Uzyj(st.Serwer, {});
        auto odpowiedz = st.Serwer.Odpowiedz;
        st.Serwer.Odpowiedz = [&](const TZadanie &z) {
            // Presses abort in the first session alone. The wrapper stays in place for the later
            // ones, where the count of created clients is above 1.
            if (st.Serwer.Utworzone == 1 && z.Metoda == u"POST")
                st.Cykl.Przerwij();
            return odpowiedz(z);
        };
        st.Cykl.CzytajKonto(0);
        QCOMPARE(st.Serwer.Zakonczone, 1);
        // The window's abort flag is taken back before the next session, which must then run to
        // its end.
        st.Okno.UstawPrzerwanie(false);
        st.Cykl.CzytajKonto(0);
        QCOMPARE(st.Serwer.Zakonczone, 1);
        QCOMPARE(st.Sts().CzytSts, csOdczytano);

        // No client exists between sessions, so the count of ended ones does not move yet. The
        // request is remembered, and each later client is ended in its turn: after session 3 the
        // count is 2, after session 4 it is 3.
        st.Cykl.ZakonczZapytanie();
        QCOMPARE(st.Serwer.Zakonczone, 1);
        for (int sesja : {3, 4}) {
            st.Cykl.CzytajKonto(0);
            QCOMPARE(st.Serwer.Utworzone, sesja);
            QCOMPARE(st.Serwer.Zakonczone, sesja - 1);
        }
    }

    void formularz_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("haslo");
        QTest::addColumn<QByteArray>("tresc");

        QTest::newRow("plain") << "jan"
                               << "tajne" << QByteArray("username=jan&password=tajne&user=jan&pass=tajne");
        // A space becomes %20, not '+', and a literal '+' becomes %2B, so the two cannot be
        // confused.
        QTest::newRow("form separators and escapes")
            << "a b"
            << "x&y=z+1%" << QByteArray("username=a%20b&password=x%26y%3Dz%2B1%25&user=a%20b&pass=x%26y%3Dz%2B1%25");
        QTest::newRow("unreserved marks stay")
            << "-_.~"
            << "!*'()" << QByteArray("username=-_.~&password=!*'()&user=-_.~&pass=!*'()");
        // Each letter is one CP1250 byte, not a UTF-8 pair: "Łódź" is A3 F3 64 9F, of which the
        // plain d stays unescaped.
        QTest::newRow("Polish letters as CP1250 bytes")
            << "Łódź"
            << "żółć" << QByteArray("username=%A3%F3d%9F&password=%BF%F3%B3%E6&user=%A3%F3d%9F&pass=%BF%F3%B3%E6");
        // A character with no CP1250 byte turns into '?', sent as %3F, the same as a question mark
        // really typed.
        QTest::newRow("outside CP1250") << "日"
                                        << "/?#"
                                        << QByteArray("username=%3F&password=%2F%3F%23&user=%3F&pass=%2F%3F%23");
    }

    void formularz()
    {
        QFETCH(QString, login);
        QFETCH(QString, haslo);
        QFETCH(QByteArray, tresc);
        QCOMPARE(FormularzLogowania(login, haslo), tresc);
    }
};

QTEST_GUILESS_MAIN(TestSesja)
#include "tst_sesja.moc"
