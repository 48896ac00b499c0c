#include "Stanowisko.h"
#include "provider/KlientCurl.h"
#include "support/FakeProvider.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

const QString gDomena = QStringLiteral("acme.localhost");
const QString gHaslo = QStringLiteral("tajne");

// A fixture of one account per entry, each with its answers and delays merged in.
QByteArray Fixture(const QList<QJsonObject> &konta)
{
    QJsonArray lista;
    for (QJsonObject k : konta) {
        if (!k.contains(u"login"))
            k[u"login"] = QStringLiteral("jan");
        if (!k.contains(u"password"))
            k[u"password"] = gHaslo;
        k[u"balance"] = QStringLiteral("12.50");
        k[u"freeDays"] = QStringLiteral("45");
        k[u"wrongPasswordText"] = QStringLiteral("Sorry, password incorrect.");
        k[u"calls"] = QJsonArray{QJsonObject{{"date", "07-03-15"},
                                             {"time", "14:05:09"},
                                             {"number", "0048221234567"},
                                             {"duration", "00:01:30"},
                                             {"cost", "0.29"}}};
        lista << k;
    }
    return QJsonDocument(QJsonObject{{"accounts", lista}}).toJson();
}

QJsonObject Konto(const QString &domena, const QJsonObject &odpowiedzi = {}, const QJsonObject &opoznienia = {})
{
    return QJsonObject{{"domain", domena}, {"answers", odpowiedzi}, {"delaysMs", opoznienia}};
}

QStringList Zadania(const FakeProvider &fp)
{
    QStringList w;
    for (const FakeRequest &r : fp.requests())
        w << r.method + u' ' + r.target;
    return w;
}

// The account list of the workbench, pointed at the fake provider through the curl client.
void NaDostawcy(TStanowisko &st, const FakeProvider &fp, const TLimityZapytania &limity = {})
{
    for (qsizetype i = 0; i < st.Dane.Konta().size(); ++i) {
        st.Dane.Konto(i).login = KodujTekst(QStringLiteral("jan"));
        st.Dane.Konto(i).pass = KodujTekst(gHaslo);
        st.Dane.Konto(i).Betamax = fp.domain(i ? QStringLiteral("k%1.localhost").arg(i) : gDomena);
    }
    st.Cykl.UstawFabrykeKlienta([limity] { return std::make_unique<TKlientCurl>(limity); });
}

// The curl client, noting how each of its requests ended: with the server's answer
// (its first line) or with the message it raised.
class TKlientZWynikami : public IKlientHttp {
public:
    explicit TKlientZWynikami(QStringList &wyniki) : FWyniki(wyniki) {}
    bool Polaczony() const override { return FKlient.Polaczony(); }
    void Rozlacz() override { FKlient.Rozlacz(); }
    QString Post(const QString &adres, const QByteArray &tresc) override
    {
        return Zapisz([&] { return FKlient.Post(adres, tresc); });
    }
    QString Get(const QString &adres) override
    {
        return Zapisz([&] { return FKlient.Get(adres); });
    }
    void Zakoncz() override { FKlient.Zakoncz(); }

private:
    template <typename F> QString Zapisz(F &&zapytanie)
    {
        try {
            QString odpowiedz = zapytanie();
            FWyniki << u"answered"_qs;
            return odpowiedz;
        } catch (const EBlad &e) {
            FWyniki << e.Tekst();
            throw;
        }
    }

    TKlientCurl FKlient;
    QStringList &FWyniki;
};

// What the client itself reports for a request to the address, on a fresh client.
QString BladKlienta(const QString &adres, bool post, const TLimityZapytania &limity = {})
{
    TKlientCurl klient(limity);
    try {
        if (post)
            klient.Post(adres, FormularzLogowania(QStringLiteral("jan"), gHaslo));
        else
            klient.Get(adres);
    } catch (const EBlad &e) {
        return e.Tekst();
    }
    return {};
}

const QString P = QStringLiteral("POST /clx/index.php");
const QString L = QStringLiteral("GET /clx/calls.php");
const QString W = QStringLiteral("GET /clx/index.php?part=logoff");

// Short enough for a server that stalls to fail within seconds.
const TLimityZapytania gKrotkie{.MaxOdpowiedz = 1024 * 1024, .CzasWolny = 1s};

