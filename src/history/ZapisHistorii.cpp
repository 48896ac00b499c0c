#include "history/ZapisHistorii.h"

#include "history/BazaHistorii.h"
#include "history/Rozmowa.h"

void ZapiszCykl(THistoria &historia, const TDaneKont &dane, const TMaski &maski, const QVector<qsizetype> &konta)
{
    QVector<TOdczyt> odczyty;
    QVector<TRozmowa> rozmowy;
    for (const qsizetype i : konta)
        if (i >= 0 && i < dane.FKonta.size() && i < dane.FKontaSts.size()) {
            odczyty.append(OdczytKonta(dane.FKonta[i], dane.FKontaSts[i], dane.FKonf, maski));
            rozmowy += RozmowyOdczytu(odczyty.last().Konto, dane.FKontaSts[i]);
        }
    historia.Dopisz(odczyty, rozmowy);
}
