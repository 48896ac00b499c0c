#include "model/Obserwacja.h"

#include "model/Konf.h"
#include "model/ini/Ini.h"

#include <algorithm>

namespace {

const QString gObserwacja = QStringLiteral("Obserwacja");

} // namespace

void CzytajObserwacje(const TIniPlik &ini, TObserwacja &obs)
{
    const TObserwacja d;
    obs.CoIleMinut = ini.CzytajInt(gObserwacja, QStringLiteral("CoIleMinut"), d.CoIleMinut);
    obs.Powiadomienia = ini.CzytajBool(gObserwacja, QStringLiteral("Powiadomienia"), d.Powiadomienia);
    obs.Zasobnik = ini.CzytajBool(gObserwacja, QStringLiteral("Zasobnik"), d.Zasobnik);
    obs.ZamykanieDoZasobnika =
        ini.CzytajBool(gObserwacja, QStringLiteral("ZamykanieDoZasobnika"), d.ZamykanieDoZasobnika);
    obs.Historia = ini.CzytajBool(gObserwacja, QStringLiteral("Historia"), d.Historia);
    obs.Autostart = ini.CzytajBool(gObserwacja, QStringLiteral("Autostart"), d.Autostart);
}

void ZapiszObserwacje(TIniPlik &ini, const TObserwacja &obs)
{
    ini.ZapiszInt(gObserwacja, QStringLiteral("CoIleMinut"), obs.CoIleMinut);
    ini.ZapiszBool(gObserwacja, QStringLiteral("Powiadomienia"), obs.Powiadomienia);
    ini.ZapiszBool(gObserwacja, QStringLiteral("Zasobnik"), obs.Zasobnik);
    ini.ZapiszBool(gObserwacja, QStringLiteral("ZamykanieDoZasobnika"), obs.ZamykanieDoZasobnika);
    ini.ZapiszBool(gObserwacja, QStringLiteral("Historia"), obs.Historia);
    ini.ZapiszBool(gObserwacja, QStringLiteral("Autostart"), obs.Autostart);
}

std::int32_t OdstepCzytania(const TObserwacja &obs, const TKonf &konf)
{
    return obs.CoIleMinut <= 0 ? 0 : std::max(obs.CoIleMinut, konf.OstrzCzCzytWart);
}
