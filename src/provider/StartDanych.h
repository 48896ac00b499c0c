#pragma once

#include "analysis/Maski.h"
#include "model/DaneKont.h"
#include "model/Przerwanie.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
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

    // Starts reading the file into memory, which needs no settings and changes nothing
    // on disk, so that it may run while the window is built; nothing when a reading is
    // under way already.
    void Czytaj();
    // With ZapisujStanKont on: the reading (started here when Czytaj did not) goes on,
    // with copies of the settings and masks, to a faulty file's copy aside and the
    // analysis; `gotowe` runs on the worker thread once the records are ready. Off: a
    // reading under way is dropped, leaving no trace. False when nothing is to be read.
    bool Rozpocznij(const TDaneKont &dane, const TMaski &maski, std::function<void()> gotowe);
    // Started by Rozpocznij and not taken in yet.
    bool Trwa() const { return FWatek.joinable() && FDalej; }
    // Waits for the worker and puts what it read into `dane` as WczytajWynikiStartu
    // does, the file's error to `raport` last. False when nothing was under way.
    bool Przejmij(TDaneKont &dane, const TRaportBledu &raport);

private:
    void Zakoncz();

    std::thread FWatek;
    // Only a signal that ends the program, or the end of the owner, stops the analysis.
    TPrzerwanie FPrzerwanie;
    std::unique_ptr<TDaneKont> FCzytane;
    std::exception_ptr FBlad;
    // What the worker waits for once the file is in memory: the settings and masks, or
    // word that the records are not kept.
    std::mutex FStraz;
    std::condition_variable FSygnal;
    std::optional<bool> FDecyzja; // true: go on, false: drop
    bool FDalej = false;          // this thread's copy of a decision to go on
    TKonf FKonf;
    TMaski FMaski;
    std::function<void()> FGotowe;
};
