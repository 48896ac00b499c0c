#pragma once

#include "analysis/Maski.h"
#include "model/Konf.h"
#include "model/KontoSts.h"

#include <cstdint>

// What the calls of the seven-day window (the reading day and the six before it,
// and any call dated later) add up to.
struct TTydzien {
    std::int32_t SekDarmowe = 0; // free seconds used, counted as the allowance counts them
    std::int32_t Koszt = 0;      // euro cents that the calls cost
};

// The free seconds one call uses: a call that cost nothing, or a conference (its count of
// free numbers times), rounded as charged; 0 for any other.
std::int64_t SekundyDarmowe(const QString &numer, std::int32_t sek, std::int32_t koszt, const TKonf &konf,
                            const TMaskiNumerow &maski);

TTydzien PoliczTydzien(const TKontoSts &sts, const TKonf &konf, const TMaski &maski);
