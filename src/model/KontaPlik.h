#pragma once

#include "model/Konto.h"

#include <QByteArray>

// The bytes of Konta.kes for a list of accounts.
QByteArray KontaDoBajtow(const TKonta &konta);
// Appends the accounts of the file's bytes to konta; raises EBlad on the first
// fault, with the accounts before it already appended. Returns what reading left
// out of the file (TStraty), empty when nothing.
QString KontaZBajtow(const QByteArray &dane, const QString &nazwaPliku, TKonta &konta);

QString PlikKont(); // Konta.kes in the program's directory
