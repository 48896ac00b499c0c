#pragma once

#include "model/DataCzas.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <cstdint>
#include <optional>

// Reading status of an account; also the index of its status icon.
enum : std::uint8_t {
    csNieCzytano = 0,
    csCzytanie = 1,
    csOdczytano = 2,
    csBlad = 3,
};

// One call.
struct TPolaczenie {
    TDateTime Data = 0;
    QString Numer;            // at most 255 characters
    std::int32_t CzasTrw = 0; // seconds
    std::int32_t Koszt = 0;   // euro cents

    friend bool operator==(const TPolaczenie &, const TPolaczenie &) = default;
};

using TPolKonta = QVector<TPolaczenie>;

constexpr qsizetype MaksDlugoscNumeru = 255;

// Outcome of an account's last reading, index-aligned with the account list.
struct TKontoSts {
    TDateTime DataOdczytu = 0;
    std::uint8_t CzytSts = csNieCzytano;
    TPolKonta Pol;
    QString BladTxt;
    std::int32_t ileSecLeft = 0;
    std::optional<QStringList> InfoLinie; // absent until analysed
    std::optional<QStringList> DaneLinie;
    std::int32_t ileKasyLeft = 0; // euro cents
    std::int32_t ileDaysLeft = 0;
    std::array<std::int32_t, 7> SekNaDzien{};

    friend bool operator==(const TKontoSts &, const TKontoSts &) = default;
};

using TKontaSts = QVector<TKontoSts>;
