#pragma once

#include <QString>

// What the keyring answered. Brak: it has no entry under the key. A locked keyring
// whose unlock the user refuses answers reads with Brak too.
enum class TStanPortfela { Dobrze, Brak, Niedostepny };

struct TOdpowiedzPortfela {
    TStanPortfela Stan = TStanPortfela::Dobrze;
    QString Blad; // the keyring's own words when it failed
};

inline bool Dobrze(const TOdpowiedzPortfela &o) { return o.Stan == TStanPortfela::Dobrze; }

// The desktop's keyring: passwords by key under the program's one service. Each call
// returns once the keyring has answered.
class IPortfel {
public:
    virtual ~IPortfel() = default;
    virtual TOdpowiedzPortfela Zapisz(const QString &klucz, const QString &haslo) = 0;
    virtual TOdpowiedzPortfela Czytaj(const QString &klucz, QString &haslo) = 0;
    // Deleting a key that has no entry succeeds.
    virtual TOdpowiedzPortfela Usun(const QString &klucz) = 0;
    // A new reading: a keyring that did not answer in time is asked again.
    virtual void NowyOdczyt() {}
};
