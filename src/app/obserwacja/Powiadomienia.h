#pragma once

#include "app/obserwacja/StanyKonta.h"
#include "model/Konto.h"

#include <QString>
#include <QVector>

// One desktop notification.
struct TPowiadomienie {
    QString Tytul;
    QString Tresc;
    QString Konto; // KluczKonta of the account it is about, the first one of several

    friend bool operator==(const TPowiadomienie &, const TPowiadomienie &) = default;
};

// More accounts than this in one cycle share one notification.
inline constexpr int NajwiecejPowiadomien = 3;

// A server's text (an account's error) is cut to this many characters in a body.
inline constexpr qsizetype NajdluzszyTekstSerwera = 200;

// "Został 1 dzień", "Zostały 3 dni", "Zostało 5 dni" ... "darmowych rozmów".
QString TekstDniDarmowych(std::int32_t dni);

// After a cycle: for each selected account, the states it is in now and was not in
// after its previous reading (`przed`, index-aligned; a record missing there had none).
// One notification per account, its name as the summary and a line per new state;
// more than NajwiecejPowiadomien accounts are folded into one. The body is markup to the
// notification server: "&", "<" and ">" come escaped; a server's text comes without
// control characters and at most NajdluzszyTekstSerwera characters long.
QVector<TPowiadomienie> Powiadomienia(const TKonta &konta, const TKontaSts &sts, const QVector<TStanyKonta> &przed,
                                      const TKonf &konf);

// The errors of a cycle no click started (history, export, keyring), one per line, in one
// notification about no account; shown as text, each cut as a server's text is.
TPowiadomienie PowiadomienieOBledach(const QStringList &bledy);
