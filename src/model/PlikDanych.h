#pragma once

#include "model/ini/Blad.h"

#include <QString>
#include <exception>
#include <functional>

// A file read as far as the program uses it, of which something was left out and kept
// in the copy: a notice to the user, not a failure of the reading.
class EStrataDanych : public EBlad {
public:
    using EBlad::EBlad;
};

// Reads one of the program's XML data files. A fault in it (bad XML, a value that
// does not convert, a file the program may not read) raises EBlad naming the file;
// the unreadable file is first kept aside as <name>.bak so that the next write
// cannot lose it, and the message says where it is. Whatever `czytaj` filled before the fault stays.
// `czytaj` returns what it left out of the file (empty when nothing): such a file is
// kept aside the same way and EStrataDanych says so, with everything read in place.
void CzytajPlikDanych(const QString &nazwa, const std::function<QString(const QByteArray &)> &czytaj);

// The same in two steps, for a worker that reads before it knows whether the file is to
// be kept: the reading, which changes nothing on disk, and what it leads to.
struct TOdczytPliku {
    std::exception_ptr Blad; // the EBlad the reading raised
    QString Strata;          // what `czytaj` left out
};
TOdczytPliku OdczytajPlikDanych(const QString &nazwa, const std::function<QString(const QByteArray &)> &czytaj);
// The copy aside and the error of CzytajPlikDanych for that reading.
void ZakonczOdczytPliku(const QString &nazwa, const TOdczytPliku &odczyt);
