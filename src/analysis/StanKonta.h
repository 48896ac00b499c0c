#pragma once

#include "Konf.h"
#include "KontoSts.h"
#include "Ostrzezenia.h"

#include <QString>

// What the list shows for a figure of an account that was not read.
inline const QString BrakDanych = QStringLiteral("b/d");

// The balance ("€ 2,50") and the free minutes left, as the account list shows them.
QString TekstSalda(const TKontoSts &sts);
QString TekstZostalo(const TKontoSts &sts, const TKonf &konf);
