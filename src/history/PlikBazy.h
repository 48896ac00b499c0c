#pragma once

#include <QString>

enum class TStanPliku {
    Gotowy,       // a regular file of its own, private
    Nieuzyteczny, // a link, no regular file, or somebody else's
    Niedostepny,  // not now: too many open files, no memory, no right to open it
};

// Makes a database file ready for SQLite: a regular file of its own, created when
// missing, private to its owner whatever the umask; its journals likewise private, and
// a link in place of one of them removed, since SQLite would write through it. Anything
// but Gotowy comes with the reason.
TStanPliku PrzygotujPlikBazy(const QString &plik, QString &przyczyna);

// Moves the database aside as a new <name>.bak (Kopie.h), its write-ahead log with it
// (so the copy opens with everything it held); an older copy stays. Returns the copy's
// name, empty when the move failed.
QString OdlozBaze(const QString &plik);
