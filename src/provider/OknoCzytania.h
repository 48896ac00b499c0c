#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

// Texts of the info label under the account list, by step of the read cycle.
inline constexpr std::array ZrodlaStatusu = {
    QT_TRANSLATE_NOOP("OknoCzytania", "...nic nie robie..."),
    QT_TRANSLATE_NOOP("OknoCzytania", "Błąd"),
    QT_TRANSLATE_NOOP("OknoCzytania", "Logowanie..."),
    QT_TRANSLATE_NOOP("OknoCzytania", "Pobieranie listy rozmów..."),
    QT_TRANSLATE_NOOP("OknoCzytania", "Wylogowywanie..."),
};

// Status text n in the program's language; empty past the end.
inline QString TekstStatusu(int n)
{
    return n >= 0 && n < int(ZrodlaStatusu.size()) ? QCoreApplication::translate("OknoCzytania", ZrodlaStatusu[n])
                                                   : QString();
}

// Enabled state of the controls that a read cycle switches.
struct TKontrolki {
    bool Ustawienia1 = true;
    bool bbCzytajDane = true;
    bool Pokabilling1 = true;
    bool bbPrzerwij = false;

    friend bool operator==(const TKontrolki &, const TKontrolki &) = default;
};

// What the read cycle and the provider session need of the main window. The
// window's own event handlers run only inside PrzetworzKomunikaty, so that is
// where the abort button can request the abort.
class IOknoCzytania {
public:
    virtual ~IOknoCzytania() = default;

    // Abort requested: by the abort button and by the window's close query; a new
    // cycle clears it.
    bool Przerwano() const { return FPrzerwij; }
    void UstawPrzerwanie(bool przerwij) { FPrzerwij = przerwij; }

    virtual void UstawInfo(const QString &tekst) = 0;
    virtual void PrzetworzKomunikaty() = 0;
    virtual void OdswiezListe() = 0;
    virtual void UstawKontrolki(const TKontrolki &kontrolki) = 0;

    // The item selected in the account list, -1 for none.
    virtual int ZaznaczonaPozycja() const = 0;
    virtual void ZaznaczPozycje(int index) = 0;

    // The Yes/No box captioned "Potwierdzenie"; true when the user answers Yes.
    virtual bool Potwierdz(const QString &pytanie) = 0;

    // The check mark of "Po zakończeniu pokaż billing", and the modal billing view.
    virtual bool BillingPoZakonczeniu() const = 0;
    virtual void PokazBilling() = 0;

    // The cycle has ended: `czytane` are the accounts it began to read, in list order,
    // and their records are final. Must not throw: it runs on the cycle's every way out.
    virtual void CyklZakonczony(const QVector<qsizetype> &czytane) { Q_UNUSED(czytane); }

    // Shows status text n, lets the window handle what is pending and repaints the list.
    void PokazStatus(int n)
    {
        UstawInfo(TekstStatusu(n));
        PrzetworzKomunikaty();
        OdswiezListe();
    }

private:
    bool FPrzerwij = false;
};
