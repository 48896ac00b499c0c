#pragma once

#include "model/KontoSts.h"

#include <QByteArray>
#include <QString>

// Replaces each of the nine characters that file names may not hold
// (" * / : < > ? \ |) by zamiennik; every other character stays.
QString PoprawNazwePliku(const QString &tekst, const QString &zamiennik);

// The export file's content: the summary, an empty line, the call lines, an empty
// line; an absent list adds nothing. CP1250, CR LF after every line.
QByteArray TrescBillingu(const TKontoSts &sts);

QString KatalogBillingow(); // "Billingi" in the program's directory, ending in "/"
