#include "model/Wartosci.h"

#include "model/ini/Blad.h"
#include "model/ini/Liczby.h"

#include <QCoreApplication>

QString WartoscTekst(const QString &wartosc) { return wartosc; }

std::int32_t WartoscInt(const QString &wartosc)
{
    if (wartosc.isEmpty())
        return 0;
    if (const auto v = LiczbaInt32(wartosc))
        return *v;
    throw EBlad(QCoreApplication::translate("Wartosci", "'%1' nie jest poprawną liczbą całkowitą").arg(wartosc));
}

double WartoscReal(const QString &wartosc)
{
    if (wartosc.isEmpty())
        return 0;
    if (const auto v = LiczbaReal(wartosc))
        return *v;
    throw EBlad(QCoreApplication::translate("Wartosci", "'%1' nie jest poprawną liczbą").arg(wartosc));
}

bool WartoscBool(const QString &wartosc)
{
    if (wartosc.isEmpty())
        return false;
    if (wartosc.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (wartosc.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    if (const auto v = LiczbaReal(wartosc))
        return *v != 0;
    throw EBlad(QCoreApplication::translate("Wartosci", "'%1' nie jest poprawną wartością logiczną").arg(wartosc));
}

QString TekstBool(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }
