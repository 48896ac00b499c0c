#include "provider/KlientCurl.h"
#include "support/FakeProvider.h"

#include "model/ini/Cp1250.h"

#include <QTimer>
#include <QtTest>

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

const QByteArray gLogin = "username=jan&password=tajne&user=jan&pass=tajne";

QByteArray Fixture(const QByteArray &extra = {})
{
    return R"({"accounts":[{"domain":"acme.localhost","login":"jan","password":"tajne","balance":"12.50")" + extra
           + "}]}";
}

QString Adres(const FakeProvider &fp, const QString &strona)
{
    return u"https://myaccount."_qs + fp.domain(u"acme.localhost"_qs) + u"/clx/"_qs + strona;
}

// The message of the EBlad that f raises; fails the test when f raises nothing.
template <typename F> QString Blad(F f)
{
    try {
        f();
    } catch (const EBlad &e) {
        return e.Tekst();
    }
    return u"<no error>"_qs;
}

// Runs f once, from the event loop, as soon as the server has logged a request.
class TPoZadaniu {
public:
    TPoZadaniu(const FakeProvider &fp, std::function<void()> f)
    {
        FZegar.setInterval(10);
        QObject::connect(&FZegar, &QTimer::timeout, [this, &fp, f = std::move(f)] {
            if (fp.requests().isEmpty())
                return;
            FZegar.stop();
            f();
        });
        FZegar.start();
    }

private:
    QTimer FZegar;
};

} // namespace

class TestKlient : public QObject {
    Q_OBJECT

private slots:
    void ciasteczkaIdaOdLogowaniaDoListy();
    void statusInnyNiz2xxDajeLinieStatusu_data();
    void statusInnyNiz2xxDajeLinieStatusu();
    void trescDocieraBajtWBajt();
    void stronaDekodowanaJakoCp1250();
    void certyfikatNieprzechodziWeryfikacji_data();
    void certyfikatNieprzechodziWeryfikacji();
    void zamknietyPortZawodziOdRazu();
    void brakUzgodnieniaTlsKonczySiePoSekundzie();
    void zerwanePolaczenie();
    void domyslneLimity();
    void trescPonadLimitZawodzi_data();
    void trescPonadLimitZawodzi();
    void powodJakGoPrzyslano();
    void naglowkiPonadLimitZawodza_data();
    void naglowkiPonadLimitZawodza();
    void wolnySerwerKonczyZapytanie_data();
    void wolnySerwerKonczyZapytanie();
    void terminKonczyZapytanie();
    void petlaZdarzenKreciSiePodczasZapytania();
    void zakonczeniePrzerywaZapytanie();
    void wyjscieAplikacjiPorzucaZapytanie();
    void wyjatekZObslugiZdarzenia();
    void zniszczenieWTrakcieZapytania();
    void serwerKonczySieZTestem();
};

void TestKlient::ciasteczkaIdaOdLogowaniaDoListy()
{
    FakeProvider fp(Fixture());
    QVERIFY2(fp.started(), qPrintable(fp.error()));
    {
        TKlientCurl klient;
        QVERIFY(klient.Post(Adres(fp, u"index.php"_qs), gLogin).contains(u"Welcome, jan."_qs));
        QVERIFY(klient.Polaczony());
        // Closing the connection keeps the session's cookies.
        klient.Rozlacz();
        QVERIFY(!klient.Polaczony());
        QVERIFY(klient.Get(Adres(fp, u"calls.php"_qs)).contains(u"<span id=\"balanceid\">"_qs));
    }
    // A new client starts without cookies.
    TKlientCurl obcy;
    QCOMPARE(Blad([&] { obcy.Get(Adres(fp, u"calls.php"_qs)); }), u"HTTP/1.1 403 Forbidden"_qs);

    const QList<FakeRequest> zadania = fp.requests();
    QCOMPARE(zadania.size(), 3);
    QCOMPARE(zadania[0].method, u"POST"_qs);
    QCOMPARE(zadania[0].contentType, u"application/x-www-form-urlencoded"_qs);
    QCOMPARE(zadania[0].userAgent, u"Mozilla/4.0 (compatible; MSIE 5.01; WindowsNT 5.0)"_qs);
    QCOMPARE(zadania[0].cookie, QString());
    QVERIFY(zadania[1].cookie.startsWith(u"PHPSESSID="_qs));
    QCOMPARE(zadania[1].method, u"GET"_qs);
    QCOMPARE(zadania[2].cookie, QString());
}

