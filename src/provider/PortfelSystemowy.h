#pragma once

#include "Portfel.h"

// The desktop's keyring through the Secret Service (GNOME Keyring, KWallet), service
// "Kestrova". Each call turns a local event loop until the keyring has answered.
class TPortfelSystemowy final : public IPortfel {
public:
    TOdpowiedzPortfela Zapisz(const QString &klucz, const QString &haslo) override;
    TOdpowiedzPortfela Czytaj(const QString &klucz, QString &haslo) override;
    TOdpowiedzPortfela Usun(const QString &klucz) override;
};
