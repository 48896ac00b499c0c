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
// number cell `czesc` repeated to 200 characters (100 numbers of "+9"), so that 184,000
// rows make a page of 62.5 MiB, just within the client's cap.
QList<TFakeRozmowa> RozmowyKonferencyjne(int ile, QDate dzien, const QString &czesc = QStringLiteral("+9"));
