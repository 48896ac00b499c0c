#pragma once

#include <QStringList>

// Whether the arguments after the program's name ask for a reading right after start-up:
// /C as the first of them, in any letter case.
bool CzytajNaStarcie(const QStringList &argumenty);
