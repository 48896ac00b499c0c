#pragma once

#include "model/Jezyk.h"

#include <QString>

// The guide in the given language: beside the program (a build or a portable copy) when it
// is there, otherwise in the data folder of the install the program lies in.
QString PlikCzytaj(const QString &katalogProgramu, TJezyk jezyk);
