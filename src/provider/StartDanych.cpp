#include "provider/StartDanych.h"

#include "analysis/Analiza.h"
#include "model/PlikDanych.h"
#include "model/Przerwanie.h"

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
    dane.FKonta.clear();
    dane.FLastCzyt = 0;
    dane.FKonf = KonfDomyslna;
    ZRaportem(raport, [&] { WczytajMaski(maski); });
    const bool konta = ZRaportem(raport, [&] { dane.WczytajKonta(); });
    dane.DopasujStatusy(false);
    return konta;
}

bool WczytajWynikiStartu(TDaneKont &dane, const TMaski &maski, IKomunikat &komunikat,
                         const TRaportBledu &raport)
{
    if (!dane.FKonf.ZapisujStanKont)
        return false;
    ZRaportem(raport, [&] { dane.WczytajStanKont(komunikat); });
    try {
        // A signal ends the program before its event loop sees it: the records left
        // are shown as not analysed meanwhile.
        const TPrzerwanie sygnal;
        PrzeliczWszystkie(dane, maski, &sygnal);
    } catch (const EAnalizaPrzerwana &) {
    }
    while (dane.FKontaSts.size() < dane.FKonta.size()) {
        dane.FKontaSts.append(TKontoSts{});
        dane.WyczyscSts(dane.FKontaSts.size() - 1);
    }
    return true;
}
