#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// A window's control found as the user knows it, by its name; a missing one ends the
// test at once instead of failing later on a null pointer.
template <typename T> T *Kontrolka(const QObject &okno, const char *nazwa)
{
    T *k = okno.findChild<T *>(QLatin1String(nazwa));
    if (!k)
        qFatal("%s has no control %s", qPrintable(okno.objectName()), nazwa);
    return k;
}
