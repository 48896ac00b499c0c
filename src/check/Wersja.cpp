/*
 * Returns the version text the build defines as KESTROVA_WERSJA, fixed at compile time.
 */
#include "check/Wersja.h"

QString WersjaProgramu() { return QStringLiteral(KESTROVA_WERSJA); }
