/*
 * Swaps control characters one for one in a copy of the text, so its length in UTF-16 units stays.
 */
#include "model/Sterujace.h"

namespace {

bool Sterujacy(char16_t z) { return (z < 0x20 && z != u'\n' && z != u'\t') || (z >= 0x7F && z <= 0x9F); }

} // namespace

QString ZastapSterujace(QStringView tekst)
{
    QString wynik = tekst.toString();
    for (QChar &z : wynik)
        if (Sterujacy(z.unicode()))
            z = QChar::ReplacementCharacter;
    return wynik;
}
