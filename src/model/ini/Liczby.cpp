#include "model/ini/Liczby.h"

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
    if (v == 0)
        return QStringLiteral("0");
    cyfry = std::clamp(cyfry, 1, 20);

    // Round to the significant digits first: the rounding decides the exponent.
    char bufor[64];
    char *koniec = std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::scientific, cyfry - 1).ptr;
    // Rounded up, the largest doubles pass the largest double and would not read back:
    // their digits are cut off instead.
    double zpowrotem = 0;
    if (std::from_chars(bufor, koniec, zpowrotem).ec == std::errc::result_out_of_range) {
        char dokladny[64];
        const char *k = std::to_chars(dokladny, dokladny + sizeof dokladny, v, std::chars_format::scientific, 16).ptr;
        const int znaki = (v < 0) + 1 + (cyfry > 1 ? cyfry : 0);
        koniec = std::copy(std::find(static_cast<const char *>(dokladny), k, 'e'), k,
                           std::copy(dokladny, dokladny + znaki, bufor));
    }
    const bool ujemna = bufor[0] == '-';
    const char *e = std::find(static_cast<const char *>(bufor), static_cast<const char *>(koniec), 'e');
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
    if (wykladnik >= cyfry || std::fabs(v) < 0.00001) {
        wynik += cyfryOd(0, 1);
        if (n > 1)
            wynik += separator + cyfryOd(1, n - 1);
        wynik += u'E' + QString::number(wykladnik);
    } else if (wykladnik < 0) {
        wynik += u'0';
        wynik += separator;
        wynik += QString(-wykladnik - 1, u'0');
        wynik += cyfryOd(0, n);
    } else {
        const qsizetype calkowite = wykladnik + 1;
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

QString TekstReal(double v, const QLocale &lok) { return TekstOgolny(v, 15, lok.decimalPoint().at(0)); }

QString TekstKwoty(std::int64_t grosze, const QLocale &lok)
{
    const bool ujemna = grosze < 0;
    const std::uint64_t a = ujemna ? std::uint64_t(0) - std::uint64_t(grosze) : std::uint64_t(grosze);
    return (ujemna ? QStringLiteral("-") : QString()) + QString::number(a / 100) + lok.decimalPoint()
           + QStringLiteral("%1").arg(int(a % 100), 2, 10, QLatin1Char('0'));
}

std::optional<std::int64_t> LiczbaInt64(QStringView tekst)
{
    const QStringView t = tekst.trimmed();
    qsizetype i = 0;
    bool ujemna = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ujemna = t[i++] == u'-';
    if (i == t.size())
        return std::nullopt;
    // Accumulate as a negative number so that the minimum fits too.
    std::int64_t v = 0;
    constexpr std::int64_t min = std::numeric_limits<std::int64_t>::min();
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int cyfra = c - u'0';
        if (v < (min + cyfra) / 10)
            return std::nullopt;
        v = v * 10 - cyfra;
    }
    if (!ujemna) {
        if (v == min)
            return std::nullopt;
        v = -v;
    }
    return v;
}

std::optional<std::int32_t> LiczbaInt32(QStringView tekst)
{
    const auto v = LiczbaInt64(tekst);
    if (!v || *v < std::numeric_limits<std::int32_t>::min() || *v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(*v);
}

std::optional<double> LiczbaReal(QStringView tekst)
{
    const QStringView t = tekst.trimmed();
    // Only digits, one sign, one decimal point and one exponent: no grouping, no words.
    QString c;
    c.reserve(t.size());
    bool cyfra = false, punkt = false, wykl = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar z = t[i];
        if (z.isDigit() && z.unicode() < 128) {
            cyfra = true;
            c += z;
        } else if ((z == u',' || z == u'.') && !punkt && !wykl) {
            punkt = true;
            c += u'.';
        } else if ((z == u'e' || z == u'E') && cyfra && !wykl) {
            wykl = true;
            cyfra = false;
            c += u'e';
        } else if ((z == u'-' || z == u'+') && (i == 0 || c.endsWith(u'e'))) {
            c += z;
        } else {
            return std::nullopt;
        }
    }
    if (!cyfra)
        return std::nullopt;
    bool ok = false;
    static const QLocale gC = QLocale::c();
    const double v = gC.toDouble(c, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}
