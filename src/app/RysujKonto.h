#pragma once

#include "analysis/StanKonta.h"
#include "model/Konf.h"
#include "model/Konto.h"
#include "model/KontoSts.h"
#include "model/Ostrzezenia.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdint>

inline constexpr int WysokoscPozycji = 72;

// What one item of the account list shows, and the moment it is drawn at.
struct TPozycjaKonta {
    const TKonto &konto;
    const TKontoSts &sts;
    const TKonf &konf;
    std::int32_t proba = 0; // sessions already run for the account being read
    TDateTime teraz = 0;
    QColor tlo = Qt::white; // the list's background
};

// Composes the item into `bitmapa`, whose size is the item's.
void RysujKonto(QImage &bitmapa, const TPozycjaKonta &pozycja);

// The left edge of every text of an item.
int TekstX();

// Where an item's check box is drawn, relative to the item's top left corner; a click there toggles it.
QRect PoleWyboru();