void TestKlient::statusInnyNiz2xxDajeLinieStatusu_data()
{
    QTest::addColumn<QByteArray>("zachowanie");
    QTest::addColumn<QString>("linia");
    QTest::newRow("redirect") << QByteArray(R"("answers":{"login":"redirect"})") << u"HTTP/1.1 302 Found"_qs;
    QTest::newRow("500") << QByteArray(R"("answers":{"login":"error500"})") << u"HTTP/1.1 500 Internal Server Error"_qs;
}

void TestKlient::statusInnyNiz2xxDajeLinieStatusu()
{
    QFETCH(QByteArray, zachowanie);
    QFETCH(QString, linia);
    FakeProvider fp(Fixture("," + zachowanie));
    QVERIFY2(fp.started(), qPrintable(fp.error()));
    TKlientCurl klient;
    QCOMPARE(Blad([&] { klient.Post(Adres(fp, u"index.php"_qs), gLogin); }), linia);
    // A redirect is not followed.
    QCOMPARE(fp.requests().size(), 1);
}

void TestKlient::trescDocieraBajtWBajt()
{
    FakeProvider fp(Fixture());
    QVERIFY2(fp.started(), qPrintable(fp.error()));
    QByteArray tresc = "username=jan&password=a&b=c+d%e" + KodujCp1250(u"ł"_qs) + "&pass=";
    for (int b = 0; b < 256; ++b)
        tresc.append(char(b));
    TKlientCurl klient;
    klient.Post(Adres(fp, u"index.php"_qs), tresc);
    const QList<FakeRequest> zadania = fp.requests();
    QCOMPARE(zadania.size(), 1);
    QCOMPARE(zadania[0].body, tresc);
}

void TestKlient::stronaDekodowanaJakoCp1250()
{
    QByteArray bajty;
    for (int b = 0x80; b <= 0xFF; ++b)
        bajty.append(char(b));
    FakeProvider fp(Fixture(R"(,"pageHex":")" + bajty.toHex() + "\""));
    QVERIFY2(fp.started(), qPrintable(fp.error()));
    TKlientCurl klient;
    klient.Post(Adres(fp, u"index.php"_qs), gLogin);
    const QString strona = klient.Get(Adres(fp, u"calls.php"_qs));
    QCOMPARE(strona.size(), 128);
    QCOMPARE(strona, DekodujCp1250(bajty));
    QCOMPARE(strona[0x80 - 0x80], QChar(0x20AC)); // €
    QCOMPARE(strona[0x8A - 0x80], QChar(0x0160)); // Š
    QCOMPARE(strona[0xA5 - 0x80], QChar(0x0104)); // Ą
    QCOMPARE(strona[0xB3 - 0x80], QChar(0x0142)); // ł
    QCOMPARE(strona[0xEA - 0x80], QChar(0x0119)); // ę
    QCOMPARE(strona[0xFF - 0x80], QChar(0x02D9)); // ˙
}

void TestKlient::certyfikatNieprzechodziWeryfikacji_data()
{
    QTest::addColumn<FakeProvider::Certificate>("certyfikat");
    QTest::addColumn<bool>("zaufaneSystemu");
    QTest::newRow("unknown CA") << FakeProvider::Certificate::UnknownCa << false;
    QTest::newRow("wrong host") << FakeProvider::Certificate::WrongHost << false;
    // Without KESTROVA_CA_FILE the system's roots decide, and they do not know the run's CA.
    QTest::newRow("system roots") << FakeProvider::Certificate::Trusted << true;
}

