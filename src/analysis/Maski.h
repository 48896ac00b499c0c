#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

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

// True when the number fits none of the masks; blank lines and ";" comments are skipped.
bool NumerDarmowy(const QString &numer, const TMaski &maski);
