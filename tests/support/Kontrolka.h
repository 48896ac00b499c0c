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

// The window's one part of type T, such as its schedule or its tray icon.
template <typename T> T *Skladnik(const QObject &okno)
{
    const QList<T *> czesci = okno.findChildren<T *>();
    if (czesci.size() != 1)
        qFatal("%s has %d parts of the type asked for", qPrintable(okno.objectName()), int(czesci.size()));
    return czesci.first();
}
