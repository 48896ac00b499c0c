#pragma once

#include "model/Hasla.h"

#include <QCoreApplication>
#include <functional>

class TDaneKont;

// What the window shows and does after the passwords have moved.
struct TRuchHasel {
    TPrzeniesienie Przeniesienie;  // what moved
    QString Komunikat;             // the text of a box; empty: nothing to tell
    bool ZapiszUstawienia = false; // the keyring setting went back: kestrova.ini is written again
};

// When the window's passwords move between Konta.kes and the keyring (the keyring of the
// data), and what the user is told about it. Nothing moves without a keyring. Each step
// may raise EBlad when Konta.kes cannot be written.
class TRuchyHasel {
    Q_DECLARE_TR_FUNCTIONS(TRuchyHasel)

public:
    explicit TRuchyHasel(TDaneKont &dane) : FDane(dane) {}

    // The start-up, with the setting on: the passwords still in Konta.kes go into the
    // keyring. The keyring that does not answer is told once per run, here or below.
    TRuchHasel NaStarcie();
    // After a reading in which the keyring did not give a password.
    QString PoOdczycie();
    // The configuration dialog's OK; `bylo` is the keyring setting before it. The
    // settings are written first and the passwords then follow the setting, so that a
    // crash half-way still finds them; a failed write raises with the setting as it
    // was and moves nothing.
    TRuchHasel PoKonfiguracji(bool bylo, const std::function<void()> &zapiszUstawienia);
    // After the account editor; `stare` are the accounts before it. Konta.kes is
    // written, and with the setting on the keys follow the accounts.
    TRuchHasel PoEdycji(const TKonta &stare);

private:
    bool ZPortfelem() const;
    TRuchHasel DoPortfela();
    TRuchHasel DoPliku();
    // The keyring's failure, the first time in the run; the keyring's own words are
    // added unless they only repeat it.
    QString Niedostepny(const QString &blad = {});

    TDaneKont &FDane;
    bool FZgloszony = false;
};
