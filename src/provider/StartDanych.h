#pragma once

#include "analysis/Maski.h"
#include "model/DaneKont.h"
#include "model/Przerwanie.h"

#include <exception>
#include <functional>
#include <memory>
#include <thread>

class IKomunikat;

// An error of one file; the window shows it, the check writes it to standard error.
using TRaportBledu = std::function<void(const std::exception &)>;

// Start-up before the settings are read: default settings, the masks, the accounts and
// one empty status record per account. Each file's error goes to `raport` and the
// steps after it still run. False when the accounts file could not be read whole.
bool WczytajPlikiStartu(TDaneKont &dane, TMaski &maski, const TRaportBledu &raport);

// Start-up once the settings are read: with ZapisujStanKont on, the stored results,
// every record analysed and one record per account. True when that was done.
bool WczytajWynikiStartu(TDaneKont &dane, const TMaski &maski, IKomunikat &komunikat, const TRaportBledu &raport);

// The same reading on a worker thread, so that a window shows and answers meanwhile.
// Until Przejmij the data keeps its empty records: whatever reads the records for more
// than drawing them, or changes them, takes the results in first.
class TWynikiWTle {
public:
    TWynikiWTle() = default;
    ~TWynikiWTle();
    TWynikiWTle(const TWynikiWTle &) = delete;
    TWynikiWTle &operator=(const TWynikiWTle &) = delete;

    // With ZapisujStanKont on: starts reading with copies of the settings and masks;
    // `gotowe` runs on the worker thread once the records are ready. False when nothing
    // is to be read.
    bool Rozpocznij(const TDaneKont &dane, const TMaski &maski, std::function<void()> gotowe);
    // Started and not taken in yet.
    bool Trwa() const { return FWatek.joinable(); }
    // Waits for the worker and puts what it read into `dane` as WczytajWynikiStartu
    // does, the file's error to `raport` last. False when nothing was under way.
    bool Przejmij(TDaneKont &dane, const TRaportBledu &raport);

private:
    std::thread FWatek;
    // Only a signal that ends the program, or the end of the owner, stops the analysis.
    TPrzerwanie FPrzerwanie;
    std::unique_ptr<TDaneKont> FCzytane;
    std::exception_ptr FBlad;
};
