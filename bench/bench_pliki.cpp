// Figures for the data files at the sizes a log-off must still get through:
// 350,000 accounts make a Konta.kes of about 100 MB.
#include "model/DaneKont.h"
#include "model/Komunikat.h"
#include "model/KontaPlik.h"
#include "model/Konto.h"
#include "model/StanKontPlik.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Each account gets its own index in the name, login and password, so no two records are equal;
// every second one has its last field true.
TKonta DuzoKont(int ile)
{
    TKonta konta;
    konta.reserve(ile);
    for (int i = 0; i < ile; ++i)
        konta.append({QStringLiteral("Konto domowe numer %1, Łódź").arg(i),
                      KodujTekst(QStringLiteral("uzytkownik%1").arg(i)),
                      KodujTekst(QStringLiteral("haslo-bardzo-tajne-%1!").arg(i)), QStringLiteral("voipdiscount.com"),
                      i % 2 == 0});
    return konta;
}

// The program's directory for one benchmark.
struct TKatalog {
    // The directory exists before the constructor's body names it, and it is removed only after
    // the destructor's body has unset the variable.
    QTemporaryDir dir;
    TKatalog() { qputenv("KESTROVA_DIR", QFile::encodeName(dir.path())); }
    ~TKatalog() { qunsetenv("KESTROVA_DIR"); }
};

void BM_KontaDoBajtow(benchmark::State &stan)
{
    // Built outside the loop, so only the conversion to bytes is timed.
    const TKonta konta = DuzoKont(int(stan.range(0)));
    qint64 bajty = 0;
    for (auto _ : stan)
        bajty = KontaDoBajtow(konta).size();
    stan.counters["MB"] = double(bajty) / 1e6;
}
BENCHMARK(BM_KontaDoBajtow)->Arg(350000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZapiszKonta(benchmark::State &stan)
{
    TKatalog k;
    // Declared after k and therefore destroyed before it, while the directory and the variable
    // still exist.
    TDaneKont dane;
    dane.UstawKonta(DuzoKont(int(stan.range(0))));
    for (auto _ : stan)
        dane.ZapiszKonta();
    stan.counters["MB"] = double(QFileInfo(PlikKont()).size()) / 1e6;
}
BENCHMARK(BM_ZapiszKonta)->Arg(350000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WczytajKonta(benchmark::State &stan)
{
    TKatalog k;
    TDaneKont dane;
    dane.UstawKonta(DuzoKont(int(stan.range(0))));
    // The file has to be written once before the loop can read it back.
    dane.ZapiszKonta();
    for (auto _ : stan)
        dane.WczytajKonta();
    // Checked after the last pass only, and by count: equal sizes do not show that the fields
    // survived.
    if (dane.Konta().size() != stan.range(0))
        stan.SkipWithError("accounts lost on the way");
}
BENCHMARK(BM_WczytajKonta)->Arg(350000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The close writes one status record per account as well.
void BM_ZapiszStanKont(benchmark::State &stan)
{
    TKatalog k;
    TDaneKont dane;
    // Default records without calls, so the figure is the cost per record and not per call.
    dane.UstawStatusy(TKontaSts(stan.range(0)));
    TBrakKomunikatu komunikat;
    for (auto _ : stan)
        dane.ZapiszStanKont(komunikat);
    // Megabytes of 1,000,000 bytes.
    stan.counters["MB"] = double(QFileInfo(PlikStanu()).size()) / 1e6;
}
BENCHMARK(BM_ZapiszStanKont)->Arg(350000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
