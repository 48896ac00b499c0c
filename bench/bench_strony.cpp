// The page readers against a plain scan of the same page for the markers they look for,
// on the page the provider serves.

#include "DaneBench.h"
#include "provider/ListaRozmow.h"
#include "provider/StronaKonta.h"

#include <benchmark/benchmark.h>
#include <map>

namespace {

// Returns the page of that many rows, built at the first request and shared by the four
// benchmarks. The library may call a benchmark function several times to settle its iteration
// count, and a std::map keeps references to its elements valid when others are added.
const QString &Strona(int wiersze)
{
    static std::map<int, QString> strony;
    auto it = strony.find(wiersze);
    if (it == strony.end())
        it = strony.emplace(wiersze, StronaBench(wiersze)).first;
    return it->second;
}

qsizetype Zlicz(QStringView tekst, QStringView znacznik)
{
    qsizetype n = 0;
    // Continues behind the marker just found, so matches never overlap. The marker must not be
    // empty, or the search would stay in one place.
    for (qsizetype i = tekst.indexOf(znacznik); i >= 0; i = tekst.indexOf(znacznik, i + znacznik.size()))
        ++n;
    return n;
}

void Oznacz(benchmark::State &state, const QString &strona)
{
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Counts the decoded text at two bytes a character, twice the size of the Cp1250 page.
    state.SetBytesProcessed(state.iterations() * strona.size() * qsizetype(sizeof(QChar)));
}

void BM_CzytajListeRozmow(benchmark::State &state)
{
    const QString &strona = Strona(int(state.range(0)));
    TPolKonta lista;
    for (auto _ : state) {
        CzytajListeRozmow(lista, strona);
        benchmark::DoNotOptimize(lista.data());
    }
    // The list is reused by every pass, so the count fits only if each read replaces the rows of
    // the one before.
    if (lista.size() != state.range(0))
        state.SkipWithError("rows lost");
    Oznacz(state, strona);
}

// Every row's start, and nothing more.
void BM_SkanListy(benchmark::State &state)
{
    const QString &strona = Strona(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Zlicz(strona, u"<tr>"));
    Oznacz(state, strona);
}

void BM_CzytajStanKonta(benchmark::State &state)
{
    const QString &strona = Strona(int(state.range(0)));
    TKontoSts sts;
    for (auto _ : state) {
        CzytajStanKonta(&sts, strona);
        benchmark::DoNotOptimize(sts.ileKasyLeft);
    }
    // The page's "12.34" has to come out as 1234, in hundredths, and its days as 27.
    if (sts.ileKasyLeft != 1234 || sts.ileDaysLeft != 27)
        state.SkipWithError("wrong figures");
    Oznacz(state, strona);
}

// Every blank entity, then the balance and the end of the free days.
void BM_SkanKonta(benchmark::State &state)
{
    const QString &strona = Strona(int(state.range(0)));
    for (auto _ : state) {
        QStringView t = strona;
        benchmark::DoNotOptimize(Zlicz(t, u"&nbsp;"));
        // Drops everything before the balance, so the next search starts there.
        t = t.mid(t.indexOf(u"<span id=\"balanceid\">"));
        benchmark::DoNotOptimize(t.indexOf(u"<div width=\"100%\""));
    }
    Oznacz(state, strona);
}

} // namespace

BENCHMARK(BM_CzytajListeRozmow)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkanListy)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CzytajStanKonta)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkanKonta)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
