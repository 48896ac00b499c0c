#include "components/Czcionki.h"

#include <QFontInfo>
#include <QStringList>

void ZarejestrujCzcionki()
{
    const QStringList bezszeryfowe{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(Tahoma, bezszeryfowe);
    QFont::insertSubstitutions(MsSansSerif, bezszeryfowe);
    QFont::insertSubstitutions(CourierNew, {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
}

// Adding 36, half of 72, makes the integer division round to nearest: 8 points give (768 + 36) /
// 72 = 11 pixels, for an exact 10.67.
QFont Czcionka(const QString &rodzina, int punkty, bool pogrubiona, bool kursywa)
{
    QFont czcionka(rodzina);
    // Windows rounds points * 96 / 72 to the nearest pixel.
    czcionka.setPixelSize((punkty * 96 + 36) / 72);
    czcionka.setBold(pogrubiona);
    czcionka.setItalic(kursywa);
    return czcionka;
}

QFont CzcionkaBezWygladzania(const QFont &czcionka)
{
    // QFontInfo names the family really found, so equal names mean the requested face is installed
    // and stays. Text that is not bold is returned unchanged as well.
    if (!czcionka.bold() || QFontInfo(czcionka).family() == czcionka.family())
        return czcionka;
    QFont zastepcza = czcionka;
    zastepcza.setFamily(QStringLiteral("DejaVu Sans"));
    // Without it the unsmoothed glyphs keep fractional advances and gaps open inside words.
    zastepcza.setHintingPreference(QFont::PreferFullHinting);
    return zastepcza;
}
