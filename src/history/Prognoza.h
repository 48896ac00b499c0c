#pragma once

#include "history/Odczyt.h"

#include <QDate>
#include <QDateTime>
#include <QVector>
#include <optional>

class THistoria;

// Where the balance is heading.
struct TPrognoza {
    enum TRodzaj {
        Brak,      // too few readings to tell
        NieMaleje, // the balance holds or grows
        Maleje,    // it reaches zero on Data
    } Rodzaj = Brak;
    QDate Data;

    friend bool operator==(const TPrognoza &, const TPrognoza &) = default;
};

// The readings the forecast looks back on, in days before `teraz`.
inline constexpr int DniPrognozy = 30;

// The trend of the balance over the successful readings of the last DniPrognozy days
// (oldest first): a least-squares slope through the balance, every rise (a top-up)
// left out, followed from the last balance down to zero. Three readings at least,
// spread over a day at least.
TPrognoza PrognozaSalda(const QVector<TOdczyt> &odczyty, const QDateTime &teraz);

// "Przy obecnym zużyciu saldo wystarczy do ok. 2027.02.14", "Saldo nie maleje", or
// empty when there is no forecast.
QString TekstPrognozy(const TPrognoza &prognoza);

// The day the free calls end by the account's last successful reading, as the account
// list shows it; none when that reading had no days left.
std::optional<QDate> KoniecDarmowychRozmow(const QVector<TOdczyt> &odczyty);

// The forecast of one account from the history at `teraz`. Raises EBlad when the
// history cannot be read.
TPrognoza PrognozaKonta(THistoria &historia, const QString &konto, const QDateTime &teraz);

// The forecast's text for one account, for the tray's tooltip: empty when there is
// none or the history cannot be read.
QString TekstPrognozyKonta(THistoria &historia, const TKonto &konto, const QDateTime &teraz);
