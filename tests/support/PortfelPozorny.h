#pragma once

#include "model/Portfel.h"

#include <QMap>
#include <functional>

// A keyring in memory. It can refuse everything (no service), or fail from the n-th
// write on, as a keyring that goes away half-way through does. PrzyWywolaniu runs at
// each call, before it is answered.
class TPortfelPozorny final : public IPortfel {
public:
    QMap<QString, QString> Wpisy;
    bool Niedostepny = false;
    int BladOdZapisu = 0; // 0: every write succeeds
    int Zapisy = 0;
    int Odczyty = 0;
    QStringList Usuniete;
    std::function<void()> PrzyWywolaniu;

    TOdpowiedzPortfela Zapisz(const QString &klucz, const QString &haslo) override
    {
        Wywolano();
        ++Zapisy;
        if (Niedostepny || (BladOdZapisu > 0 && Zapisy >= BladOdZapisu))
            return Odmowa();
        Wpisy[klucz] = haslo;
        return {};
    }
    TOdpowiedzPortfela Czytaj(const QString &klucz, QString &haslo) override
    {
        Wywolano();
        ++Odczyty;
        if (Niedostepny)
            return Odmowa();
        if (!Wpisy.contains(klucz))
            return {TStanPortfela::Brak, {}};
        haslo = Wpisy[klucz];
        return {};
    }
    TOdpowiedzPortfela Usun(const QString &klucz) override
    {
        Wywolano();
        if (Niedostepny)
            return Odmowa();
        Wpisy.remove(klucz);
        Usuniete << klucz;
        return {};
    }

private:
    void Wywolano() const
    {
        if (PrzyWywolaniu)
            PrzyWywolaniu();
    }
    static TOdpowiedzPortfela Odmowa() { return {TStanPortfela::Niedostepny, QStringLiteral("brak usługi")}; }
};