void TestKlient::certyfikatNieprzechodziWeryfikacji()
{
    QFETCH(FakeProvider::Certificate, certyfikat);
    QFETCH(bool, zaufaneSystemu);
    FakeProvider fp(Fixture(), certyfikat);
    QVERIFY2(fp.started(), qPrintable(fp.error()));
    if (zaufaneSystemu)
        qunsetenv("KESTROVA_CA_FILE");
    // Loading the system's roots is part of the handshake and can outlast the usual second
    // on a loaded machine: this is about the verdict, not the limit.
    TLimityZapytania limity;
    limity.Polaczenie = 60s;
    TKlientCurl klient(limity);
    const QString blad = Blad([&] { klient.Post(Adres(fp, u"index.php"_qs), gLogin); });
    QCOMPARE(blad, u"Certyfikat serwera nie przeszedł weryfikacji."_qs);
    QCOMPARE(fp.requests().size(), 0);
}

void TestKlient::zamknietyPortZawodziOdRazu()
{
    quint16 port = 0;
    {
        FakeProvider fp(Fixture());
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        port = fp.port();
    }
    TKlientCurl klient;
    // Refused, not timed out: the time-outs have messages of their own.
    const QString blad = Blad([&] { klient.Get(u"https://myaccount.acme.localhost:%1/clx/calls.php"_qs.arg(port)); });
    QCOMPARE(blad, u"Nie można połączyć się z serwerem."_qs);
}

// A listener that never accepts still completes TCP handshakes, but TLS never starts.
void TestKlient::brakUzgodnieniaTlsKonczySiePoSekundzie()
{
    const int gniazdo = socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(gniazdo >= 0);
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t dlugosc = sizeof adres;
    QVERIFY(bind(gniazdo, reinterpret_cast<sockaddr *>(&adres), sizeof adres) == 0);
    QVERIFY(listen(gniazdo, 8) == 0);
    QVERIFY(getsockname(gniazdo, reinterpret_cast<sockaddr *>(&adres), &dlugosc) == 0);

    TKlientCurl klient;
    // Ended by the connection limit; bench_klient measures how long that takes.
    const QString blad =
        Blad([&] { klient.Get(u"https://myaccount.acme.localhost:%1/"_qs.arg(ntohs(adres.sin_port))); });
    close(gniazdo);
    QCOMPARE(blad, u"Serwer nie odpowiedział w wyznaczonym czasie."_qs);
}

void TestKlient::zerwanePolaczenie()
{
    FakeProvider fp(Fixture(R"(,"answers":{"login":"drop"})"));
    QVERIFY2(fp.started(), qPrintable(fp.error()));
    TKlientCurl klient;
    const QString blad = Blad([&] { klient.Post(Adres(fp, u"index.php"_qs), gLogin); });
    QCOMPARE(blad, u"Serwer zerwał połączenie."_qs);
}

void TestKlient::domyslneLimity()
{
    const TLimityZapytania limity;
    QCOMPARE(limity.MaxOdpowiedz, 64 * 1024 * 1024);
    QCOMPARE(limity.MinPredkosc, 300);
    QCOMPARE(limity.CzasWolny, 30s);
    QCOMPARE(limity.Termin, 300s);
    QCOMPARE(limity.Polaczenie, 1000ms);
}

void TestKlient::trescPonadLimitZawodzi_data()
{
    QTest::addColumn<QByteArray>("zachowanie");
    QTest::addColumn<qsizetype>("limit");
    QTest::addColumn<QString>("blad");
    const QString zaDuza = u"Odpowiedź serwera przekracza 1 MiB."_qs;
    const qsizetype mib = 1024 * 1024;
    const auto strona = [](qsizetype n) { return R"("pageHex":")" + QByteArray(n, 'x').toHex() + '"'; };
    QTest::newRow("endless chunked") << QByteArray(R"("answers":{"calls":"endless"})") << mib << zaDuza;
    QTest::newRow("huge Content-Length") << QByteArray(R"("answers":{"calls":"hugeLength"})") << mib << zaDuza;
    QTest::newRow("one byte past") << strona(mib + 1) << mib << zaDuza;
    QTest::newRow("exactly the cap") << strona(mib) << mib << QString();
    QTest::newRow("half a MiB cap") << strona(mib) << mib / 2 << u"Odpowiedź serwera przekracza 0.5 MiB."_qs;
}

