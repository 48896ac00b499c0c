#pragma once

#include <QLockFile>
#include <QString>

// One Kestrova per data directory: "kestrova.lock" in it, held while the program runs.
// A lock left behind by a process that no longer runs is taken over, and so is one
// whose content names no owner at all (empty or garbled) when no process holds it.
class TBlokadaKatalogu {
public:
    // The lock of KatalogProgramu().
    TBlokadaKatalogu();

    // False only when another running Kestrova holds the directory. Where no lock can
    // be made at all (a directory without write access) no other Kestrova can hold one
    // either, and nothing could be written over: the program goes on.
    bool Zajmij();

    // "Kestrova jest już uruchomiona z tym katalogiem danych: <directory>".
    static QString TekstZajetego();

private:
    bool WlascicielCzytelny() const;

    QLockFile FPlik;
};
