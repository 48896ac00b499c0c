// The number readers on any text (UTF-8): what they take reads back from the texts
// the program writes for it, and the file values convert or raise the program's error.

#include "Sprawdz.h"
#include "model/Wartosci.h"
#include "model/ini/Blad.h"
#include "model/ini/Liczby.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace {

// The relative part leaves room for rounding to 15 significant digits, at most 5e-15 of the value;
// the absolute part keeps the bound above zero when a is 0.
bool Blisko(double a, double b) { return std::fabs(a - b) <= 1e-14 * std::fabs(a) + 1e-300; }

// Swallows only EBlad, the accepted way to refuse a text; an exception of another type escapes and
// ends the run.
template <typename F> void Wartosc(F &&f)
{
    try {
        f();
    } catch (const EBlad &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t ile)
{
    // Malformed UTF-8 turns into replacement characters, so no input is rejected here.
    const QString tekst = QString::fromUtf8(reinterpret_cast<const char *>(dane), qsizetype(ile));
    static const QLocale polski(QLocale::Polish, QLocale::Poland);
    static const QLocale c = QLocale::c();

    const auto i64 = LiczbaInt64(tekst);
    const auto i32 = LiczbaInt32(tekst);
    if (i64) {
        Sprawdz(LiczbaInt64(QString::number(*i64)) == i64, "liczba całkowita wraca z tekstu");
        const bool miesci =
            *i64 >= std::numeric_limits<std::int32_t>::min() && *i64 <= std::numeric_limits<std::int32_t>::max();
        // 2147483647 must come back equal from both readers, while 2147483648 must leave i32
        // empty, not wrapped.
        Sprawdz(miesci ? i32 == std::int32_t(*i64) : !i32, "32 bity tylko w zakresie");
        for (const QLocale &lok : {polski, c}) {
            QString kwota = TekstKwoty(*i64, lok);
            // Without its separator the amount must read as the same integer: 123,45 gives 12345.
            kwota.remove(lok.decimalPoint());
            Sprawdz(LiczbaInt64(kwota) == i64, "kwota wraca z tekstu co do grosza");
        }
    } else {
        Sprawdz(!i32, "32 bity to też 64 bity");
    }

    if (const auto r = LiczbaReal(tekst)) {
        Sprawdz(std::isfinite(*r), "liczba skończona");
        for (const QLocale &lok : {polski, c}) {
            const auto z = LiczbaReal(TekstReal(*r, lok));
            Sprawdz(z.has_value(), "zapisana liczba czyta się z powrotem");
            Sprawdz(Blisko(*r, *z), "liczba wraca z zapisu z 15 cyframi");
        }
        // The results are dropped: these calls only have to finish for each precision.
        for (int cyfry = 1; cyfry <= 20; ++cyfry)
            TekstOgolny(*r, cyfry, u',');
    }

    Wartosc([&] { WartoscInt(tekst); });
    Wartosc([&] { WartoscReal(tekst); });
    Wartosc([&] { WartoscBool(tekst); });
    return 0;
}
