#pragma once

#include <QChar>
#include <QLatin1String>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// The general floating-point format: the shortest text with at most `cyfry`
// significant digits, fixed notation while the integer digits fit and the value is
// at least 0.00001, otherwise scientific ("1,5E20", "1E-7"); no trailing zeros,
// no bare separator, no grouping.
QString TekstOgolny(double v, int cyfry, QChar separator);

// General format with 15 digits and the locale's decimal separator.
QString TekstReal(double v, const QLocale &lok = QLocale());

// Money: cents / 100 with exactly two decimals, the locale's separator, no grouping.
QString TekstKwoty(std::int64_t grosze, const QLocale &lok = QLocale());

// A decimal integer with an optional sign, blanks around it allowed;
// nothing when the text is no such number or does not fit 32 bits.
std::optional<std::int32_t> LiczbaInt32(QStringView tekst);
std::optional<std::int64_t> LiczbaInt64(QStringView tekst);

// A decimal number with "," or "." as the decimal point and an optional exponent.
std::optional<double> LiczbaReal(QStringView tekst);

// The same for an ASCII text, read without a copy as UTF-16 (an XML value's raw bytes).
std::optional<std::int32_t> LiczbaInt32(QLatin1String tekst);
std::optional<std::int64_t> LiczbaInt64(QLatin1String tekst);
std::optional<double> LiczbaReal(QLatin1String tekst);
