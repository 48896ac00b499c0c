#pragma once

#include <QString>

// The log of the errors met by a close that no person started, in the program's
// directory, for the window to show at the next start. Private to its owner, and
// never written or read through a symbolic link.
QString PlikDziennika();

// Appends one dated entry, as far as it can be written.
void DopiszDoDziennika(const QString &tekst);

// The log's text; empty when there is none or it is not a regular file of its own.
QString CzytajDziennik();
