/*
 * Converts numbers to text and back, without grouping. TekstOgolny() lets to_chars round the
 * value, then lays out the digits and exponent by hand; TekstKwoty() works on whole cents with no
 * floating point. The readers trim the text and pass it to a template that serves both text types:
 * integers are accumulated digit by digit, reals are normalised into an ASCII buffer for
 * from_chars, with QLocale as the fallback. Text that does not qualify gives an empty optional,
 * not an exception.
 */
#include "model/ini/Liczby.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

QString TekstOgolny(double v, int cyfry, QChar separator)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Negative zero ends here too and loses its sign.
    if (v == 0)
        return QStringLiteral("0");
    // The upper bound keeps the digits within the 32 characters of mantysa.
    cyfry = std::clamp(cyfry, 1, 20);

    // Round to the significant digits first: the rounding decides the exponent.
    char bufor[64];
    // One digit stands before the point, hence cyfry - 1. With 4 digits 9.9996 becomes 1.000e+01,
    // so the exponent is 1 and not 0.
    char *koniec = std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::scientific, cyfry - 1).ptr;
    // Rounded up, the largest doubles pass the largest double and would not read back:
    // their digits are cut off instead.
    double zpowrotem = 0;
    if (std::from_chars(bufor, koniec, zpowrotem).ec == std::errc::result_out_of_range) {
        char dokladny[64];
        const char *k = std::to_chars(dokladny, dokladny + sizeof dokladny, v, std::chars_format::scientific, 16).ptr;
        // The sign, the first digit, then the point with cyfry - 1 digits: 16 characters for a
        // positive value at 15 digits.
        const int znaki = (v < 0) + 1 + (cyfry > 1 ? cyfry : 0);
        koniec = std::copy(std::find(static_cast<const char *>(dokladny), k, 'e'), k,
                           std::copy(dokladny, dokladny + znaki, bufor));
    }
    const bool ujemna = bufor[0] == '-';
    const char *e = std::find(static_cast<const char *>(bufor), static_cast<const char *>(koniec), 'e');
    // from_chars reads a minus but no plus, so a plus is skipped.
    const char *w = e + 1 + (e[1] == '+');
    int wykladnik = 0;
    std::from_chars(w, koniec, wykladnik);
    char mantysa[32];
    qsizetype n = 0;
    for (const char *p = bufor + ujemna; p < e; ++p)
        if (*p != '.')
            mantysa[n++] = *p;
    while (n > 1 && mantysa[n - 1] == '0')
        --n;
    auto cyfryOd = [&](qsizetype od, qsizetype ile) { return QLatin1String(mantysa + od, ile); };

    QString wynik;
    wynik.reserve(n + 8);
    if (ujemna)
        wynik += u'-';
    // At 15 digits 123456789012345 has exponent 14 and stays fixed, while 1e15 turns into "1E15".
    // The lower limit looks at v before rounding.
    if (wykladnik >= cyfry || std::fabs(v) < 0.00001) {
        wynik += cyfryOd(0, 1);
        if (n > 1)
            wynik += separator + cyfryOd(1, n - 1);
        wynik += u'E' + QString::number(wykladnik);
    } else if (wykladnik < 0) {
        wynik += u'0';
        wynik += separator;
        // 0.00123 has exponent -3, so two zeros come before 123.
        wynik += QString(-wykladnik - 1, u'0');
        wynik += cyfryOd(0, n);
    } else {
        const qsizetype calkowite = wykladnik + 1;
        // 1200 is left with the digits 12 and four integer places, so two zeros are added back;
        // 12.5 splits 125 after two digits.
        if (n <= calkowite) {
            wynik += cyfryOd(0, n);
            wynik += QString(calkowite - n, u'0');
        } else {
            wynik += cyfryOd(0, calkowite);
            wynik += separator;
            wynik += cyfryOd(calkowite, n - calkowite);
        }
    }
    return wynik;
}

// Fifteen digits hide binary noise: the sum 0.1 + 0.2 prints as 0.3, with the locale's separator.
QString TekstReal(double v, const QLocale &lok) { return TekstOgolny(v, 15, lok.decimalPoint().at(0)); }

