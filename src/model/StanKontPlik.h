#pragma once

#include "model/KontoSts.h"

#include <QByteArray>

class IKomunikat;

// Each record's bytes as last written, beside the values they were written from (the
// call list shared, not copied): a record that is the same again is copied through,
// not formatted again. The bytes are the same either way. They are held as the last
// write's whole file, shared with the save, not as a copy per record.
class TBajtyStanu {
public:
    struct TRekord {
        TKontoSts wartosci; // only what the file holds
        qsizetype od = 0;   // where its bytes stand in the file
        qsizetype dlugosc = 0;
    };
    // The record at that index when it was written from the same values with the same
    // decimal point; null otherwise.
    const TRekord *Rekord(qsizetype i, const TKontoSts &sts, QChar separator) const;
    QByteArrayView Bajty(const TRekord &r) const { return QByteArrayView(FPlik).sliced(r.od, r.dlugosc); }
    void Zapamietaj(QVector<TRekord> rekordy, QChar separator, QByteArray plik);

private:
    QVector<TRekord> FRekordy;
    QChar FSeparator;
    QByteArray FPlik;
};

// The bytes of KontaSts.kes; the notifier is painted after each record. With pamiec,
// unchanged records are copied from it, and it keeps the bytes of this write.
QByteArray StanDoBajtow(const TKontaSts &sts, IKomunikat &komunikat, TBajtyStanu *pamiec = nullptr);
// Replaces sts with the file's records; raises EBlad on the first fault, with the
// records before it filled and the rest in the empty state. Returns what reading
// left out of the file (TStraty), empty when nothing.
QString StanZBajtow(const QByteArray &dane, const QString &nazwaPliku, TKontaSts &sts, IKomunikat &komunikat);

QString PlikStanu(); // KontaSts.kes in the program's directory
