#pragma once

#include "analysis/Maski.h"
#include "history/Rozmowa.h"
#include "model/Konf.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <cstdint>

// The calls of one number in a month.
struct TNumerMiesiaca {
    QString Numer;
    std::int64_t Sek = 0;

    friend bool operator==(const TNumerMiesiaca &, const TNumerMiesiaca &) = default;
};

// One calendar month of an account's archived calls.
struct TMiesiac {
    QDate Miesiac; // its first day
    std::int64_t Rozmow = 0;
    std::int64_t Sek = 0;               // all the calls' seconds
    std::int64_t Koszt = 0;             // euro cents paid
    std::int64_t SekDarmowe = 0;        // free seconds used, counted as the weekly allowance counts them
    QVector<TNumerMiesiaca> Najdluzsze; // the five numbers called longest, longest first

    friend bool operator==(const TMiesiac &, const TMiesiac &) = default;
};

inline constexpr int NumerowMiesiaca = 5;

// The months of the calls (any order), oldest first; a month without calls is left out.
QVector<TMiesiac> ZestawienieMiesieczne(const QVector<TRozmowa> &rozmowy, const TKonf &konf, const TMaski &maski);
