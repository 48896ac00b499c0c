#pragma once

#include <QString>

// The readme: beside the program (a build or a portable copy) when it is there,
// otherwise in the documentation folder of the install the program lies in.
QString PlikCzytaj(const QString &katalogProgramu);
