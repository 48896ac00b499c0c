// How long the event loop stands still while a request waits for a slow provider:
// the longest gap between two ticks of a 10 ms timer during one request.

#include "FakeProvider.h"
#include "KlientCurl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

const QByteArray gFixture =
    R"({"accounts":[{"domain":"acme.localhost","login":"jan","password":"tajne","delaysMs":{"login":2000}}]})";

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
        QElapsedTimer czas;
        qint64 poprzednie = 0;
        QTimer zegar;
        zegar.setTimerType(Qt::PreciseTimer);
        zegar.setInterval(10);
        QObject::connect(&zegar, &QTimer::timeout, [&] {
            const qint64 teraz = czas.elapsed();
            najdluzsza = std::max(najdluzsza, teraz - poprzednie);
            poprzednie = teraz;
        });
        TKlientCurl klient;
        czas.start();
        zegar.start();
        klient.Post(adres, "username=jan&password=tajne&user=jan&pass=tajne");
        najdluzsza = std::max(najdluzsza, czas.elapsed() - poprzednie);
    }
    state.counters["longest_gap_ms"] = double(najdluzsza);
}
BENCHMARK(BM_PrzerwaPetliPodczasZapytania)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
