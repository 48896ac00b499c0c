#pragma once

#include "model/Jezyk.h"

#include <QCoreApplication>

// The picture tools draw the Polish windows unless KESTROVA_LANG names a language
// (KESTROVA_LANG=en for the English pictures). False when that language would not load.
inline bool JezykZrzutow(QCoreApplication &app)
{
    return !qEnvironmentVariableIsSet("KESTROVA_LANG") || ZainstalujJezyk(app, JezykInterfejsu());
}
