/*
 * Decides by the first argument alone; an empty list gives false.
 */
#include "app/ArgumentyStartu.h"

bool CzytajNaStarcie(const QStringList &argumenty)
{
    return !argumenty.isEmpty() && argumenty.first().toUpper() == QStringLiteral("/C");
}
