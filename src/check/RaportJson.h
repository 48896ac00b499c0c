#pragma once

#include "RaportKonta.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// A date-time in ISO 8601 with the local offset: "2026-12-31T08:15:02+01:00".
QString CzasIso(const QDateTime &czas);

// The JSON report, UTF-8: the version, when it was made, whether anything was read and
// every account in list order with its stored results.
QByteArray RaportJson(const TWynikSprawdzenia &wynik);
