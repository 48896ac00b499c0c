#pragma once

#include "model/Konf.h"

class IPortfel;
class TIniPlik;

// The "Bezpieczenstwo" section of the settings file: Portfel, the passwords in the
// system keyring. Without the key: off where Konta.kes exists, so nothing changes for
// an existing user; for a new data directory on when a keyring answers.
void CzytajBezpieczenstwo(const TIniPlik &ini, TKonf &konf, IPortfel *portfel);
void ZapiszBezpieczenstwo(TIniPlik &ini, const TKonf &konf);
