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

    friend bool operator==(const TStanyKonta &, const TStanyKonta &) = default;
};

inline bool Uwaga(const TStanyKonta &s) { return s.Kasa || s.Dni || s.Minuty; }

TStanyKonta StanyKonta(const TKontoSts &sts, const TKonf &konf);
QVector<TStanyKonta> StanyKont(const TKontaSts &sts, const TKonf &konf);
