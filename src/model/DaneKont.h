#pragma once

#include "model/DataCzas.h"
#include "model/Konf.h"
#include "model/Konto.h"
#include "model/KontoSts.h"
#include "model/PlikDanych.h"
#include "model/StanKontPlik.h"

#include <QObject>
#include <QStringList>
#include <optional>
#include <utility>

class IKomunikat;
class IPortfel;

// An account and its status record, read together.
struct TParaKonta {
    const TKonto &Konto;
    const TKontoSts &Sts;
};

// The data the main window owns for the whole run: the accounts, their
// index-aligned status records, the settings and the time of the last read cycle.
// Record i belongs to account i; an account whose record is not there yet (the
// records come from KontaSts.kes, which may hold fewer) reads as never read.
class TDaneKont : public QObject {
    Q_OBJECT

public:
    const TKonta &Konta() const { return FKonta; }
    const TKonto &Konto(qsizetype i) const { return FKonta[i]; }
    // One account changed in place; the list keeps its length, so no record moves.
    TKonto &Konto(qsizetype i) { return FKonta[i]; }
    // A new list: the first records stay with the accounts at their places, an account
    // past the old end gets an empty record, and records past the new end go.
    void UstawKonta(const TKonta &konta);
    // The list changed in place by zmiana(TKonta &), as moving passwords does while the
    // keyring is asked; the records follow its length afterwards. Gives zmiana's result.
    template <typename F> auto ZmienKonta(F &&zmiana)
    {
        auto wynik = std::forward<F>(zmiana)(FKonta);
        ZmienLiczbeStatusow(FKonta.size());
        return wynik;
    }

    const TKontaSts &KontaSts() const { return FKontaSts; }
    const TKontoSts &Sts(qsizetype i) const { return FKontaSts[i]; }
    TKontoSts &Sts(qsizetype i) { return FKontaSts[i]; }
    // The records as a whole, as reading KontaSts.kes gives them.
    void UstawStatusy(const TKontaSts &sts);
    // The account with its record; i must be an account's index.
    TParaKonta Para(qsizetype i) const;
    // The records leave the data, at the run's end only (see ZostawDoWyjscia).
    TKontaSts OddajStatusy() { return std::exchange(FKontaSts, {}); }

    const TKonf &Konf() const { return FKonf; }
    TKonf &Konf() { return FKonf; }
    TDateTime LastCzyt() const { return FLastCzyt; }
    void UstawLastCzyt(TDateTime czas) { FLastCzyt = czas; }

    // The system keyring; asked for the passwords Konta.kes does not hold.
    IPortfel *Portfel() const { return FPortfel; }
    void UstawPortfel(IPortfel *portfel) { FPortfel = portfel; }
    // Keys the keyring did not give during this reading (see HasloLogowania).
    const QStringList &BezHasla() const { return FBezHasla; }
    void DodajBezHasla(const QString &klucz) { FBezHasla << klucz; }
    void WyczyscBezHasla() { FBezHasla.clear(); }

    void WyczyscSts(qsizetype i);
    void ZwolnijLinie(qsizetype i);
    void ZwolnijLinieWybranych();
    void DopasujStatusy(bool resetuj);
    // Every account gets a record; those past the records read get an empty one.
    void UzupelnijStatusy();

    // Konta.kes. Reading raises EBlad naming the file on bad content; the accounts
    // read before the fault stay. An unreadable file is copied aside before the next write.
    void WczytajKonta();
    void ZapiszKonta();

    // KontaSts.kes, with the same rules; the second reads the file of that name, which a
    // worker thread takes from the thread that knows the data directory.
    void WczytajStanKont(IKomunikat &komunikat);
    void WczytajStanKont(IKomunikat &komunikat, const QString &nazwa);
    // The second in two steps, for a worker that reads before it knows whether the file is
    // kept: the records and what the reading met, nothing on disk touched (none when
    // there is no file); then the copy aside and the error that reading gives.
    std::optional<TOdczytPliku> OdczytajStanKont(const QString &nazwa, IKomunikat &komunikat);
    void ZakonczOdczytStanu(const QString &nazwa, const std::optional<TOdczytPliku> &odczyt);
    void ZapiszStanKont(IKomunikat &komunikat);
    // The close: the same, but a file that holds the records as they stand is left alone.
    void ZapiszZmianyStanu(IKomunikat &komunikat);
    // The end of a read cycle: the records, when they are kept and changed, and the
    // cycle's time in the settings file. A failure of one does not keep the other from
    // being written; the error passes out after both, and the close tries again.
    void ZapiszPoCyklu();

    // The records differ from what KontaSts.kes last gave or got; kept by the methods
    // here and, through ZmienionoStan, by whoever changes a record through Sts.
    bool StanZmieniony() const { return FStanZmieniony; }
    // The records of another reading of KontaSts.kes take the place of these, with
    // whether they differ from the file; `zrodlo` keeps none.
    void PrzejmijStan(TDaneKont &zrodlo);
    void ZmienionoStan() { FStanZmieniony = true; }

    // The call list export of account `index`, when switched on. Raises EBlad on failure.
    void ZapiszBilling(qsizetype index);

signals:
    // The account list is to be repainted.
    void ListaZmieniona();

private:
    void ZmienLiczbeStatusow(qsizetype liczba);

    TKonta FKonta;
    TKontaSts FKontaSts;
    TKonf FKonf = KonfDomyslna;
    TDateTime FLastCzyt = 0;
    IPortfel *FPortfel = nullptr;
    QStringList FBezHasla;
    bool FStanZmieniony = true;
    // What the last write of KontaSts.kes gave each record, for the next one.
    TBajtyStanu FBajtyStanu;
};
