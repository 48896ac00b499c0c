#pragma once

#include "model/KontoSts.h"

#include <QString>
#include <QStringView>

// Reads the balance and the days of free calls left from the call list page into
// `ileKasyLeft` and `ileDaysLeft`; a figure that cannot be read stays 0. Does nothing
// without a status record; never fails.
void CzytajStanKonta(TKontoSts *status, const QString &strona);

// Cuts the first run of number characters outside tags from the text, walking from
// the 1-based position `start`: "-" and digits, with `dziesietne` also "," and ".".
// The text loses everything up to the character that ended the run; a "<" that ended
// it stays at the front. Returns the run.
QString WytnijLiczbe(QStringView &tekst, qsizetype start, bool dziesietne);
