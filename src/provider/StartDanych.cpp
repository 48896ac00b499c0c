#include "provider/StartDanych.h"

#include "analysis/Analiza.h"
#include "model/Komunikat.h"
#include "model/PlikDanych.h"
#include "model/Przerwanie.h"
#include "model/StanKontPlik.h"
#include <utility>

namespace {

template <typename F> bool ZRaportem(const TRaportBledu &raport, F &&krok)
{
    try {
        krok();
        return true;
    } catch (const EStrataDanych &e) {
        // Everything usable was read; the user is told what was kept aside.
        raport(e);
        return true;
    } catch (const std::exception &e) {
        raport(e);
        return false;
    }
}

// The stored results into `czytane`, with the settings it holds; the file's error into
// `blad`, with what was read before it kept and analysed all the same.
void CzytajWyniki(TDaneKont &czytane, const QString &plik, const TMaski &maski, IKomunikat &komunikat,
                  const TPrzerwanie &przerwanie, std::exception_ptr &blad)
{
    try {
        czytane.WczytajStanKont(komunikat, plik);
    } catch (...) {
        blad = std::current_exception();
    }
    try {
        // A signal ends the program before its event loop sees it: the records left
        // are shown as not analysed meanwhile.
        PrzeliczWszystkie(czytane, maski, &przerwanie);
    } catch (const EAnalizaPrzerwana &) {
    }
}

void UstawWyniki(TDaneKont &dane, TDaneKont &czytane, std::exception_ptr blad, const TRaportBledu &raport)
{
    dane.PrzejmijStan(czytane);
    dane.UzupelnijStatusy();
    if (blad)
        ZRaportem(raport, [&] { std::rethrow_exception(blad); });
}

} // namespace

bool WczytajPlikiStartu(TDaneKont &dane, TMaski &maski, const TRaportBledu &raport)
{
    dane.UstawKonta({});
    dane.UstawLastCzyt(0);
    dane.Konf() = KonfDomyslna;
    ZRaportem(raport, [&] { WczytajMaski(maski); });
    const bool konta = ZRaportem(raport, [&] { dane.WczytajKonta(); });
    dane.DopasujStatusy(false);
    return konta;
}

bool WczytajWynikiStartu(TDaneKont &dane, const TMaski &maski, IKomunikat &komunikat, const TRaportBledu &raport)
{
    if (!dane.Konf().ZapisujStanKont)
        return false;
    TDaneKont czytane;
    czytane.Konf() = dane.Konf();
    std::exception_ptr blad;
    const TPrzerwanie sygnal;
    CzytajWyniki(czytane, PlikStanu(), maski, komunikat, sygnal, blad);
    UstawWyniki(dane, czytane, blad, raport);
    return true;
}

TWynikiWTle::~TWynikiWTle()
{
    FPrzerwanie.Przerwij();
    if (FWatek.joinable())
        FWatek.join();
}

bool TWynikiWTle::Rozpocznij(const TDaneKont &dane, const TMaski &maski, std::function<void()> gotowe)
{
    if (!dane.Konf().ZapisujStanKont || FWatek.joinable())
        return false;
    FCzytane = std::make_unique<TDaneKont>();
    FCzytane->Konf() = dane.Konf();
    FBlad = nullptr;
    FWatek = std::thread([this, plik = PlikStanu(), maski, gotowe = std::move(gotowe)] {
        // Nobody waits for a notifier here: the window shows meanwhile.
        TBrakKomunikatu cisza;
        CzytajWyniki(*FCzytane, plik, maski, cisza, FPrzerwanie, FBlad);
        if (gotowe)
            gotowe();
    });
    return true;
}

bool TWynikiWTle::Przejmij(TDaneKont &dane, const TRaportBledu &raport)
{
    if (!FWatek.joinable())
        return false;
    FWatek.join();
    UstawWyniki(dane, *FCzytane, std::exchange(FBlad, nullptr), raport);
    FCzytane.reset();
    return true;
}
