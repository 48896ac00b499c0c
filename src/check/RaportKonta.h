#pragma once

#include "history/Prognoza.h"
#include "model/DaneKont.h"

#include <QVector>

enum class TOstrzezenie { NiskiStan, MaloDni, Nieaktualne };

// The warnings of one account at `teraz`, in this order: balance, days, age.
QVector<TOstrzezenie> OstrzezeniaKonta(const TKontoSts &sts, const TKonf &konf, TDateTime teraz);

// The warning's words in the run's language, as the text report writes them.
QString TekstOstrzezenia(TOstrzezenie o);

// What a report shows after a check.
struct TWynikSprawdzenia {
    const TDaneKont &Dane;
    bool Czytano = false;        // a read cycle ran
    TDateTime Teraz = 0;         // when the report was made
    QVector<TPrognoza> Prognozy; // by account; none for an account beyond it
    QVector<qsizetype> Tylko;    // the accounts named by --konto; every account when empty
};

// The indexes of the accounts the report shows, in list order.
QVector<qsizetype> KontaRaportu(const TWynikSprawdzenia &wynik);

// Why account i raises the exit status, in a few words ("niski stan konta, mało dni", or
// the first line of its error); empty when it does not.
QString PowodKonta(const TWynikSprawdzenia &wynik, qsizetype i);

// The exit status that the accounts give: 2 when one of them failed, 1 when one of them
// has a warning, else 0. `zakres` holds the indexes the check is about.
int KodKont(const TWynikSprawdzenia &wynik, const QVector<qsizetype> &zakres);
