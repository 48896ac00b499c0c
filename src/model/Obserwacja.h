#pragma once

#include <cstdint>

class TIniPlik;
struct TKonf;

// The watching: reading on a schedule, the tray icon and desktop notifications.
// Kept in the "Obserwacja" section of the settings file, one key per field.
struct TObserwacja {
    std::int32_t CoIleMinut = 0; // 0 or less: no reading on a schedule
    bool Powiadomienia = true;
    bool Zasobnik = true;
    bool ZamykanieDoZasobnika = false;
    bool Historia = true;   // every reading goes to the history database
    bool Autostart = false; // the desktop starts Kestrova in the tray at login

    friend bool operator==(const TObserwacja &, const TObserwacja &) = default;
};

// A missing key or one that is no integer falls back to its default.
void CzytajObserwacje(const TIniPlik &ini, TObserwacja &obs);
void ZapiszObserwacje(TIniPlik &ini, const TObserwacja &obs);

// Minutes between scheduled readings; 0 when the schedule is off. A value below the
// too-frequent limit is raised to it, whether or not that limit asks its question.
std::int32_t OdstepCzytania(const TObserwacja &obs, const TKonf &konf);
