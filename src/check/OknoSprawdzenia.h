#pragma once

#include "provider/OknoCzytania.h"

#include <functional>
#include <utility>

class TDaneKont;

// The read cycle's window for the check: no widgets. It turns the event loop where the
// window would (so a signal ends the request under way), tells the progress on
// standard error when asked to, and answers the too-frequent question with No.
class TOknoSprawdzenia : public IOknoCzytania {
public:
    TOknoSprawdzenia(const TDaneKont &dane, bool postep, int doPrzeczytania);

    // The too-frequent rule stopped the cycle.
    bool ZbytCzeste() const { return FZbytCzeste; }

    void UstawInfo(const QString &) override {}
    void PrzetworzKomunikaty() override;
    void OdswiezListe() override {}
    void UstawKontrolki(const TKontrolki &) override {}
    int ZaznaczonaPozycja() const override { return -1; }
    void ZaznaczPozycje(int index) override;
    bool Potwierdz(const QString &pytanie) override;
    bool BillingPoZakonczeniu() const override { return false; }
    void PokazBilling() override {}
    void CyklZakonczony(const QVector<qsizetype> &czytane) override;

    // Runs when the cycle has ended, with the accounts it read.
    using TPoCyklu = std::function<void(const QVector<qsizetype> &czytane)>;
    void UstawPoCyklu(TPoCyklu poCyklu) { FPoCyklu = std::move(poCyklu); }

private:
    TPoCyklu FPoCyklu;
    const TDaneKont &FDane;
    bool FPostep;
    int FDoPrzeczytania;
    int FCzytane = 0;
    bool FZbytCzeste = false;
};
