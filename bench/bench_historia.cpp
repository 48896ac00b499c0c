// The reading history at its expected size: ten years of readings four times a day for
// 50 accounts (730,000 rows). Opening the history window of one account, switching its
// range, the tray's tooltip with every account's forecast, and the inserts of one read
// cycle of all 50 accounts.
#include "app/HistoriaForm.h"
#include "app/obserwacja/StanZasobnika.h"
#include "components/Czcionki.h"
#include "history/BazaHistorii.h"
#include "history/Prognoza.h"
#include "support/Kontrolka.h"

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int gKont = 50;
constexpr int gNaDzien = 4;
constexpr int gDni = 3650;

const QDateTime gTeraz = QDateTime::currentDateTime();

TKonto Konto(int i)
{
    return {QStringLiteral("Konto %1").arg(i), KodujTekst(QStringLiteral("jan")), QString(),
            QStringLiteral("k%1.example").arg(i), true};
}

// A balance that drains and is topped up every 50 days; one reading in 97 fails.
void Wypelnij(THistoria &historia)
{
    QElapsedTimer zegar;
    zegar.start();
    for (int k = 0; k < gKont; ++k) {
        QVector<TOdczyt> wiersze;
        wiersze.reserve(gDni * gNaDzien);
        const QString klucz = KluczKonta(Konto(k));
        for (int n = gDni * gNaDzien; n > 0; --n) {
            TOdczyt o{klucz, Konto(k).Nazwa, gTeraz.addSecs(-qint64(n) * 86400 / gNaDzien), {}, {}, {}, {}, {}, {}};
            if ((n + k) % 97 == 0)
                o.Blad = QStringLiteral("Przekroczony czas");
            else {
                o.Saldo = 2000 - (n % (50 * gNaDzien)) * 5;
                o.Dni = 30;
                o.SekPozostalo = 18000 - (n % 28) * 300;
                o.Sek7Dni = (n % 28) * 300;
                o.Koszt7Dni = n % 50;
            }
            wiersze << o;
        }
        historia.Dopisz(wiersze);
    }
    fprintf(stderr, "%d rows written in %lld ms\n", gKont * gDni * gNaDzien, zegar.elapsed());
}

// The tray icon's tooltip with each account's forecast asked of the history, as after
// every cycle; a change of the selection between cycles reuses the texts.
void BM_PodpowiedzZasobnika(benchmark::State &stan)
{
    THistoria historia;
    TKonta konta;
    for (int k = 0; k < gKont; ++k)
        konta << Konto(k);
    const TKontaSts sts(gKont);
    const auto prognoza = [&](const TKonto &k) { return TekstPrognozyKonta(historia, k, gTeraz); };
    for (auto _ : stan)
        benchmark::DoNotOptimize(PodpowiedzZasobnika(konta, sts, TKonf{}, prognoza).size());
}
BENCHMARK(BM_PodpowiedzZasobnika)->Unit(benchmark::kMillisecond);

// Like the menu command: its own connection, the window shown and drawn once.
void BM_OtwarcieOkna(benchmark::State &stan)
{
    for (auto _ : stan) {
        THistoria historia;
        THistoriaForm okno(historia, Konto(7));
        okno.show();
        Kontrolka<QChartView>(okno, "chHistoria")->grab();
        benchmark::DoNotOptimize(okno.Odczyty().size());
    }
}
BENCHMARK(BM_OtwarcieOkna)->Unit(benchmark::kMillisecond);

// From the 30 days the window opens with to each range, drawn once.
void BM_ZmianaZakresu(benchmark::State &stan)
{
    THistoria historia;
    THistoriaForm okno(historia, Konto(7));
    okno.show();
    auto *zakres = Kontrolka<QComboBox>(okno, "cbZakres");
    auto *wykres = Kontrolka<QChartView>(okno, "chHistoria");
    for (auto _ : stan) {
        stan.PauseTiming();
        zakres->setCurrentIndex(THistoriaForm::z30Dni);
        stan.ResumeTiming();
        zakres->setCurrentIndex(int(stan.range(0)));
        wykres->grab();
    }
    stan.counters["wierszy"] = double(okno.Odczyty().size());
}
BENCHMARK(BM_ZmianaZakresu)
    ->Arg(THistoriaForm::z90Dni)
    ->Arg(THistoriaForm::zRok)
    ->Arg(THistoriaForm::zWszystko)
    ->Unit(benchmark::kMillisecond);

// The same in a window just opened, which has yet to make the lines of the range.
void BM_PierwszaZmianaZakresu(benchmark::State &stan)
{
    THistoria historia;
    for (auto _ : stan) {
        stan.PauseTiming();
        auto okno = std::make_unique<THistoriaForm>(historia, Konto(7));
        okno->show();
        auto *zakres = Kontrolka<QComboBox>(*okno, "cbZakres");
        auto *wykres = Kontrolka<QChartView>(*okno, "chHistoria");
        stan.ResumeTiming();
        zakres->setCurrentIndex(int(stan.range(0)));
        wykres->grab();
        stan.PauseTiming();
        okno.reset();
        stan.ResumeTiming();
    }
}
BENCHMARK(BM_PierwszaZmianaZakresu)
    ->Arg(THistoriaForm::z90Dni)
    ->Arg(THistoriaForm::zRok)
    ->Arg(THistoriaForm::zWszystko)
    ->Unit(benchmark::kMillisecond);

// The rows of one account's whole history, as the widest range reads them.
void BM_OdczytyKonta(benchmark::State &stan)
{
    THistoria historia;
    for (auto _ : stan)
        benchmark::DoNotOptimize(historia.Odczyty(KluczKonta(Konto(7))).size());
}
BENCHMARK(BM_OdczytyKonta)->Unit(benchmark::kMillisecond);

// One row for each of the 50 accounts in one transaction, as a cycle's end writes them.
void BM_ZapisCyklu(benchmark::State &stan)
{
    THistoria historia;
    QVector<TOdczyt> wiersze;
    for (int k = 0; k < gKont; ++k)
        wiersze << TOdczyt{KluczKonta(Konto(k)), Konto(k).Nazwa, gTeraz, 1234, 30, 18000, 0, 0, {}};
    for (auto _ : stan)
        historia.Dopisz(wiersze);
}
BENCHMARK(BM_ZapisCyklu)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir katalog;
    qputenv("KESTROVA_DIR", katalog.path().toLocal8Bit());
    QApplication app(argc, argv);
    ZarejestrujCzcionki();
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    {
        THistoria historia;
        Wypelnij(historia);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
