// Figures for the mask matcher and the analysis of all accounts.
#include "Analiza.h"
#include "DataCzas.h"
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

TKontaSts Konta(int konta, int rozmowy)
{
    const TDateTime odczyt = ZbudujDataCzas(2024, 3, 6, 10, 0, 0);
    TKontaSts wynik(konta);
    for (TKontoSts &sts : wynik) {
        sts.DataOdczytu = odczyt;
        sts.CzytSts = csOdczytano;
        sts.ileKasyLeft = 1234;
        sts.ileDaysLeft = 30;
        for (int i = 0; i < rozmowy; ++i) {
            const QString numer = i % 10 == 0
                ? QStringLiteral("+4822%1+4870%1").arg(100000 + i)
                : QStringLiteral("+48%1").arg(600000000 + i * 7919);
            sts.Pol.append(TPolaczenie{odczyt - i * 0.01, numer, 30 + i % 600, i % 3 == 0 ? 29 : 0});
        }
    }
    return wynik;
}

void BM_PrzeliczWszystkie(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    TKontaSts sts = Konta(int(state.range(0)), int(state.range(1)));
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
