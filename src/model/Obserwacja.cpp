#include "Obserwacja.h"

#include "Ini.h"

namespace {

const QString gObserwacja = QStringLiteral("Obserwacja");

} // namespace

void CzytajObserwacje(const TIniPlik &ini, TObserwacja &obs)
{
    const TObserwacja d;
    obs.Historia = ini.CzytajBool(gObserwacja, QStringLiteral("Historia"), d.Historia);
}

void ZapiszObserwacje(TIniPlik &ini, const TObserwacja &obs)
{
    ini.ZapiszBool(gObserwacja, QStringLiteral("Historia"), obs.Historia);
}
