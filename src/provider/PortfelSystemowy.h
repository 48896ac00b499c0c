#pragma once

#include "model/Portfel.h"

#include <memory>

namespace QKeychain {
class Job;
}

// The desktop's keyring through the Secret Service (GNOME Keyring, KWallet), service
// "Kestrova". Each call turns a local event loop until the keyring has answered, for at
// most CzasOdpowiedziMs; a signal that ends the program ends the wait at once. A keyring
// that did not answer in time is not asked again until NowyOdczyt: every later call fails
// at once, so a keyring that never answers costs one such wait per reading.
class TPortfelSystemowy final : public IPortfel {
public:
    static constexpr int CzasOdpowiedziMs = 5000;

    TOdpowiedzPortfela Zapisz(const QString &klucz, const QString &haslo) override;
    TOdpowiedzPortfela Czytaj(const QString &klucz, QString &haslo) override;
    TOdpowiedzPortfela Usun(const QString &klucz) override;
    void NowyOdczyt() override { FMilczy = false; }

private:
    // Takes the job over from zadanie when it gives the job up unanswered.
    TOdpowiedzPortfela Wykonaj(std::unique_ptr<QKeychain::Job> &zadanie, const QString &klucz);

    bool FMilczy = false; // the last call waited in vain
};
