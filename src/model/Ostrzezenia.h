#pragma once

#include "model/DataCzas.h"
#include "model/Konf.h"
#include "model/KontoSts.h"

#include <cstdint>
#include <optional>

// The balance and the days left are at or below the user's limits (read accounts only).
bool OstrzezenieKasa(const TKontoSts &sts, const TKonf &konf);
bool OstrzezenieDni(const TKontoSts &sts, const TKonf &konf);

// A read account whose reading is more than a day old at `teraz`.
bool StanNieaktualny(const TKontoSts &sts, TDateTime teraz);

// The day until which the free calls work: the reading's time plus the days left.
TDateTime KoniecDarmowych(const TKontoSts &sts);

// The whole minutes returning on day i + 1 after the reading, as the account's table
// shows them: nothing for a negative figure.
std::optional<std::int32_t> MinutyPowrotu(const TKontoSts &sts, int i);
