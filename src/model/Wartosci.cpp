/*
 * Converts the text of a value to a number or a Boolean, leaving the parsing of numbers to
 * LiczbaInt32 and LiczbaReal. An empty text gives 0 or false, and one that does not convert raises
 * EBlad quoting it. The byte variants try ASCII input directly and otherwise fall back on the
 * QString variants, which alone raise the error.
 */
#include "model/Wartosci.h"

#include "model/ini/Blad.h"
#include "model/ini/Liczby.h"

#include <QCoreApplication>

#include <algorithm>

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

namespace {

bool Ascii(QByteArrayView utf8)
{
    // Where char is signed, byte 0xC5 is negative and would pass as less than 0x80 without the
    // cast.
    return std::all_of(utf8.begin(), utf8.end(), [](char z) { return static_cast<unsigned char>(z) < 0x80; });
}

} // namespace

std::int32_t WartoscIntZBajtow(QByteArrayView utf8)
{
    if (utf8.isEmpty())
        return 0;
    // QLatin1String takes each byte for one character, which agrees with UTF-8 only below 0x80.
    if (Ascii(utf8))
        if (const auto v = LiczbaInt32(QLatin1String(utf8)))
            return *v;
    // Any other text is read, or refused, as the decoded text is.
    return WartoscInt(QString::fromUtf8(utf8));
}

double WartoscRealZBajtow(QByteArrayView utf8)
{
    if (utf8.isEmpty())
        return 0;
    if (Ascii(utf8))
        if (const auto v = LiczbaReal(QLatin1String(utf8)))
            return *v;
    return WartoscReal(QString::fromUtf8(utf8));
}

bool WartoscBool(const QString &wartosc)
{
    if (wartosc.isEmpty())
        return false;
    if (wartosc.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (wartosc.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // A number counts as true unless it is zero: "1" gives true, "0" false.
    if (const auto v = LiczbaReal(wartosc))
        return *v != 0;
    throw EBlad(QCoreApplication::translate("Wartosci", "'%1' nie jest poprawną wartością logiczną").arg(wartosc));
}

QString TekstBool(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }
