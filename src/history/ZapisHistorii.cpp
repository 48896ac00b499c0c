#include "ZapisHistorii.h"

#include "BazaHistorii.h"

void ZapiszCykl(THistoria &historia, const TDaneKont &dane, const TMaski &maski, const QVector<qsizetype> &konta)
{
    QVector<TOdczyt> odczyty;
    for (const qsizetype i : konta)
        if (i >= 0 && i < dane.FKonta.size() && i < dane.FKontaSts.size())
            odczyty.append(OdczytKonta(dane.FKonta[i], dane.FKontaSts[i], dane.FKonf, maski));
    historia.Dopisz(odczyty);
}
