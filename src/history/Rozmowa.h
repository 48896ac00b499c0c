#pragma once

#include "model/KontoSts.h"

#include <QString>
#include <QVector>
#include <cstdint>

// One call in the archive. Two calls of an account are the same call when their time,
// number, duration and cost are equal.
struct TRozmowa {
    QString Konto; // "domain/user", as the history keeps it
    QString Czas;  // the provider's local time, "yyyy-MM-dd HH:mm:ss"
    QString Numer;
    std::int32_t Sek = 0;
    std::int32_t Koszt = 0; // euro cents

    friend bool operator==(const TRozmowa &, const TRozmowa &) = default;
};

// The calls of a successful reading's list under the account's key; none for a failed one.
QVector<TRozmowa> RozmowyOdczytu(const QString &konto, const TKontoSts &sts);
