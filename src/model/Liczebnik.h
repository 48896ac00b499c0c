#pragma once

#include <QString>

// A count with its noun, "%n" in `tekst` standing for the count. A translation gives its
// own plural forms; the Polish source keeps `polski`, the program's own wording.
QString Liczebnik(const char *kontekst, const char *tekst, int n, const QString &polski);
