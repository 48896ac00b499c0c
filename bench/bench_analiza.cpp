// Figures for the mask matcher and the analysis of all accounts.
#include "Analiza.h"
#include "DaneBench.h"
#include "Maski.h"

#include <QLocale>
#include <benchmark/benchmark.h>

namespace {

// A mask that would take exponential time if every split at each "*" were retried.
void BM_MaskaWieluGwiazdek(benchmark::State &state)
{
    const QString maska = QStringLiteral("*0*0*0*0*0*0*0*0*0*0*1");
    const QString numer(state.range(0), u'0');
    for (auto _ : state)
        benchmark::DoNotOptimize(PasujeDoMaski(numer, maska));
}
BENCHMARK(BM_MaskaWieluGwiazdek)->Arg(127)->Arg(255)->Unit(benchmark::kMicrosecond);

void BM_MaskaZwykla(benchmark::State &state)
{
    const QString maska = QStringLiteral("+4870?????*");
    const QString numer = QStringLiteral("+48701234567");
    for (auto _ : state)
        benchmark::DoNotOptimize(PasujeDoMaski(numer, maska));
}
BENCHMARK(BM_MaskaZwykla);

void BM_PrzeliczWszystkie(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    TKontaSts sts = StanyKont(int(state.range(0)), int(state.range(1)));
    const TMaski maski{"; płatne", "+4870*", "+48800*", "+49*", "+44???????", "+1*"};
    const TKonf konf;
    for (auto _ : state) {
        PrzeliczWszystkie(sts, konf, maski);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_PrzeliczWszystkie)->Args({100, 1000})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
