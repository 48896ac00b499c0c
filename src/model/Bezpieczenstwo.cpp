/*
 * Loads and stores the keyring switch, working out a default when the settings lack the key.
 */
#include "model/Bezpieczenstwo.h"

#include "model/Hasla.h"
#include "model/KontaPlik.h"
#include "model/ini/Ini.h"

#include <QFileInfo>

namespace {

const QString gBezpieczenstwo = QStringLiteral("Bezpieczenstwo");
const QString gPortfel = QStringLiteral("Portfel");

} // namespace

void CzytajBezpieczenstwo(const TIniPlik &ini, TKonf &konf, IPortfel *portfel)
{
    // A stored value wins, even false. Otherwise the order of the tests matters: the keyring is
    // asked last, after the check for null.
    if (ini.KluczIstnieje(gBezpieczenstwo, gPortfel))
        konf.Portfel = ini.CzytajBool(gBezpieczenstwo, gPortfel, false);
    else
        konf.Portfel = !QFileInfo::exists(PlikKont()) && portfel && PortfelOdpowiada(*portfel);
}

void ZapiszBezpieczenstwo(TIniPlik &ini, const TKonf &konf) { ini.ZapiszBool(gBezpieczenstwo, gPortfel, konf.Portfel); }
