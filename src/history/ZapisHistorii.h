#pragma once

#include "analysis/Maski.h"
#include "model/DaneKont.h"

#include <QVector>

class THistoria;

// Appends one row per account that a read cycle read (`konta`, their records final) and
// the calls of their lists the archive lacks, in one transaction. Raises EBlad when the
// rows cannot be written.
void ZapiszCykl(THistoria &historia, const TDaneKont &dane, const TMaski &maski, const QVector<qsizetype> &konta);
