#pragma once

#include <QString>
#include <functional>

// Reads one of the program's XML data files. A fault in it (bad XML, a value that
// does not convert) raises EBlad naming the file; the unreadable file is first
// copied aside as <name>.bak so that the next write cannot lose it, and the
// message says where the copy is. Whatever `czytaj` filled before the fault stays.
void CzytajPlikDanych(const QString &nazwa, const std::function<void(const QByteArray &)> &czytaj);
