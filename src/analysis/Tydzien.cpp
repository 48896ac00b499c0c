/*
 * Adds up cost and free seconds over the week's calls, with the masks prepared once before the
 * loop. The sums run in 64 bits and are narrowed only at the end.
 */
#include "analysis/Tydzien.h"

#include "analysis/Analiza.h"
#include "analysis/CzasTekst.h"
#include "model/DataCzas.h"

#include <limits>

std::int64_t SekundyDarmowe(const QString &numer, std::int32_t sek, std::int32_t koszt, const TKonf &konf,
                            const TMaskiNumerow &maski)
{
    const TDarmowe d = PoliczDarmowe(numer, maski);
    if (koszt != 0 && !d.Wiele)
        return 0;
    // Rounding comes before multiplying: under per-minute charging 61 s with a factor of 3 gives
    // 120 * 3 = 360.
    return ZaokraglijDoMinuty(sek, konf) * (d.Wiele ? d.Mnoznik : 1);
}

TTydzien PoliczTydzien(const TKontoSts &sts, const TKonf &konf, const TMaski &maski)
{
    std::int64_t wolne = 0;
    std::int64_t koszt = 0;
    const TMaskiNumerow numery(maski);
    const int dzienOdczytu = DzienKalendarzowy(sts.DataOdczytu);
    for (const TPolaczenie &p : sts.Pol) {
        // With the reading on day 100, day 94 still counts and day 93 is dropped.
        if (std::int64_t(dzienOdczytu) - DzienKalendarzowy(p.Data) >= 7)
            continue;
        koszt += p.Koszt;
        wolne += SekundyDarmowe(p.Numer, p.CzasTrw, p.Koszt, konf, numery);
    }
    // Held to the 32 bits the history keeps.
    constexpr std::int64_t najmniej = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t najwiecej = std::numeric_limits<std::int32_t>::max();
    return {std::int32_t(qBound(najmniej, wolne, najwiecej)), std::int32_t(qBound(najmniej, koszt, najwiecej))};
}
