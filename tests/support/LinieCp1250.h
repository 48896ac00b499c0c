#pragma once

#include "model/ini/Cp1250.h"

#include <QByteArray>
#include <QStringList>

// Text lines as a file the program writes holds them: CP1250 bytes, each line ended by CR LF.
inline QByteArray LinieCp1250(const QStringList &linie)
{
    QByteArray b;
    for (const QString &l : linie)
        b += KodujCp1250(l) + "\r\n";
    return b;
}
