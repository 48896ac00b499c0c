#pragma once

#include <QString>

// The program's version from the build: "1.0.0.0".
QString WersjaProgramu();
