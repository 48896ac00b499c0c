#pragma once

#include "provider/OknoCzytania.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVector>
#include <functional>

// The main window as the read cycle sees it, recording what it is asked to do.
class TOknoTestowe : public IOknoCzytania {
public:
    QStringList Info;
    int Komunikaty = 0;
    int Odswiezenia = 0;
    TKontrolki Kontrolki;
    int Zaznaczona = -1;
    QVector<int> Zaznaczenia;
    QStringList Pytania;
    bool Odpowiedz = true;
    bool Billing = false;
    int Billingi = 0;
    // The accounts of the last ended cycle, as its end gave them.
    QVector<qsizetype> Czytane;
    // Runs whenever the window handles pending events: the user's hand.
    std::function<void()> Uzytkownik;
    // Also turn the real event loop there.
    bool PetlaZdarzen = false;

    void UstawInfo(const QString &tekst) override { Info << tekst; }
    void PrzetworzKomunikaty() override
    {
        ++Komunikaty;
        if (PetlaZdarzen)
            QCoreApplication::processEvents();
        if (Uzytkownik)
            Uzytkownik();
    }
    void OdswiezListe() override { ++Odswiezenia; }
    void UstawKontrolki(const TKontrolki &k) override { Kontrolki = k; }
    int ZaznaczonaPozycja() const override { return Zaznaczona; }
    void ZaznaczPozycje(int index) override
    {
        Zaznaczona = index;
        Zaznaczenia << index;
    }
    bool Potwierdz(const QString &pytanie) override
    {
        Pytania << pytanie;
        return Odpowiedz;
    }
    bool BillingPoZakonczeniu() const override { return Billing; }
    void PokazBilling() override { ++Billingi; }
    void CyklZakonczony(const QVector<qsizetype> &czytane) override { Czytane = czytane; }
};
