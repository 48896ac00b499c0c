#pragma once

#include "check/WierszPolecen.h"

// Everything the command line asks for but the window, on a QCoreApplication, so it
// needs no display: the help, the version, a usage error, the check. Returns the exit status.
int UruchomBezOkna(int &argc, char **argv, const TOpcje &opcje);
