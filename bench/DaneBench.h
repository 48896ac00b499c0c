#pragma once

// Data of the sizes the figures are measured at, the same for every run.

#include "analysis/Maski.h"
#include "model/Konto.h"
#include "model/KontoSts.h"

#include <QByteArray>
#include <QString>

// `konta` analysed-looking records of `rozmowy` calls each; every tenth call carries two numbers.
TKontaSts StanyKont(int konta, int rozmowy);
TKonta KontaBench(int konta);

// Masks as users keep them: mostly literal prefixes with a trailing "*" or "?" runs,
// some comments and blank lines, and a few that begin with a wildcard.
TMaski MaskiBench(int ile);

// The provider's call list page of `wiersze` rows, decoded as the session decodes it.
QString StronaBench(int wiersze);
