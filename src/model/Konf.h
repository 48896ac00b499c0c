#pragma once

#include <cstdint>

// The user's settings; each field but the last is also its key in the "Konf" section.
struct TKonf {
    bool OstrzMinEuro = false;
    std::int32_t OstrzMinEuroWart = 100; // cents
    bool OstrzMinDni = false;
    std::int32_t OstrzMinDniWart = 10;
    bool ZapisujLogPoCzyt = false;
    bool ZapisujStanKont = true;
    std::int32_t IloscProbCzytD = 5;
    bool OstrzCzCzyt = true;
    std::int32_t OstrzCzCzytWart = 15; // minutes
    std::uint8_t FormatCzasu = 2;
    bool PokDateKon = true;
    bool PokSumeMinWyg = true;
    bool NaliczanieMin = true;
    // Not in "Konf": the passwords are in the system keyring ([Bezpieczenstwo] Portfel).
    bool Portfel = false;

    friend bool operator==(const TKonf &, const TKonf &) = default;
};

inline constexpr TKonf KonfDomyslna{};

void PoprawKonf(TKonf &konf);
