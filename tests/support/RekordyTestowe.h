#pragma once

#include "model/KontoSts.h"

#include <QString>
#include <cstdint>

// A record of a successful reading at `kiedy` with the figures the test names.
inline TKontoSts Odczytane(TDateTime kiedy, std::int32_t grosze, std::int32_t dni, std::int32_t sekundy = 0)
{
    TKontoSts s;
    s.DataOdczytu = kiedy;
    s.CzytSts = csOdczytano;
    s.ileKasyLeft = grosze;
    s.ileDaysLeft = dni;
    s.ileSecLeft = sekundy;
    return s;
}

// A record of a reading at `kiedy` that failed with `tekst`.
inline TKontoSts Blad(TDateTime kiedy, const QString &tekst)
{
    TKontoSts s;
    s.DataOdczytu = kiedy;
    s.CzytSts = csBlad;
    s.BladTxt = tekst;
    return s;
}
