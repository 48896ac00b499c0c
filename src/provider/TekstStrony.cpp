/*
 * Recognises blank entities in page text and turns amounts into cents using integers alone, so
 * binary rounding cannot shift a cent.
 */
#include "provider/TekstStrony.h"

#include <limits>

bool NbspOd(QStringView t, qsizetype i)
{
    static constexpr char16_t wzor[] = u"&nbsp;";
    // With fewer than six characters left there is no entity, and the loop below would read past
    // the end.
    if (t.size() - i < 6)
        return false;
    for (qsizetype k = 0; k < 6; ++k) {
        char16_t c = t[i + k].unicode();
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
        if (c != wzor[k])
            return false;
    }
    return true;
}

std::optional<std::int32_t> GroszeZTekstu(QStringView tekst)
{
    qsizetype i = 0;
    const bool ujemna = !tekst.isEmpty() && tekst[0] == u'-';
    if (ujemna)
        ++i;
    // Whole cents, capped once past the 32-bit range so that long texts cannot overflow.
    constexpr std::int64_t granica = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 2;
    std::int64_t calosc = 0;
    int ulamek = 0, cyfryUlamka = 0;
    bool cyfra = false, punkt = false;
    for (; i < tekst.size(); ++i) {
        const char16_t c = tekst[i].unicode();
        if (c >= u'0' && c <= u'9') {
            cyfra = true;
            if (!punkt) {
                calosc = std::min(calosc * 10 + (c - u'0'), granica);
            } else if (cyfryUlamka < 2) {
                // Only two decimals count: "-12,345" gives 12 and 34, and ends as -1234.
                ulamek = ulamek * 10 + (c - u'0');
                ++cyfryUlamka;
            }
        } else if ((c == u',' || c == u'.') && !punkt) {
            punkt = true;
        } else {
            return std::nullopt;
        }
    }
    if (!cyfra)
        return std::nullopt;
    // A single decimal means tenths: "1,5" leaves 5 here, which becomes 50, so the result is 150.
    for (; cyfryUlamka < 2; ++cyfryUlamka)
        ulamek *= 10;
    std::int64_t grosze = calosc * 100 + ulamek;
    if (ujemna)
        grosze = -grosze;
    // A capped calosc, once multiplied by 100, is far outside the range and is refused here.
    if (grosze < std::numeric_limits<std::int32_t>::min() || grosze > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return std::int32_t(grosze);
}
