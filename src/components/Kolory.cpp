/*
 * Measures contrast and chooses readable colours. Kontrast compares two luminances from Jasnosc;
 * CzytelnyNa judges a colour by its worst background through Najmniejszy and shifts it with
 * Mieszaj until Wystarczy is reached.
 */
#include "components/Kolory.h"

#include <algorithm>
#include <cmath>

namespace {

// Undoes the sRGB curve for each channel, then weights the channels; the weights add up to 1, so
// the result runs from 0 for black to 1 for white.
double Jasnosc(const QColor &c)
{
    auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor k = c.toRgb();
    return 0.2126 * kanal(k.redF()) + 0.7152 * kanal(k.greenF()) + 0.0722 * kanal(k.blueF());
}

constexpr double Wystarczy = 3.0;

double Najmniejszy(const QColor &kolor, std::initializer_list<QColor> tla)
{
    // Starts at the highest possible contrast, so with no backgrounds any colour passes.
    double n = 21;
    for (const QColor &t : tla)
        n = std::min(n, Kontrast(kolor, t));
    return n;
}

QColor Mieszaj(const QColor &a, const QColor &b, double t)
{
    const QColor x = a.toRgb(), y = b.toRgb();
    return QColor::fromRgbF(float(x.redF() + (y.redF() - x.redF()) * t),
                            float(x.greenF() + (y.greenF() - x.greenF()) * t),
                            float(x.blueF() + (y.blueF() - x.blueF()) * t));
}

} // namespace

double Kontrast(const QColor &a, const QColor &b)
{
    const double ja = Jasnosc(a), jb = Jasnosc(b);
    // The 0.05 prevents division by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(ja, jb) + 0.05) / (std::min(ja, jb) + 0.05);
}

QColor TekstNaTle(const QColor &tlo)
{
    return Kontrast(Qt::black, tlo) >= Kontrast(Qt::white, tlo) ? QColor(Qt::black) : QColor(Qt::white);
}

QColor CzytelnyNa(const QColor &kolor, std::initializer_list<QColor> tla)
{
    if (Najmniejszy(kolor, tla) >= Wystarczy)
        return kolor;
    // Moves in steps of 5 percent, trying white before black at each, so the first hit is the
    // smallest step that works. Step 20 is pure white or black.
    for (int krok = 1; krok <= 20; ++krok)
        for (const QColor cel : {QColor(Qt::white), QColor(Qt::black)}) {
            const QColor c = Mieszaj(kolor, cel, krok / 20.0);
            if (Najmniejszy(c, tla) >= Wystarczy)
                return c;
        }
    // Reached when no step satisfied every background; the better extreme is returned, white on a
    // tie, with a contrast below 3.
    return Najmniejszy(Qt::white, tla) >= Najmniejszy(Qt::black, tla) ? QColor(Qt::white) : QColor(Qt::black);
}
