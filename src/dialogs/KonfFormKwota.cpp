/*
 * Parses a typed euro amount by collecting its digits in one string and tracking where the decimal
 * point falls, then cuts or pads that string to whole cents. No floating-point value is involved,
 * so nothing is rounded.
 */
#include "dialogs/KonfFormKwota.h"

#include <limits>

namespace {

bool Cyfra(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

} // namespace

std::optional<std::int32_t> GroszeZKwoty(QStringView tekst, const QLocale &lok)
{
    const QStringView t = tekst.trimmed();
    const QString przecinek = lok.decimalPoint();
    qsizetype i = 0;
    bool ujemna = false;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ujemna = t[i++] == u'-';

    QString cyfry;
    qsizetype calkowite = 0; // digits before the decimal point
    for (; i < t.size() && Cyfra(t[i]); ++i)
        cyfry += t[i];
    calkowite = cyfry.size();
    // A group separator is not skipped: it ends the digits, and the check for leftover text then
    // rejects the input.
    if (!przecinek.isEmpty() && t.sliced(i).startsWith(przecinek)) {
        i += przecinek.size();
        for (; i < t.size() && Cyfra(t[i]); ++i)
            cyfry += t[i];
    }
    if (cyfry.isEmpty())
        return std::nullopt;

    // Capped so that a long exponent cannot overflow; any cap far beyond 32 bits will do.
    constexpr qsizetype granica = 1000;
    qsizetype wykladnik = 0;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        bool minus = false;
        if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
            minus = t[i++] == u'-';
        if (i == t.size())
            return std::nullopt;
        for (; i < t.size() && Cyfra(t[i]); ++i)
            wykladnik = std::min(wykladnik * 10 + (t[i].unicode() - u'0'), granica);
        if (minus)
            wykladnik = -wykladnik;
    }
    if (i != t.size())
        return std::nullopt;

    // The cents are the digits up to two places behind the (shifted) decimal point.
    const qsizetype ile = calkowite + wykladnik + 2;
    QString grosze = ile <= 0 ? QString() : cyfry.left(ile);
    while (!grosze.isEmpty() && grosze.front() == u'0')
        grosze.remove(0, 1);
    // Covers "5e-3", where ile is 0, and zero with any exponent, before padding is considered.
    if (grosze.isEmpty())
        return 0;
    if (ile > cyfry.size()) {
        if (ile > granica)
            return std::nullopt;
        grosze += QString(ile - cyfry.size(), u'0');
    }
    // Ten digits are enough for any 32-bit value and cannot overflow the 64-bit conversion.
    if (grosze.size() > 10)
        return std::nullopt;
    std::int64_t v = grosze.toLongLong();
    if (ujemna)
        v = -v;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(v);
}
