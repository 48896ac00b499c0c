#pragma once

#include "model/KontoSts.h"

#include <QByteArray>

class IKomunikat;

// The bytes of KontaSts.kes; the notifier is painted after each record.
QByteArray StanDoBajtow(const TKontaSts &sts, IKomunikat &komunikat);
// Replaces sts with the file's records; raises EBlad on the first fault, with the
// records before it filled and the rest in the empty state. Returns what reading
// left out of the file (TStraty), empty when nothing.
QString StanZBajtow(const QByteArray &dane, const QString &nazwaPliku, TKontaSts &sts, IKomunikat &komunikat);

QString PlikStanu(); // KontaSts.kes in the program's directory
