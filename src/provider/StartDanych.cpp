#include "StartDanych.h"

#include "Analiza.h"
#include "PlikDanych.h"
#include "Przerwanie.h"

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

bool WczytajWynikiStartu(TDaneKont &dane, const TMaski &maski, IKomunikat &komunikat,
                         const TRaportBledu &raport)
{
    if (!dane.Konf().ZapisujStanKont)
        return false;
    ZRaportem(raport, [&] { dane.WczytajStanKont(komunikat); });
    try {
        // A signal ends the program before its event loop sees it: the records left
        // are shown as not analysed meanwhile.
        const TPrzerwanie sygnal;
        PrzeliczWszystkie(dane, maski, &sygnal);
    } catch (const EAnalizaPrzerwana &) {
    }
    dane.UzupelnijStatusy();
    return true;
}
