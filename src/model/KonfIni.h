#pragma once

#include "model/DataCzas.h"
#include "model/Konf.h"

class TIniPlik;

// The "Dane" and "Konf" sections of the settings file.
// Reading: FLastCzyt keeps its value when the stored one is missing or unreadable;
// every setting falls back to its default; PoprawKonf runs last.
void CzytajUstawienia(const TIniPlik &ini, TKonf &konf, TDateTime &lastCzyt);
void ZapiszUstawienia(TIniPlik &ini, const TKonf &konf, TDateTime lastCzyt);
// Only FLastCzyt of the settings file `plik`, every other line kept as it is there.
// Raises EBlad when the file cannot be read or written.
void ZapiszCzasCzytania(const QString &plik, TDateTime lastCzyt);
