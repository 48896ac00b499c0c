#pragma once

#include "analysis/Maski.h"
#include "model/Hasla.h" // KluczKonta: the history keeps an account under its keyring key
#include "model/Konf.h"
#include "model/Konto.h"
#include "model/KontoSts.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>

// One row of the history: an account's reading at one time. A failed reading has
// Blad set and no figures.
struct TOdczyt {
    QString Konto; // "domain/user": a rename keeps the history
    QString Nazwa; // the name shown at that time
    QDateTime Czas;
    std::optional<std::int32_t> Saldo;        // euro cents
    std::optional<std::int32_t> Dni;          // days of free calls left
    std::optional<std::int32_t> SekPozostalo; // free seconds left
    std::optional<std::int32_t> Sek7Dni;      // free seconds used in the last seven days
    std::optional<std::int32_t> Koszt7Dni;    // cents the calls of the last seven days cost
    std::optional<QString> Blad;

    friend bool operator==(const TOdczyt &, const TOdczyt &) = default;
};

inline bool Udany(const TOdczyt &o) { return !o.Blad; }

// The row of an account's last reading as its status record holds it.
TOdczyt OdczytKonta(const TKonto &konto, const TKontoSts &sts, const TKonf &konf, const TMaski &maski);
