#pragma once

#include "provider/SesjaKonta.h"

#include <QString>
#include <cstdint>

class IOknoCzytania;

// "minutę", "minuty" or "minut" to go with the number w.
QString SlowoMinut(std::int32_t w);

// The too-frequent reading question for the limit w in minutes.
QString PytanieZbytCzeste(std::int32_t w);

// The too-frequent rule would ask: the warning is on and the last cycle began fewer
// than OstrzCzCzytWart whole minutes ago, or that long ahead of a clock set back.
bool CzytanieZaWczesnie(const TKonf &konf, TDateTime lastCzyt, TDateTime teraz);

// The read cycle: every selected account in list order, each through up to
// 1 + IloscProbCzytD sessions, until read or aborted.
class TCyklCzytania {
public:
    TCyklCzytania(TDaneKont &dane, const TMaski &maski, IOknoCzytania &okno);

    // Where every session takes its client.
    void UstawFabrykeKlienta(TFabrykaKlienta fabryka) { FSesja.UstawFabrykeKlienta(std::move(fabryka)); }

    // Sessions already run for the account being read; 0 outside a reading.
    std::int32_t Proba() const { return FProba; }
    // Pictures of the list during a reading show an attempt no cycle has reached.
    void PokazProbe(std::int32_t proba) { FProba = proba; }
    // The account being read; -1 before the first.
    qsizetype BiezaceKonto() const { return FBiezaceKonto; }

    // An export error passes out after the closing steps have run. A call made while
    // a cycle runs (from an event handled during a request) does nothing.
    void CzytajDane(bool zOstrzezeniem);
    void CzytajKonto(qsizetype index) { FSesja.CzytajKonto(index); }
    // The program is ending: the cycle stops, no request of it waits for its server any
    // more, and an account it did not finish reading keeps its previous result, as if
    // this cycle had not come to it (no history row either).
    void ZakonczZapytanie();
    // The abort button: the cycle stops at its next look at the flag, and the request
    // under way does not keep it waiting. The accounts it did not read fail with
    // "Przerwano": the user's own doing, shown as such.
    void Przerwij();

    // True when the user chose not to read again so soon.
    bool CzytanieZbytCzeste();
    void UstawKontrolki(bool czytanie);

private:
    void CzytajWybrane();
    void Zakoncz(int zaznaczona);
    void PrzywrocNieprzeczytane();

    TSesjaKonta FSesja;
    TDaneKont &FDane;
    IOknoCzytania &FOkno;
    std::int32_t FProba = 0;
    qsizetype FBiezaceKonto = -1;
    bool FCzyta = false;
    bool FKoniec = false;        // the program is ending
    QVector<qsizetype> FCzytane; // the accounts this cycle began to read
    TKontaSts FPoprzednie;       // the records as the cycle found them
};
