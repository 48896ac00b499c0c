#pragma once

#include <QString>

// True when the program at this path is the one built in the source tree, where
// scripts/run --demo exists; an installed or copied program has no scripts beside it.
bool ProgramZeZrodel(const QString &sciezkaProgramu);
// The same for the running program.
bool UruchomionyZeZrodel();
