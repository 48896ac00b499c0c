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

// The analysis of what was read, with the settings `czytane` holds. A signal ends the
// program before its event loop sees it: the records left are shown as not analysed
// meanwhile.
void Przelicz(TDaneKont &czytane, const TMaski &maski, const TPrzerwanie &przerwanie)
{
    try {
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
    // The file's error is reported once what was read before it is analysed all the same.
    std::exception_ptr blad;
    try {
        czytane.WczytajStanKont(komunikat, PlikStanu());
    } catch (...) {
        blad = std::current_exception();
    }
    Przelicz(czytane, maski, TPrzerwanie{});
    UstawWyniki(dane, czytane, blad, raport);
    return true;
}

TWynikiWTle::~TWynikiWTle()
{
    FPrzerwanie.Przerwij();
    Zakoncz();
}

void TWynikiWTle::Zakoncz()
{
    {
        const std::lock_guard zamek(FStraz);
        if (!FDecyzja)
            FDecyzja = false;
    }
    FSygnal.notify_one();
    if (FWatek.joinable())
        FWatek.join();
    FCzytane.reset();
    FDalej = false;
}

void TWynikiWTle::Czytaj()
{
    if (FWatek.joinable())
        return;
    FCzytane = std::make_unique<TDaneKont>();
    FBlad = nullptr;
    FDecyzja.reset();
    FDalej = false;
    FWatek = std::thread([this, plik = PlikStanu()] {
        // Nobody waits for a notifier here: the window shows meanwhile.
        TBrakKomunikatu cisza;
        std::optional<TOdczytPliku> odczyt;
        try {
            odczyt = FCzytane->OdczytajStanKont(plik, cisza);
        } catch (...) {
            FBlad = std::current_exception();
        }
        {
            std::unique_lock zamek(FStraz);
            FSygnal.wait(zamek, [this] { return FDecyzja.has_value(); });
            if (!*FDecyzja) {
                // The records go here, not on the window's thread.
                FCzytane->OddajStatusy();
                return;
            }
        }
        FCzytane->Konf() = FKonf;
        if (!FBlad) {
            try {
                FCzytane->ZakonczOdczytStanu(plik, odczyt);
            } catch (...) {
                FBlad = std::current_exception();
            }
        }
        Przelicz(*FCzytane, FMaski, FPrzerwanie);
        if (FGotowe)
            FGotowe();
    });
}

bool TWynikiWTle::Rozpocznij(const TDaneKont &dane, const TMaski &maski, std::function<void()> gotowe)
{
    if (FDalej)
        return false;
    // A reading dropped before is through before a new one starts.
    if (FWatek.joinable() && FDecyzja)
        Zakoncz();
    const bool zapisuj = dane.Konf().ZapisujStanKont;
    if (zapisuj)
        Czytaj();
    {
        const std::lock_guard zamek(FStraz);
        if (!FWatek.joinable())
            return false;
        FKonf = dane.Konf();
        FMaski = maski;
        FGotowe = std::move(gotowe);
        FDecyzja = zapisuj;
    }
    FSygnal.notify_one();
    FDalej = zapisuj;
    return zapisuj;
}

bool TWynikiWTle::Przejmij(TDaneKont &dane, const TRaportBledu &raport)
{
    if (!Trwa())
        return false;
    FWatek.join();
    UstawWyniki(dane, *FCzytane, std::exchange(FBlad, nullptr), raport);
    FCzytane.reset();
    FDalej = false;
    return true;
}
