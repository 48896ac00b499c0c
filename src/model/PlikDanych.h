#pragma once

#include <QString>
#include <functional>

// Reads one of the program's XML data files. A fault in it (bad XML, a value that
// does not convert, a file the program may not read) raises EBlad naming the file;
// the unreadable file is first kept aside as <name>.bak so that the next write
// cannot lose it, and the message says where it is. Whatever `czytaj` filled before the fault stays.
void CzytajPlikDanych(const QString &nazwa, const std::function<void(const QByteArray &)> &czytaj);
