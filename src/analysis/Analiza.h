#pragma once

#include "Konf.h"
#include "KontoSts.h"
#include "Maski.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// The numbers in a call's number text: "+" starts a number, "+" and digits enter it,
// anything else is dropped.
QStringList RozdzielNumery(const QString &tekst);

struct TDarmowe {
    bool Wiele = false;         // the text holds two or more numbers
    std::int32_t Mnoznik = 1;   // for such a text the count of its free numbers, else 1
};

TDarmowe PoliczDarmowe(const QString &tekst, const TMaski &maski);

// Recomputes the free-minute figures, the summary and the call lines of one record.
void PrzeliczKonto(TKontoSts *sts, const TKonf &konf, const TMaski &maski);
void PrzeliczWszystkie(TKontaSts &sts, const TKonf &konf, const TMaski &maski);
