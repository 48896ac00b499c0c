#pragma once

#include <QByteArray>
#include <QString>

// Windows-1250 at the program's edges. Decoding maps every byte to one character
// and encoding maps it back, so any byte string survives the round trip;
// characters the code page cannot hold become "?".
QString DekodujCp1250(const QByteArray &bajty);
QByteArray KodujCp1250(const QString &tekst);
// The position of the first character the code page cannot hold, -1 when it holds
// them all. A surrogate pair counts from its first half.
qsizetype ZnakSpozaCp1250(const QString &tekst);
