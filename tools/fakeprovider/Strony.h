#pragma once

#include "Fixture.h"

#include <QByteArray>

// The provider's pages as Windows-1250 bytes, laid out as the real customer pages are.
QByteArray StronaPowitalna(const TFakeKonto &konto);
QByteArray StronaZlegoHasla(const TFakeKonto &konto);
QByteArray StronaListy(const TFakeKonto &konto);
QByteArray StronaWylogowania();
QByteArray StronaLogowania();