// Places in this process's writable memory that hold the bytes, the needle's own
// buffer left out. The chunks are read through /proc/self/mem into a mapping of
// their own, so reading leaves no copy behind in the heap.
int KopieWPamieci(const QByteArray &szukane)
{
    constexpr qsizetype kawalek = 1 << 20;
    char *bufor =
        static_cast<char *>(mmap(nullptr, kawalek, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (bufor == MAP_FAILED)
        return -1;
    QFile mapy(u"/proc/self/maps"_qs);
    if (!mapy.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> linie = mapy.readAll().split('\n');
    const int pamiec = open("/proc/self/mem", O_RDONLY);
    const auto wlasne = [&](quintptr a) {
        return a == quintptr(szukane.constData()) || (a >= quintptr(bufor) && a < quintptr(bufor) + kawalek);
    };
    int ile = 0;
    for (const QByteArray &linia : linie) {
        const QList<QByteArray> pola = linia.simplified().split(' ');
        if (pola.size() < 2 || !pola[1].startsWith("rw"))
            continue;
        const QList<QByteArray> zakres = pola[0].split('-');
        const quintptr od = zakres.value(0).toULongLong(nullptr, 16), koniec = zakres.value(1).toULongLong(nullptr, 16);
        // Past a gigabyte it is a reservation (a sanitizer's shadow), not what the program wrote.
        if (wlasne(od) || koniec - od > (quintptr(1) << 30))
            continue;
        // Chunks overlap by the needle's length, so none is missed at a border.
        for (quintptr a = od; a < koniec; a += kawalek - szukane.size()) {
            const qsizetype n = qsizetype(std::min<quintptr>(kawalek, koniec - a));
            if (pread(pamiec, bufor, size_t(n), off_t(a)) != n)
                break;
            const QByteArrayView widok(bufor, n);
            for (qsizetype p = widok.indexOf(szukane); p >= 0; p = widok.indexOf(szukane, p + 1))
                if (!wlasne(a + quintptr(p)) && (a == od || p >= szukane.size() - 1))
                    ++ile;
            if (a + quintptr(n) >= koniec)
                break;
        }
    }
    close(pamiec);
    munmap(bufor, kawalek);
    return ile;
}

} // namespace

class TestDostawca : public QObject {
    Q_OBJECT

private slots:
    void udanaSesja()
    {
        FakeProvider fp(Fixture({Konto(gDomena)}));
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        TStanowisko st;
        NaDostawcy(st, fp);
        st.Cykl.CzytajKonto(0);
        QCOMPARE(st.Sts().BladTxt, QString());
        QCOMPARE(st.Sts().CzytSts, csOdczytano);
        QCOMPARE(st.Sts().ileKasyLeft, 1250);
        QCOMPARE(st.Sts().ileDaysLeft, 45);
        QCOMPARE(st.Sts().Pol.size(), 1);
        QCOMPARE(Zadania(fp), (QStringList{P, L, W}));
        // The call list is served only to the session the login opened.
        const QList<FakeRequest> r = fp.requests();
        QVERIFY(r[1].cookie.contains(u"PHPSESSID="));
        QCOMPARE(r[1].cookie, r[2].cookie);
    }

    void bledy_data()
    {
        QTest::addColumn<QJsonObject>("odpowiedzi");
        QTest::addColumn<QString>("haslo"); // the account's password at the provider
        QTest::addColumn<int>("czytSts");
        QTest::addColumn<QString>("bladTxt"); // "POST"/"GET calls": what the client reports there
        QTest::addColumn<QStringList>("zadania");

        const QString K = QStringLiteral("POST"), KL = QStringLiteral("GET calls");
        const auto o = [](const char *strona, const char *odp) { return QJsonObject{{strona, odp}}; };
        const int B = csBlad, O = csOdczytano;
        QTest::newRow("login redirect") << o("login", "redirect") << gHaslo << B << "HTTP/1.1 302 Found"
                                        << QStringList{P};
        QTest::newRow("login 500") << o("login", "error500") << gHaslo << B << "HTTP/1.1 500 Internal Server Error"
                                   << QStringList{P};
        QTest::newRow("login dropped") << o("login", "drop") << gHaslo << B << K << QStringList{P};
        QTest::newRow("login never answers") << o("login", "hang") << gHaslo << B << K << QStringList{P};
        QTest::newRow("wrong password") << QJsonObject{} << "inne" << B << "Nieprawidłowa nazwa użytkownika lub hasło."
                                        << QStringList{P};
        QTest::newRow("call list 500") << o("calls", "error500") << gHaslo << B << "HTTP/1.1 500 Internal Server Error"
                                       << QStringList{P, L};
        QTest::newRow("call list redirect")
            << o("calls", "redirect") << gHaslo << B << "HTTP/1.1 302 Found" << QStringList{P, L};
        // curl sends a request again, once, when a reused connection closes without an answer.
        QTest::newRow("call list dropped") << o("calls", "drop") << gHaslo << B << KL << QStringList{P, L, L};
        QTest::newRow("call list never answers") << o("calls", "hang") << gHaslo << B << KL << QStringList{P, L};
        // Hostile servers: each request fails, at the cap or the speed floor of the limits.
        const QString zaDuza = QStringLiteral("Odpowiedź serwera przekracza 1 MiB.");
        const QString wolny = QStringLiteral("Serwer przysyłał mniej niż 300 B/s przez 1 s.");
        QTest::newRow("call list endless") << o("calls", "endless") << gHaslo << B << zaDuza << QStringList{P, L};
        QTest::newRow("call list huge length")
            << o("calls", "hugeLength") << gHaslo << B << zaDuza << QStringList{P, L};
        QTest::newRow("call list trickles") << o("calls", "trickle") << gHaslo << B << wolny << QStringList{P, L};
        QTest::newRow("login trickles") << o("login", "trickle") << gHaslo << B << wolny << QStringList{P};
        for (const char *odp : {"error500", "redirect", "hang", "trickle"})
            QTest::addRow("log-off %s", odp) << o("logoff", odp) << gHaslo << O << "" << QStringList{P, L, W};
        QTest::newRow("log-off dropped") << o("logoff", "drop") << gHaslo << O << "" << QStringList{P, L, W, W};
    }

    void bledy()
    {
        QFETCH(QJsonObject, odpowiedzi);
        QFETCH(QString, haslo);
        QFETCH(int, czytSts);
        QFETCH(QString, bladTxt);
        QFETCH(QStringList, zadania);
        QJsonObject konto = Konto(gDomena, odpowiedzi);
        konto[u"password"] = haslo;
        FakeProvider fp(Fixture({konto}));
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        TStanowisko st;
        NaDostawcy(st, fp, gKrotkie);
        st.Cykl.CzytajKonto(0);
        QCOMPARE(Zadania(fp), zadania);
        QCOMPARE(int(st.Sts().CzytSts), czytSts);
        if (bladTxt == u"POST" || bladTxt == u"GET calls")
            bladTxt = BladKlienta(QStringLiteral("https://myaccount.%1/clx/%2")
                                      .arg(fp.domain(gDomena), bladTxt == u"POST" ? "index.php" : "calls.php"),
                                  bladTxt == u"POST", gKrotkie);
        QVERIFY(czytSts == csOdczytano || !bladTxt.isEmpty());
        QCOMPARE(st.Sts().BladTxt, bladTxt);
    }

    // No server there, or no such host.
    void bezSerwera_data()
    {
        QTest::addColumn<QString>("domena");
        QTest::addColumn<QString>("poczatek");
        QTest::newRow("connection refused") << "localhost:1"
                                            << "Nie można połączyć się z serwerem.";
        // A label longer than DNS allows: the resolver gives up without asking a name server.
        QTest::newRow("host not found") << QString(64, u'x') + QStringLiteral(".invalid") << "Nie znaleziono serwera.";
    }

    void bezSerwera()
    {
        QFETCH(QString, domena);
        QFETCH(QString, poczatek);
        FakeProvider fp(Fixture({Konto(gDomena)}));
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        TStanowisko st;
        NaDostawcy(st, fp);
        st.Dane.Konto(0).Betamax = domena;
        st.Cykl.CzytajKonto(0);
        QCOMPARE(st.Sts().CzytSts, csBlad);
        QVERIFY2(st.Sts().BladTxt.startsWith(poczatek), qPrintable(st.Sts().BladTxt));
        // The client's message, but for the time curl says it took.
        const QRegularExpression ms(QStringLiteral("\\d+ ms"));
        const QString oczekiwany = BladKlienta(QStringLiteral("https://myaccount.%1/clx/index.php").arg(domena), true);
        QVERIFY(!oczekiwany.isEmpty());
        QCOMPARE(QString(st.Sts().BladTxt).replace(ms, {}), QString(oczekiwany).replace(ms, {}));
    }

    void certyfikaty_data()
    {
        QTest::addColumn<FakeProvider::Certificate>("certyfikat");
        QTest::newRow("unknown CA") << FakeProvider::Certificate::UnknownCa;
        QTest::newRow("another host name") << FakeProvider::Certificate::WrongHost;
    }

    void certyfikaty()
    {
        QFETCH(FakeProvider::Certificate, certyfikat);
        FakeProvider fp(Fixture({Konto(gDomena)}), certyfikat);
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        TStanowisko st;
        NaDostawcy(st, fp);
        st.Dane.Konf().IloscProbCzytD = 1;
        st.Cykl.CzytajDane(false);
        QCOMPARE(st.Sts().CzytSts, csBlad);
        const QString oczekiwany =
            BladKlienta(QStringLiteral("https://myaccount.%1/clx/index.php").arg(fp.domain(gDomena)), true);
        QVERIFY(!oczekiwany.isEmpty());
        QCOMPARE(st.Sts().BladTxt, oczekiwany);
        // Not a byte of HTTP went over the refused connections.
        QCOMPARE(fp.requests().size(), 0);
    }

    void trudneHaslo()
    {
        const QString haslo = QStringLiteral("a&b=c+d%e ł€");
        QJsonObject konto = Konto(gDomena);
        konto[u"login"] = QStringLiteral("jan&user=x");
        konto[u"password"] = haslo;
        FakeProvider fp(Fixture({konto}));
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        TStanowisko st;
        NaDostawcy(st, fp);
        st.Dane.Konto(0).login = KodujTekst(QStringLiteral("jan&user=x"));
        st.Dane.Konto(0).pass = KodujTekst(haslo);
        st.Cykl.CzytajKonto(0);
        QCOMPARE(st.Sts().BladTxt, QString());
        QCOMPARE(st.Sts().CzytSts, csOdczytano);
        QCOMPARE(fp.requests().value(0).body, FormularzLogowania(QStringLiteral("jan&user=x"), haslo));
    }

    // No plain copy of the password stays in memory once the login is done: neither
    // the form's bytes nor the unscrambled text. Looked at while the call list is under
    // way, before later work reuses the freed blocks. The test itself never holds the
    // password: the fixture spells it in hex and the account holds it scrambled.
    void hasloNieZostajeWPamieci()
    {
        const QByteArray zakodowane = "B487C8AE88CDA58DC6A99DCB";
        FakeProvider fp(R"({"accounts":[{"domain":"acme.localhost","login":"jan","answers":{"calls":"trickle"},)"
                        R"("passwordHex":"4b78375177325a7239566234"}]})");
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        TStanowisko st;
        NaDostawcy(st, fp);
        st.Dane.Konto(0).pass = QString::fromLatin1(zakodowane);

        QByteArray bajty(zakodowane.size() / 2, Qt::Uninitialized);
        QByteArray utf16(bajty.size() * 2, '\0');
        for (qsizetype i = 0; i < bajty.size(); ++i) {
            bajty[i] = char(255 - zakodowane.mid(2 * i, 2).toInt(nullptr, 16));
            utf16[2 * i] = bajty[i];
        }
        int kopie = -1, kopie16 = -1;
        QTimer czujka;
        czujka.setInterval(10);
        // The call list's request is under way; the request log is not read, as it holds the form.
        connect(&czujka, &QTimer::timeout, [&] {
            if (!st.Okno.Info.contains(u"Pobieranie listy rozmów..."_qs))
                return;
            czujka.stop();
            kopie = KopieWPamieci(bajty);
            kopie16 = KopieWPamieci(utf16);
            st.Cykl.Przerwij();
        });
        czujka.start();
        st.Cykl.CzytajDane(false);
        QCOMPARE(kopie, 0);
        QCOMPARE(kopie16, 0);
        QCOMPARE(Zadania(fp), (QStringList{P, L}));
    }

    void probyLogowania_data()
    {
        QTest::addColumn<int>("dodatkowe");
        QTest::newRow("none") << 0;
        QTest::newRow("default") << KonfDomyslna.IloscProbCzytD;
    }

    void probyLogowania()
    {
        QFETCH(int, dodatkowe);
        FakeProvider fp(Fixture({Konto(gDomena, {{"calls", "error500"}})}));
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        TStanowisko st;
        NaDostawcy(st, fp);
        st.Dane.Konf().IloscProbCzytD = dodatkowe;
        st.Cykl.CzytajDane(false);
        QCOMPARE(fp.count(u"POST"_qs, u"/clx/index.php"_qs), 1 + dodatkowe);
        QCOMPARE(fp.count(u"GET"_qs, u"/clx/calls.php"_qs), 1 + dodatkowe);
        QCOMPARE(st.Sts().CzytSts, csBlad);
    }

    // The abort flag set while the login is under way, the request left to run: it
    // finishes, nothing more is sent, and both accounts end as aborted.
    void przerwanieWTrakcieLogowania()
    {
        FakeProvider fp(Fixture({Konto(gDomena, {}, {{"login", 800}}), Konto(u"k1.localhost"_qs)}));
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        TStanowisko st(2);
        NaDostawcy(st, fp);
        st.Okno.PetlaZdarzen = true;
        // The flag goes up once the provider holds the login, which it answers 800 ms later.
        QTimer czujka;
        czujka.setInterval(10);
        connect(&czujka, &QTimer::timeout, [&] {
            if (fp.count(u"POST"_qs, u"/clx/index.php"_qs) == 1) {
                czujka.stop();
                st.Okno.UstawPrzerwanie(true);
            }
        });
        czujka.start();
        QStringList wyniki;
        st.Cykl.UstawFabrykeKlienta([&wyniki] { return std::make_unique<TKlientZWynikami>(wyniki); });
        st.Cykl.CzytajDane(false);
        QVERIFY(st.Okno.Przerwano());
        // The login got the provider's answer: a request cut short would have raised.
        QCOMPARE(wyniki, QStringList{u"answered"_qs});
        QCOMPARE(Zadania(fp), QStringList{P});
        for (int i : {0, 1}) {
            QCOMPARE(st.Sts(i).CzytSts, csBlad);
            QCOMPARE(st.Sts(i).BladTxt, u"Przerwano"_qs);
        }
    }

    // A page past the cap fails that account only; the cycle reads the next one.
    void zaDuzaStronaNieZatrzymujeCyklu()
    {
        FakeProvider fp(Fixture({Konto(gDomena, {{"calls", "endless"}}), Konto(u"k1.localhost"_qs)}));
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        TStanowisko st(2);
        NaDostawcy(st, fp, gKrotkie);
        st.Dane.Konf().IloscProbCzytD = 0;
        st.Cykl.CzytajDane(false);
        QCOMPARE(st.Sts(0).CzytSts, csBlad);
        QCOMPARE(st.Sts(0).BladTxt, u"Odpowiedź serwera przekracza 1 MiB."_qs);
        QCOMPARE(st.Sts(1).BladTxt, QString());
        QCOMPARE(st.Sts(1).CzytSts, csOdczytano);
        QCOMPARE(st.Sts(1).ileKasyLeft, 1250);
    }

    // The abort button while a page trickles in: that request is given up at once,
    // with the production limits that would let it run for minutes.
    void przerwanieWTrakcieListy()
    {
        FakeProvider fp(Fixture({Konto(gDomena, {{"calls", "trickle"}}), Konto(u"k1.localhost"_qs)}));
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        TStanowisko st(2);
        NaDostawcy(st, fp);
        QTimer czujka;
        czujka.setInterval(10);
        connect(&czujka, &QTimer::timeout, [&] {
            if (fp.count(u"GET"_qs, u"/clx/calls.php"_qs) == 1) {
                czujka.stop();
                st.Cykl.Przerwij();
            }
        });
        czujka.start();
        st.Cykl.CzytajDane(false);
        QCOMPARE(Zadania(fp), (QStringList{P, L}));
        for (int i : {0, 1}) {
            QCOMPARE(st.Sts(i).CzytSts, csBlad);
            QCOMPARE(st.Sts(i).BladTxt, u"Przerwano"_qs);
        }
    }

    // The event loop keeps turning while the provider thinks over the login: a 10 ms
    // timer ticks again and again before the answer comes. A loop that stood still
    // would deliver one tick at most, once the answer is in. bench_klient measures the
    // longest gap between ticks.
    void oknoNieZamarza()
    {
        FakeProvider fp(Fixture({Konto(gDomena, {}, {{"login", 2000}, {"calls", 300}, {"logoff", 300}})}));
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        TStanowisko st;
        NaDostawcy(st, fp);
        st.Okno.PetlaZdarzen = true;
        int wTrakcieLogowania = 0;
        QTimer timer;
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, [&] {
            if (fp.count(u"POST"_qs, u"/clx/index.php"_qs) == 1 && fp.count(u"GET"_qs, u"/clx/calls.php"_qs) == 0)
                ++wTrakcieLogowania;
        });
        timer.start();
        st.Cykl.CzytajDane(false);
        timer.stop();
        QCOMPARE(st.Sts().CzytSts, csOdczytano);
        QVERIFY2(wTrakcieLogowania >= 5, qPrintable(QString::number(wTrakcieLogowania)));
    }
};

QTEST_GUILESS_MAIN(TestDostawca)
#include "tst_dostawca.moc"
