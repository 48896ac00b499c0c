#pragma once

#include "Fixture.h"

#include <QByteArray>
#include <QDate>
#include <QList>

// The provider's pages as Windows-1250 bytes, laid out as the real customer pages are.
QByteArray StronaPowitalna(const TFakeKonto &konto);
QByteArray StronaZlegoHasla(const TFakeKonto &konto);
QByteArray StronaListy(const TFakeKonto &konto);
QByteArray StronaWylogowania();
QByteArray StronaLogowania();

// Conference calls as a hostile provider lists them: `ile` rows on the given day, each
// number cell a run of `czesc` as long as a number can be, so every row splits into
// as many numbers as its length allows.
QList<TFakeRozmowa> RozmowyKonferencyjne(int ile, QDate dzien, const QString &czesc = QStringLiteral("+9"));
