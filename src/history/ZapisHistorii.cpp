/*
 * Gathers the readings and calls of the given accounts and hands them to the history in one call.
 */
#include "history/ZapisHistorii.h"

#include "history/BazaHistorii.h"
#include "history/Rozmowa.h"

void ZapiszCykl(THistoria &historia, const TDaneKont &dane, const TMaski &maski, const QVector<qsizetype> &konta)
{
    QVector<TOdczyt> odczyty;
    QVector<TRozmowa> rozmowy;
    for (const qsizetype i : konta)
        if (i >= 0 && i < dane.Konta().size() && i < dane.KontaSts().size()) {
            odczyty.append(OdczytKonta(dane.Konto(i), dane.Sts(i), dane.Konf(), maski));
            // The calls take the key just made for the reading, so both name the account alike.
            rozmowy += RozmowyOdczytu(odczyty.last().Konto, dane.Sts(i));
        }
    historia.Dopisz(odczyty, rozmowy);
}
