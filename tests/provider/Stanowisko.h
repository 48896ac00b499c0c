#pragma once

#include "provider/CyklCzytania.h"
#include "support/KlientPozorny.h"
#include "support/OknoTestowe.h"

// Accounts, a recording window and a scripted client wired to one read cycle.
struct TStanowisko {
    TDaneKont Dane;
    TMaski Maski;
    TOknoTestowe Okno;
    TSerwerPozorny Serwer;
    TCyklCzytania Cykl{Dane, Maski, Okno};

    explicit TStanowisko(int ileKont = 1)
    {
        TKonta konta;
        for (int i = 0; i < ileKont; ++i)
            konta << TKonto{QStringLiteral("Konto %1").arg(i), KodujTekst(QStringLiteral("jan%1").arg(i)),
                            KodujTekst(QStringLiteral("tajne")), QStringLiteral("k%1.localhost").arg(i), true};
        Dane.UstawKonta(konta);
        QObject::connect(&Dane, &TDaneKont::ListaZmieniona, &Dane, [this] { Okno.OdswiezListe(); });
        Cykl.UstawFabrykeKlienta(Serwer.Fabryka());
    }

    TKontoSts &Sts(int i = 0) { return Dane.Sts(i); }
};
