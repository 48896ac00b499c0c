#pragma once

#include "check/RaportKonta.h"

#include <QByteArray>

// The JSON report, UTF-8: the version, when it was made, whether anything was read and
// every account in list order with its stored results.
QByteArray RaportJson(const TWynikSprawdzenia &wynik);
