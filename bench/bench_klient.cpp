// How long the event loop stands still during a request: the longest gap between two
// ticks of a 10 ms timer, while a slow provider thinks and while a call list of
// 100,000 rows comes in (whose size in bytes is reported too); and how long a
// request takes to give up once aborted, on a listener that never starts TLS, and
// on a closed port.

#include "provider/KlientCurl.h"
#include "support/FakeProvider.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QByteArray gFixture =
    R"({"accounts":[{"domain":"acme.localhost","login":"jan","password":"tajne","delaysMs":{"login":2000}}]})";

const QByteArray gLogowanie = "username=jan&password=tajne&user=jan&pass=tajne";

// The longest time between two ticks of a 10 ms timer while f runs, in ms.
template <typename F> qint64 NajdluzszaPrzerwa(F f)
{
    QElapsedTimer czas;
    qint64 poprzednie = 0, najdluzsza = 0;
    QTimer zegar;
    zegar.setTimerType(Qt::PreciseTimer);
    zegar.setInterval(10);
    QObject::connect(&zegar, &QTimer::timeout, [&] {
        const qint64 teraz = czas.elapsed();
        najdluzsza = std::max(najdluzsza, teraz - poprzednie);
        poprzednie = teraz;
    });
    czas.start();
    zegar.start();
    f();
    return std::max(najdluzsza, czas.elapsed() - poprzednie);
}

void BM_PrzerwaPetliPodczasZapytania(benchmark::State &state)
{
    FakeProvider fp(gFixture);
    if (!fp.started()) {
        state.SkipWithError(qPrintable(fp.error()));
        return;
    }
    const QString adres = u"https://myaccount."_qs + fp.domain(u"acme.localhost"_qs) + u"/clx/index.php"_qs;
    qint64 najdluzsza = 0;
    for (auto _ : state) {
        TKlientCurl klient;
        najdluzsza = std::max(najdluzsza, NajdluzszaPrzerwa([&] { klient.Post(adres, gLogowanie); }));
    }
    state.counters["longest_gap_ms"] = double(najdluzsza);
}
BENCHMARK(BM_PrzerwaPetliPodczasZapytania)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StronaStuTysiecyWierszy(benchmark::State &state)
{
    QJsonArray rozmowy;
    const QJsonObject rozmowa{{"date", "07-03-15"},
                              {"time", "14:05:09"},
                              {"number", "0048221234567"},
                              {"duration", "00:01:30"},
                              {"cost", "0.29"}};
    for (int i = 0; i < 100000; ++i)
        rozmowy.append(rozmowa);
    const QJsonObject konto{{"domain", "acme.localhost"}, {"login", "jan"},   {"password", "tajne"},
                            {"balance", "12.50"},         {"freeDays", "45"}, {"calls", rozmowy}};
    FakeProvider fp(QJsonDocument(QJsonObject{{"accounts", QJsonArray{konto}}}).toJson(QJsonDocument::Compact));
    if (!fp.started()) {
        state.SkipWithError(qPrintable(fp.error()));
        return;
    }
    const QString strony = u"https://myaccount."_qs + fp.domain(u"acme.localhost"_qs) + u"/clx/"_qs;
    qint64 najdluzsza = 0;
    qsizetype bajty = 0;
    for (auto _ : state) {
        TKlientCurl klient;
        klient.Post(strony + u"index.php"_qs, gLogowanie);
        najdluzsza =
            std::max(najdluzsza, NajdluzszaPrzerwa([&] { bajty = klient.Get(strony + u"calls.php"_qs).size(); }));
    }
    state.counters["page_bytes"] = double(bajty);
    state.counters["longest_gap_ms"] = double(najdluzsza);
}
BENCHMARK(BM_StronaStuTysiecyWierszy)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// From Zakoncz, called from the event loop while a provider sends nothing, to the
// request's failure: how soon the abort button and the program's end take effect.
void BM_PrzerwanieZapytania(benchmark::State &state)
{
    FakeProvider fp(R"({"accounts":[{"domain":"acme.localhost","answers":{"login":"hang"}}]})");
    if (!fp.started()) {
        state.SkipWithError(qPrintable(fp.error()));
        return;
    }
    const QString adres = u"https://myaccount."_qs + fp.domain(u"acme.localhost"_qs) + u"/clx/index.php"_qs;
    qint64 najdluzej = 0;
    for (auto _ : state) {
        TKlientCurl klient;
        QElapsedTimer czas;
        QTimer::singleShot(300, [&] {
            czas.start();
            klient.Zakoncz();
        });
        try {
            klient.Post(adres, gLogowanie);
        } catch (const EBlad &) {
        }
        najdluzej = std::max(najdluzej, czas.elapsed());
    }
    state.counters["longest_abort_ms"] = double(najdluzej);
}
BENCHMARK(BM_PrzerwanieZapytania)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// A listener that never accepts: the handshake completes, TLS never starts, and the
// connect limit ends the request.
void BM_BrakUzgodnieniaTls(benchmark::State &state)
{
    const int gniazdo = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t dlugosc = sizeof adres;
    if (gniazdo < 0 || bind(gniazdo, reinterpret_cast<sockaddr *>(&adres), sizeof adres) != 0 || listen(gniazdo, 8) != 0
        || getsockname(gniazdo, reinterpret_cast<sockaddr *>(&adres), &dlugosc) != 0) {
        state.SkipWithError("no listener");
        if (gniazdo >= 0)
            close(gniazdo);
        return;
    }
    const QString url = u"https://myaccount.acme.localhost:%1/"_qs.arg(ntohs(adres.sin_port));
    for (auto _ : state) {
        TKlientCurl klient;
        try {
            klient.Get(url);
        } catch (const EBlad &) {
        }
    }
    close(gniazdo);
}
BENCHMARK(BM_BrakUzgodnieniaTls)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// A port nobody listens on: refused at once.
void BM_ZamknietyPort(benchmark::State &state)
{
    quint16 port = 0;
    {
        FakeProvider fp(gFixture);
        port = fp.port();
    }
    if (port == 0) {
        state.SkipWithError("no free port");
        return;
    }
    const QString url = u"https://myaccount.acme.localhost:%1/clx/calls.php"_qs.arg(port);
    for (auto _ : state) {
        TKlientCurl klient;
        try {
            klient.Get(url);
        } catch (const EBlad &) {
        }
    }
}
BENCHMARK(BM_ZamknietyPort)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
