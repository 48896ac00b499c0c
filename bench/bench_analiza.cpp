// Figures for the mask matcher and the analysis of all accounts.
#include "DaneBench.h"
#include "Strony.h"
#include "analysis/Analiza.h"
#include "analysis/Maski.h"
#include "model/DataCzas.h"
#include "model/ini/Cp1250.h"
#include "provider/ListaRozmow.h"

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

// A hostile page: 184,000 conference calls of 100 numbers each, the masks wildcards that
// no number fits; the page is read once, outside the timing. The second argument 1 gives
// every row numbers of its own, so nothing repeats.
void BM_Konferencje(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const QDate dzien(2024, 3, 6);
    TFakeKonto k;
    k.rozmowy = RozmowyKonferencyjne(int(state.range(0)), dzien);
    if (state.range(1) == 1)
        for (qsizetype i = 0; i < k.rozmowy.size(); ++i)
            k.rozmowy[i].numer = RozmowyKonferencyjne(1, dzien, QStringLiteral("+9%1").arg(i))[0].numer;
    TKontoSts sts;
    sts.DataOdczytu = ZbudujDataCzas(2024, 3, 6, 23, 59, 59);
    sts.ileDaysLeft = 30;
    CzytajListeRozmow(sts.Pol, DekodujCp1250(StronaListy(k)));
    const TMaskiNumerow maski(TMaski(10, QStringLiteral("?*a*b*c*d*e*8?")));
    const TKonf konf;
    for (auto _ : state) {
        PrzeliczKonto(&sts, konf, maski);
        benchmark::DoNotOptimize(LinieRozmow(sts, konf, maski));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Konferencje)->Args({184000, 0})->Args({184000, 1})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
