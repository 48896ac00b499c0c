#include "Tydzien.h"

#include "Analiza.h"
#include "CzasTekst.h"
#include "DataCzas.h"

#include <limits>

TTydzien PoliczTydzien(const TKontoSts &sts, const TKonf &konf, const TMaski &maski)
{
    std::int64_t wolne = 0;
    std::int64_t koszt = 0;
    const int dzienOdczytu = DzienKalendarzowy(sts.DataOdczytu);
    for (const TPolaczenie &p : sts.Pol) {
        if (std::int64_t(dzienOdczytu) - DzienKalendarzowy(p.Data) >= 7)
            continue;
        koszt += p.Koszt;
        const TDarmowe d = PoliczDarmowe(p.Numer, maski);
        if (p.Koszt == 0 || d.Wiele)
            wolne += ZaokraglijDoMinuty(p.CzasTrw, konf) * (d.Wiele ? d.Mnoznik : 1);
    }
    // Held to the 32 bits the history keeps.
    constexpr std::int64_t najmniej = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t najwiecej = std::numeric_limits<std::int32_t>::max();
    return {std::int32_t(qBound(najmniej, wolne, najwiecej)), std::int32_t(qBound(najmniej, koszt, najwiecej))};
}
