#pragma once

#include "model/DataCzas.h"
#include "model/Konf.h"
#include "model/Konto.h"
#include "model/KontoSts.h"
#include "model/StanKontPlik.h"

#include <QStringList>
#include <functional>

class IKomunikat;
class IPortfel;

// The data the main window owns for the whole run: the accounts, their
// index-aligned status records, the settings and the time of the last read cycle.
class TDaneKont {
public:
    TKonta FKonta;
    TKontaSts FKontaSts;
    TKonf FKonf = KonfDomyslna;
    TDateTime FLastCzyt = 0;
    // The system keyring; asked for the passwords Konta.kes does not hold.
    IPortfel *FPortfel = nullptr;
    // Keys the keyring did not give during this reading (see HasloLogowania).
    QStringList FBezHasla;
    // The records differ from what KontaSts.kes last gave or got; kept by the methods
    // below and, through ZmienionoStan, by whoever changes a record by hand.
    bool FStanZmieniony = true;

    // Repaints the account list; the window fills it in.
    std::function<void()> OdswiezListe;

    void WyczyscSts(qsizetype i);
    void ZwolnijLinie(qsizetype i);
    void ZwolnijLinieWybranych();
    void DopasujStatusy(bool resetuj);

    // Konta.kes. Reading raises EBlad naming the file on bad content; the accounts
    // read before the fault stay. An unreadable file is copied aside before the next write.
    void WczytajKonta();
    void ZapiszKonta();

    // KontaSts.kes, with the same rules; the second reads the file of that name, which a
    // worker thread takes from the thread that knows the data directory.
    void WczytajStanKont(IKomunikat &komunikat);
    void WczytajStanKont(IKomunikat &komunikat, const QString &nazwa);
    void ZapiszStanKont(IKomunikat &komunikat);
    // The close: the same, but a file that holds the records as they stand is left alone.
    void ZapiszZmianyStanu(IKomunikat &komunikat);
    // The end of a read cycle: the records, when they are kept and changed, and the
    // cycle's time in the settings file. A failure of one does not keep the other from
    // being written; the error passes out after both, and the close tries again.
    void ZapiszPoCyklu();

    bool StanZmieniony() const { return FStanZmieniony; }
    // The records of another reading of KontaSts.kes take the place of these, with
    // whether they differ from the file; `zrodlo` keeps none.
    void PrzejmijStan(TDaneKont &zrodlo);
    void ZmienionoStan() { FStanZmieniony = true; }

    // The call list export of account `index`, when switched on. Raises EBlad on failure.
    void ZapiszBilling(qsizetype index);

private:
    void Odswiez() const;

    // What the last write of KontaSts.kes gave each record, for the next one.
    TBajtyStanu FBajtyStanu;
};
