#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVector>

// The paid-number masks, one mask or comment per line, kept as typed.
using TMaski = QStringList;

// Replaces the list with the lines of "NrLista.kes"; an absent file gives an empty list.
// Raises EBlad, leaving the list empty, when the file exists but cannot be read.
void WczytajMaski(TMaski &maski);

// Writes the list to "NrLista.kes", every line ended by CR LF. Raises EBlad on failure.
void ZapiszMaski(const TMaski &maski);

// True when the whole number fits the whole mask: "*" any run, "?" one character
// (also past the number's end), anything else itself. Polynomial in the two lengths.
bool PasujeDoMaski(QStringView numer, QStringView maska);

// A mask list prepared for matching many numbers: trimmed, blank lines and ";" comments
// dropped, and sorted by the literal text before each mask's first wildcard, so that a
// number is tried only against the masks whose literal start it begins with. Masks that
// begin with a wildcard are sorted the same way by a literal end after their last "*",
// and the few with neither are tried for every number.
class TMaskiNumerow {
public:
    TMaskiNumerow() = default;
    // Not explicit: a plain list is prepared where it is passed.
    TMaskiNumerow(const TMaski &maski);

    // True when some mask matches the whole number.
    bool Pasuje(QStringView numer) const;

private:
    // A mask ready for many numbers: its stars collapsed, and its literal characters,
    // which a number it fits holds in the same order; a number that lacks them is
    // refused without the matcher.
    class TMaska {
    public:
        explicit TMaska(QStringView maska);
        bool Pasuje(QStringView numer) const;

    private:
        QString FWzor;
        QString FLitery;
    };
    // Masks by a literal piece that a matching number must start (or end) with.
    class TIndeks {
    public:
        void Dodaj(const QString &klucz, const TMaska &maska) { FWpisy.append({klucz, maska}); }
        // After the last Dodaj, before the first Pasuje.
        void Uporzadkuj();
        bool Pasuje(QStringView numer, bool odKonca) const;

    private:
        struct TWpis {
            QString Klucz;
            TMaska Maska;
        };
        QVector<TWpis> FWpisy;        // by Klucz
        QVector<qsizetype> FDlugosci; // the distinct lengths of the keys, ascending
    };
    TIndeks FPoczatki;
    TIndeks FKonce;
    QVector<TMaska> FPozostale;
};

// True when the number fits none of the masks.
bool NumerDarmowy(const QString &numer, const TMaskiNumerow &maski);
