#include "model/Liczebnik.h"

#include <QCoreApplication>

QString Liczebnik(const char *kontekst, const char *tekst, int n, const QString &polski)
{
    const QString przelozony = QCoreApplication::translate(kontekst, tekst, nullptr, n);
    const QString zrodlo = QString::fromUtf8(tekst).replace(QLatin1String("%n"), QString::number(n));
    return przelozony == zrodlo ? polski : przelozony;
}
