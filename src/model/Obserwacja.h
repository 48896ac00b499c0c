#pragma once

class TIniPlik;

// The watching's settings, kept in the "Obserwacja" section of the settings file,
// one key per field.
struct TObserwacja {
    bool Historia = true; // every reading goes to the history database

    bool operator==(const TObserwacja &) const = default;
};

// A missing key or one that is no integer falls back to its default.
void CzytajObserwacje(const TIniPlik &ini, TObserwacja &obs);
void ZapiszObserwacje(TIniPlik &ini, const TObserwacja &obs);
