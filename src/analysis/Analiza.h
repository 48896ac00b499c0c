#pragma once

#include "analysis/Maski.h"
#include "model/Konf.h"
#include "model/KontoSts.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <exception>
#include <optional>

class TDaneKont;
class TPrzerwanie;

// The numbers in a call's number text: "+" starts a number, "+" and digits enter it,
// anything else is dropped.
QStringList RozdzielNumery(const QString &tekst);

struct TDarmowe {
    bool Wiele = false;       // the text holds two or more numbers
    std::int32_t Mnoznik = 1; // for such a text the count of its free numbers, else 1
};

TDarmowe PoliczDarmowe(const QString &tekst, const TMaskiNumerow &maski);

// An analysis given up because its TPrzerwanie said so. The record it was working on is
// left as not analysed: no summary and no call lines.
class EAnalizaPrzerwana : public std::exception {
public:
    const char *what() const noexcept override { return "analysis stopped"; }
};

// The analyses below look at przerwanie, when given, before each call and raise
// EAnalizaPrzerwana once it says stop. Each call costs at most its numbers times the
// masks, and calls that repeat the one before cost almost nothing.

// Recomputes the free-minute figures and the summary of one record, and lets its call
// lines go: they are built again on demand.
void PrzeliczKonto(TKontoSts *sts, const TKonf &konf, const TMaskiNumerow &maski,
                   const TPrzerwanie *przerwanie = nullptr);
// The record's call lines: those it holds, else, once it has been analysed, built with
// the settings and masks of that analysis; none before.
std::optional<QStringList> LinieRozmow(const TKontoSts &sts, const TKonf &konf, const TMaskiNumerow &maski,
                                       const TPrzerwanie *przerwanie = nullptr);
// Every record, on all cores, with the results of one thread; this thread waits. A stop
// leaves records not analysed, wherever they stand, as PrzeliczKonto leaves them.
void PrzeliczWszystkie(TKontaSts &sts, const TKonf &konf, const TMaskiNumerow &maski,
                       const TPrzerwanie *przerwanie = nullptr);
// The same over the data's records with its settings. The free seconds left are stored
// in the status file: where they come out different, the records count as changed.
void PrzeliczWszystkie(TDaneKont &dane, const TMaskiNumerow &maski, const TPrzerwanie *przerwanie = nullptr);
