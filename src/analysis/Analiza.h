#pragma once

#include "Konf.h"
#include "KontoSts.h"
#include "Maski.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

class TDaneKont;

// The numbers in a call's number text: "+" starts a number, "+" and digits enter it,
// anything else is dropped.
QStringList RozdzielNumery(const QString &tekst);

struct TDarmowe {
    bool Wiele = false;         // the text holds two or more numbers
    std::int32_t Mnoznik = 1;   // for such a text the count of its free numbers, else 1
};

TDarmowe PoliczDarmowe(const QString &tekst, const TMaskiNumerow &maski);

// Recomputes the free-minute figures and the summary of one record, and lets its call
// lines go: they are built again on demand.
void PrzeliczKonto(TKontoSts *sts, const TKonf &konf, const TMaskiNumerow &maski);
// The record's call lines: those it holds, else, once it has been analysed, built with
// the settings and masks of that analysis; none before.
std::optional<QStringList> LinieRozmow(const TKontoSts &sts, const TKonf &konf, const TMaskiNumerow &maski);
void PrzeliczWszystkie(TKontaSts &sts, const TKonf &konf, const TMaskiNumerow &maski);
// The same over the data's records with its settings. The free seconds left are stored
// in the status file: where they come out different, the records count as changed.
void PrzeliczWszystkie(TDaneKont &dane, const TMaskiNumerow &maski);
