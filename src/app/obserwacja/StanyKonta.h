#pragma once

#include "model/Konf.h"
#include "model/KontoSts.h"

#include <QVector>

// The states of an account that the watching tells its user about.
struct TStanyKonta {
    bool Blad = false;   // the reading failed
    bool Kasa = false;   // balance at or below the limit
    bool Dni = false;    // free days at or below the limit
    bool Minuty = false; // no free minutes left while free days are

    bool Uwaga() const { return Kasa || Dni || Minuty; }
    bool operator==(const TStanyKonta &) const = default;
};

TStanyKonta StanyKonta(const TKontoSts &sts, const TKonf &konf);
QVector<TStanyKonta> StanyKont(const TKontaSts &sts, const TKonf &konf);
