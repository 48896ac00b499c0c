#pragma once

#include "model/DaneKont.h"
#include "analysis/Maski.h"

#include <exception>
#include <functional>

class IKomunikat;

// An error of one file; the window shows it, the check writes it to standard error.
using TRaportBledu = std::function<void(const std::exception &)>;

// Start-up before the settings are read: default settings, the masks, the accounts and
// one empty status record per account. Each file's error goes to `raport` and the
// steps after it still run. False when the accounts file could not be read whole.
bool WczytajPlikiStartu(TDaneKont &dane, TMaski &maski, const TRaportBledu &raport);

// Start-up once the settings are read: with ZapisujStanKont on, the stored results,
// every record analysed and one record per account. True when that was done.
bool WczytajWynikiStartu(TDaneKont &dane, const TMaski &maski, IKomunikat &komunikat,
                         const TRaportBledu &raport);