void TestKlient::trescPonadLimitZawodzi()
{
    QFETCH(QByteArray, zachowanie);
    QFETCH(qsizetype, limit);
    QFETCH(QString, blad);
    FakeProvider fp(Fixture("," + zachowanie));
    QVERIFY2(fp.started(), qPrintable(fp.error()));
    TKlientCurl klient({.MaxOdpowiedz = limit});
    klient.Post(Adres(fp, u"index.php"_qs), gLogin);
    QString strona;
    QCOMPARE(Blad([&] { strona = klient.Get(Adres(fp, u"calls.php"_qs)); }), blad.isEmpty() ? u"<no error>"_qs : blad);
    if (blad.isEmpty())
        QCOMPARE(strona.size(), limit);
    // The client stays usable after a refused page.
    QVERIFY(klient.Get(Adres(fp, u"index.php?part=logoff"_qs)).contains(u"logged off"_qs));
}

// The reason phrase is the server's bytes, markup and escape codes included: those who show
// it decide how.
void TestKlient::powodJakGoPrzyslano()
{
    const QByteArray powod = "<a href=\"https://x.example/\">Zaloguj si\xc4\x99</a>\x1b]0;t\x07\x1b[2J\x9b"
                             "31m!";
    FakeProvider fp(Fixture(R"(,"answers":{"login":"reason"},"reasonHex":")" + powod.toHex() + '"'));
    QVERIFY2(fp.started(), qPrintable(fp.error()));
    TKlientCurl klient;
    QCOMPARE(Blad([&] { klient.Post(Adres(fp, u"index.php"_qs), gLogin); }),
             u"HTTP/1.1 503 "_qs + QString::fromLatin1(powod));
}

void TestKlient::naglowkiPonadLimitZawodza_data()
{
    QTest::addColumn<QByteArray>("odpowiedz");
    QTest::addColumn<qsizetype>("bajty");
    QTest::addColumn<int>("wiersze");
    const TLimityZapytania domyslne;
    QCOMPARE(domyslne.MaxNaglowki, 64 * 1024);
    QCOMPARE(domyslne.MaxLiczbaNaglowkow, 200);
    // curl itself refuses a line over 100 KiB, before the client counts it.
    QTest::newRow("one line of 20 MB") << QByteArray("hugeHeader") << domyslne.MaxNaglowki
                                       << domyslne.MaxLiczbaNaglowkow;
    QTest::newRow("5000 cookies, by bytes")
        << QByteArray("manyCookies") << domyslne.MaxNaglowki << domyslne.MaxLiczbaNaglowkow;
    QTest::newRow("5000 cookies, by lines") << QByteArray("manyCookies") << qsizetype(1024) * 1024 << 4999;
}

// Headers past a cap end the request with a message that says so, not "out of memory"
// or a dropped connection, and the client stays usable.
void TestKlient::naglowkiPonadLimitZawodza()
{
    QFETCH(QByteArray, odpowiedz);
    QFETCH(qsizetype, bajty);
    QFETCH(int, wiersze);
    FakeProvider fp(Fixture(R"(,"answers":{"calls":")" + odpowiedz + R"("})"));
    QVERIFY2(fp.started(), qPrintable(fp.error()));
    TKlientCurl klient({.MaxNaglowki = bajty, .MaxLiczbaNaglowkow = wiersze});
    klient.Post(Adres(fp, u"index.php"_qs), gLogin);
    QCOMPARE(Blad([&] { klient.Get(Adres(fp, u"calls.php"_qs)); }), u"Nagłówki odpowiedzi serwera są za duże."_qs);
    QVERIFY(klient.Get(Adres(fp, u"index.php?part=logoff"_qs)).contains(u"logged off"_qs));
}

// Silence is a speed of nought: both fail once the floor has not been reached for the limit's time.
void TestKlient::wolnySerwerKonczyZapytanie_data()
{
    QTest::addColumn<QByteArray>("odpowiedz");
    QTest::newRow("never answers") << QByteArray("hang");
    QTest::newRow("one byte a second") << QByteArray("trickle");
}

void TestKlient::wolnySerwerKonczyZapytanie()
{
    QFETCH(QByteArray, odpowiedz);
    FakeProvider fp(Fixture(R"(,"answers":{"login":")" + odpowiedz + R"("})"));
    QVERIFY2(fp.started(), qPrintable(fp.error()));
    TKlientCurl klient({.CzasWolny = 1s});
    QCOMPARE(Blad([&] { klient.Post(Adres(fp, u"index.php"_qs), gLogin); }),
             u"Serwer przysyłał mniej niż 300 B/s przez 1 s."_qs);
    QCOMPARE(fp.requests().size(), 1);
}

// A body that keeps above the speed floor still ends at the request's deadline.
void TestKlient::terminKonczyZapytanie()
{
    FakeProvider fp(Fixture(R"(,"answers":{"login":"trickle"})"));
    QVERIFY2(fp.started(), qPrintable(fp.error()));
    TKlientCurl klient({.MinPredkosc = 0, .Termin = 1500ms});
    QCOMPARE(Blad([&] { klient.Post(Adres(fp, u"index.php"_qs), gLogin); }), u"Zapytanie trwało dłużej niż 1.5 s."_qs);
}

void TestKlient::petlaZdarzenKreciSiePodczasZapytania()
{
    FakeProvider fp(Fixture(R"(,"delaysMs":{"login":600})"));
    QVERIFY2(fp.started(), qPrintable(fp.error()));
    int tykniecia = 0;
    QTimer zegar;
    zegar.setInterval(10);
    connect(&zegar, &QTimer::timeout, this, [&] { ++tykniecia; });
    zegar.start();
    TKlientCurl klient;
    QVERIFY(klient.Post(Adres(fp, u"index.php"_qs), gLogin).contains(u"Welcome"_qs));
    QVERIFY2(tykniecia >= 10, qPrintable(QString::number(tykniecia)));
}

// Zakoncz gives up the request under way, and fails every later one at once.
void TestKlient::zakonczeniePrzerywaZapytanie()
{
    FakeProvider fp(Fixture(R"(,"answers":{"login":"trickle"})"));
    QVERIFY2(fp.started(), qPrintable(fp.error()));
    TKlientCurl klient;
    TPoZadaniu czujka(fp, [&] { klient.Zakoncz(); });
    const QString przerwano = u"Zapytanie przerwano."_qs;
    QCOMPARE(Blad([&] { klient.Post(Adres(fp, u"index.php"_qs), gLogin); }), przerwano);
    QCOMPARE(Blad([&] { klient.Get(Adres(fp, u"calls.php"_qs)); }), przerwano);
    QCOMPARE(fp.requests().size(), 1);
}

// The request's own event loop ends early when the application quits: the request
// is given up rather than waited out. A quit application runs no more event loops,
// so the test runs itself again for this.
void TestKlient::wyjscieAplikacjiPorzucaZapytanie()
{
    if (qEnvironmentVariableIsSet("KESTROVA_WYJSCIE")) {
        FakeProvider fp(Fixture(R"(,"answers":{"login":"trickle"})"));
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        TKlientCurl klient;
        TPoZadaniu czujka(fp, [] { QCoreApplication::exit(3); });
        std::printf("BLAD %s\n", qPrintable(Blad([&] { klient.Post(Adres(fp, u"index.php"_qs), gLogin); })));
        std::fflush(stdout);
        return;
    }
    QProcess dziecko;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(u"KESTROVA_WYJSCIE"_qs, u"1"_qs);
    dziecko.setProcessEnvironment(srodowisko);
    dziecko.start(QCoreApplication::applicationFilePath(), {u"wyjscieAplikacjiPorzucaZapytanie"_qs});
    QVERIFY(dziecko.waitForFinished(60000));
    const QString wyjscie = QString::fromUtf8(dziecko.readAllStandardOutput());
    QVERIFY2(wyjscie.contains(u"BLAD Zapytanie przerwano.\n"_qs), qPrintable(wyjscie));
    QCOMPARE(dziecko.exitStatus(), QProcess::NormalExit);
}

// An exception out of a handler that runs during the request leaves the request's
// loop: it reaches the caller, and the worker thread is not left running.
void TestKlient::wyjatekZObslugiZdarzenia()
{
    FakeProvider fp(Fixture(R"(,"answers":{"login":"trickle"})"));
    QVERIFY2(fp.started(), qPrintable(fp.error()));
    TKlientCurl klient;
    TPoZadaniu czujka(fp, [] { throw std::runtime_error("handler"); });
    QString tekst;
    try {
        klient.Post(Adres(fp, u"index.php"_qs), gLogin);
    } catch (const std::runtime_error &e) {
        tekst = QString::fromUtf8(e.what());
    }
    QCOMPARE(tekst, u"handler"_qs);
    // The client is free for the next request.
    QVERIFY(klient.Get(Adres(fp, u"index.php?part=logoff"_qs)).contains(u"logged off"_qs));
}

// A handler may destroy the client while its request runs: the request is given up
// and the cookie store and handle outlive it.
void TestKlient::zniszczenieWTrakcieZapytania()
{
    FakeProvider fp(Fixture(R"(,"answers":{"login":"trickle"})"));
    QVERIFY2(fp.started(), qPrintable(fp.error()));
    auto klient = std::make_unique<TKlientCurl>();
    IKlientHttp *wolany = klient.get();
    TPoZadaniu czujka(fp, [&] { klient.reset(); });
    QCOMPARE(Blad([&] { wolany->Post(Adres(fp, u"index.php"_qs), gLogin); }), u"Zapytanie przerwano."_qs);
    QVERIFY(!klient);
}

// A test killed before its clean-up leaves no server behind. The test runs itself
// again as the victim, which starts a server, tells its pid and kills itself.
void TestKlient::serwerKonczySieZTestem()
{
    if (qEnvironmentVariableIsSet("KESTROVA_OFIARA")) {
        FakeProvider fp(Fixture());
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        std::printf("PID %lld\n", fp.pid());
        std::fflush(stdout);
        raise(SIGKILL);
    }
    QProcess ofiara;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(u"KESTROVA_OFIARA"_qs, u"1"_qs);
    ofiara.setProcessEnvironment(srodowisko);
    ofiara.start(QCoreApplication::applicationFilePath(), {u"serwerKonczySieZTestem"_qs});
    QVERIFY(ofiara.waitForFinished(20000));
    QCOMPARE(ofiara.exitStatus(), QProcess::CrashExit);
    const QByteArray wyjscie = ofiara.readAllStandardOutput();
    const qsizetype od = wyjscie.indexOf("PID ");
    QVERIFY2(od >= 0, wyjscie.constData());
    const pid_t serwer = pid_t(wyjscie.mid(od + 4, wyjscie.indexOf('\n', od) - od - 4).toLongLong());
    QVERIFY(serwer > 0);
    // Gone, or a zombie waiting for whoever adopted it.
    const auto zyje = [serwer] {
        QFile stan(u"/proc/%1/stat"_qs.arg(serwer));
        if (!stan.open(QIODevice::ReadOnly))
            return false;
        const QByteArray linia = stan.readAll();
        return linia.mid(linia.lastIndexOf(')') + 2, 1) != "Z";
    };
    const auto sprzatanie = qScopeGuard([&] {
        if (zyje())
            kill(serwer, SIGKILL);
    });
    QTRY_VERIFY_WITH_TIMEOUT(!zyje(), 20000);
}

QTEST_GUILESS_MAIN(TestKlient)
#include "tst_klient.moc"