QString TekstKwoty(std::int64_t grosze, const QLocale &lok)
{
    const bool ujemna = grosze < 0;
    // Negating as unsigned is defined for the minimum too, where -grosze would overflow.
    const std::uint64_t a = ujemna ? std::uint64_t(0) - std::uint64_t(grosze) : std::uint64_t(grosze);
    // The sign is added apart because the whole part may be zero: -5 gives "-0,05" with a comma as
    // separator.
    return (ujemna ? QStringLiteral("-") : QString()) + QString::number(a / 100) + lok.decimalPoint()
           + QStringLiteral("%1").arg(int(a % 100), 2, 10, QLatin1Char('0'));
}

namespace {

// A character of either kind of text as UTF-16.
char16_t Znak(QChar z) { return z.unicode(); }

template <typename TTekst> std::optional<std::int64_t> CalkowitaZ(TTekst t)
{
    qsizetype i = 0;
    bool ujemna = false;
    if (i < t.size() && (Znak(t[i]) == u'-' || Znak(t[i]) == u'+'))
        ujemna = Znak(t[i++]) == u'-';
    if (i == t.size())
        return std::nullopt;
    // Accumulate as a negative number so that the minimum fits too.
    std::int64_t v = 0;
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    for (; i < t.size(); ++i) {
        const char16_t c = Znak(t[i]);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int cyfra = c - u'0';
        // Division rounds towards zero, which makes this limit exact: at v = -922337203685477580 a
        // digit 8 still fits and a 9 does not.
        if (v < (min + cyfra) / 10)
            return std::nullopt;
        v = v * 10 - cyfra;
    }
    if (!ujemna) {
        // The minimum has no positive counterpart, so 9223372036854775808 without a minus is
        // refused.
        if (v == min)
            return std::nullopt;
        v = -v;
    }
    return v;
}

std::optional<std::int32_t> Int32(std::optional<std::int64_t> v)
{
    if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(*v);
}

// Longer texts go to QLocale whole: they are rare and their rounding is its own.
constexpr qsizetype gKrotkaLiczba = 24;

template <typename TTekst> std::optional<double> RzeczywistaZ(TTekst t)
{
    // Only digits, one sign, one decimal point and one exponent: no grouping, no words.
    QVarLengthArray<char, gKrotkaLiczba> c;
    bool cyfra = false, punkt = false, wykl = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t z = Znak(t[i]);
        if (z >= u'0' && z <= u'9') {
            cyfra = true;
            c.append(char(z));
        } else if ((z == u',' || z == u'.') && !punkt && !wykl) {
            // A second point is refused, which rules out "1.234,5".
            punkt = true;
            c.append('.');
        } else if ((z == u'e' || z == u'E') && cyfra && !wykl) {
            wykl = true;
            // The exponent needs digits of its own, so "1e" fails the test after the loop.
            cyfra = false;
            c.append('e');
        } else if ((z == u'-' || z == u'+') && (i == 0 || c.back() == 'e')) {
            // Past the first position a character has already been appended, so back() has one to
            // read.
            c.append(char(z));
        } else {
            return std::nullopt;
        }
    }
    if (!cyfra)
        return std::nullopt;
    // from_chars rounds correctly, as QLocale does; a sign QLocale reads and from_chars
    // does not, a value out of range, zero (which may be an underflow) and the subnormals
    // are left to QLocale.
    double v = 0;
    const char *koniec = c.data() + c.size();
    const std::from_chars_result r = c.size() <= gKrotkaLiczba && c[0] != '+'
                                         ? std::from_chars(c.data(), koniec, v)
                                         : std::from_chars_result{c.data(), std::errc::invalid_argument};
    if (r.ec == std::errc{} && r.ptr == koniec && std::isnormal(v))
        return v;
    bool ok = false;
    static const QLocale gC = QLocale::c();
    v = gC.toDouble(QString::fromLatin1(c.data(), c.size()), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

std::optional<std::int64_t> LiczbaInt64(QStringView tekst) { return CalkowitaZ(tekst.trimmed()); }
std::optional<std::int64_t> LiczbaInt64(QLatin1String tekst) { return CalkowitaZ(tekst.trimmed()); }
// The 64-bit result is checked against the 32-bit range: 2147483648 gives nothing instead of
// wrapping.
std::optional<std::int32_t> LiczbaInt32(QStringView tekst) { return Int32(LiczbaInt64(tekst)); }
std::optional<std::int32_t> LiczbaInt32(QLatin1String tekst) { return Int32(LiczbaInt64(tekst)); }
std::optional<double> LiczbaReal(QStringView tekst) { return RzeczywistaZ(tekst.trimmed()); }
std::optional<double> LiczbaReal(QLatin1String tekst) { return RzeczywistaZ(tekst.trimmed()); }
