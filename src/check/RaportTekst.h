#pragma once

#include "check/RaportKonta.h"

#include <QString>

// The text report: per account what its block in the window shows, in Polish with
// the locale's decimal mark; blocks apart by a blank line.
QString RaportTekstowy(const TWynikSprawdzenia &wynik);
