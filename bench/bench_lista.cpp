// Painting the account list: one item composed off-screen, and a repaint of every
// visible item of a list of 200 accounts, at the window's first size and full height.
#include "app/ListaRysowana.h"
#include "app/MainForm.h"
#include "app/RysujKonto.h"
#include "components/Czcionki.h"
#include "support/KontaPrzykladowe.h"
#include "support/Kontrolka.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Repeats the sample accounts until there are 200. Account and status are taken by the same i,
// each modulo its own list's size, so they stay paired as long as both sample lists are equally
// long. The list is filled last, after the data it is to show.
void Wypelnij200(TMainForm &okno)
{
    TDaneKont wzor;
    WypelnijPrzykladowe(wzor, Teraz());
    okno.Dane().Konf() = wzor.Konf();
    TKonta konta;
    TKontaSts sts;
    for (int i = 0; i < 200; ++i) {
        konta << wzor.Konto(i % wzor.Konta().size());
        sts << wzor.Sts(i % wzor.KontaSts().size());
    }
    okno.Dane().UstawKonta(konta);
    okno.Dane().UstawStatusy(sts);
    okno.WypelnijListe();
}

void BM_RysujKonto(benchmark::State &stan)
{
    TDaneKont dane;
    WypelnijPrzykladowe(dane, Teraz());
    // The benchmark's argument is the index of a sample, so each sample gets a figure of its own.
    const int i = int(stan.range(0));
    QImage obraz(190, WysokoscPozycji, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : stan)
        RysujKonto(obraz, {dane.Konto(i), dane.Sts(i), dane.Konf(), 2, Teraz(), Qt::white});
}
BENCHMARK(BM_RysujKonto)->DenseRange(0, IloscPrzykladow - 1)->Unit(benchmark::kMicrosecond);

void BM_OdswiezListe(benchmark::State &stan)
{
    TMainForm okno;
    okno.show();
    okno.resize(208, int(stan.range(0)));
    // Lets the show and the resize be handled before the list is filled, and outside the timing.
    QApplication::processEvents();
    Wypelnij200(okno);
    QApplication::processEvents();
    for (auto _ : stan)
        okno.OdswiezListe();
    // A fraction rather than a count of whole items: a viewport two and a half items high reports
    // 2.5.
    stan.counters["widoczne"] =
        double(Kontrolka<TListaRysowana>(okno, "lbKonta")->viewport()->height()) / WysokoscPozycji;
    okno.hide();
}
BENCHMARK(BM_OdswiezListe)->Arg(491)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt chooses its platform plugin while QApplication is constructed, so the variable must be
    // set before that. A value given from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir katalog;
    qputenv("KESTROVA_DIR", katalog.path().toLocal8Bit());
    QApplication app(argc, argv);
    ZarejestrujCzcionki();
    QApplication::setFont(Czcionka(Tahoma, 8));
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
