#pragma once

#include "model/Konf.h"
#include "model/KontoSts.h"
#include "model/Ostrzezenia.h"

#include <QString>

// What the list shows for a figure of an account that was not read.
QString BrakDanych();

// The balance ("€ 2,50") and the free minutes left, as the account list shows them.
QString TekstSalda(const TKontoSts &sts);
QString TekstZostalo(const TKontoSts &sts, const TKonf &konf);

// The item's lines as the list shows them: "Stan z: ..." with the reading's time, the
// days left ("95 dni", "1 dzień") and the day the free calls end (" (do 2027.04.05)",
// empty where the list shows none).
QString TekstStanuZ(const TKontoSts &sts);
QString TekstDni(const TKontoSts &sts);
QString TekstKoncaDarmowych(const TKontoSts &sts, const TKonf &konf);
