/*
 * Builds one history row from an account's status record, taking the seven-day figures from
 * PoliczTydzien.
 */
#include "history/Odczyt.h"

#include "analysis/Tydzien.h"
#include "model/DataCzas.h"

TOdczyt OdczytKonta(const TKonto &konto, const TKontoSts &sts, const TKonf &konf, const TMaski &maski)
{
    TOdczyt o;
    o.Konto = KluczKonta(konto);
    o.Nazwa = NazwaKonta(konto);
    o.Czas = DataCzasDoQt(sts.DataOdczytu);
    // Any state but csOdczytano leaves early, keeping the account, name, time and error text, with
    // the figures unset.
    if (sts.CzytSts != csOdczytano) {
        o.Blad = sts.BladTxt;
        return o;
    }
    const TTydzien tydzien = PoliczTydzien(sts, konf, maski);
    o.Saldo = sts.ileKasyLeft;
    o.Dni = sts.ileDaysLeft;
    o.SekPozostalo = sts.ileSecLeft;
    o.Sek7Dni = tydzien.SekDarmowe;
    o.Koszt7Dni = tydzien.Koszt;
    return o;
}
