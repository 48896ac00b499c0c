#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <utility>

class QWidget;
class TIniPlik;

// Keeps a form's placement and a list of its components' properties in the settings
// file between runs. It watches the form's show and close events: when the form is
// shown it reads, before the form's own show handler runs; when the form is asked
// to close, the form's own handler answers first and only an accepted close writes.
class TWynDataSave : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Aktywny READ Aktywny WRITE UstawAktywny)
    Q_PROPERTY(bool AutoNazwaPlikuIni READ AutoNazwaPlikuIni WRITE UstawAutoNazwePlikuIni)
    Q_PROPERTY(bool AutoSekcjaIni READ AutoSekcjaIni WRITE UstawAutoSekcjeIni)
    Q_PROPERTY(bool ZachowajPozFormy READ ZachowajPozFormy WRITE UstawZachowajPozFormy)
    Q_PROPERTY(bool ZachowajSizeFormy READ ZachowajSizeFormy WRITE UstawZachowajSizeFormy)
    Q_PROPERTY(QString NazwaPlikuIni READ NazwaPlikuIni WRITE UstawNazwePlikuIni)
    Q_PROPERTY(QString SekcjaIni READ SekcjaIni WRITE UstawSekcjeIni)
    Q_PROPERTY(QStringList Wlasciwosci READ Wlasciwosci WRITE UstawWlasciwosci)
    Q_PROPERTY(TTypDzialania TypDzialania READ TypDzialania WRITE UstawTypDzialania)

public:
    enum TTypDzialania { tData, tLanguage };
    Q_ENUM(TTypDzialania)

    using TOnDataSaveCzytZap = std::function<void(TWynDataSave &sender, TIniPlik &ini)>;
    using TOnDataSaveWszProc = std::function<void(TWynDataSave &sender)>;

    // The owner is the form; the component watches it when it is a window.
    explicit TWynDataSave(QWidget *forma);

    bool Aktywny() const { return FAktywny; }
    bool AutoNazwaPlikuIni() const { return FAutoNazwaPlikuIni; }
    bool AutoSekcjaIni() const { return FAutoSekcjaIni; }
    bool ZachowajPozFormy() const { return FZachowajPozFormy; }
    bool ZachowajSizeFormy() const { return FZachowajSizeFormy; }
    const QString &NazwaPlikuIni() const { return FNazwaPlikuIni; }
    const QString &SekcjaIni() const { return FSekcjaIni; }
    const QStringList &Wlasciwosci() const { return FWlasciwosci; }
    QStringList &Wlasciwosci() { return FWlasciwosci; }
    TTypDzialania TypDzialania() const { return FTypDzialania; }

    void UstawAktywny(bool v) { FAktywny = v; }
    void UstawAutoNazwePlikuIni(bool v);
    void UstawAutoSekcjeIni(bool v);
    void UstawZachowajPozFormy(bool v) { FZachowajPozFormy = v; }
    void UstawZachowajSizeFormy(bool v) { FZachowajSizeFormy = v; }
    void UstawNazwePlikuIni(const QString &s);
    void UstawSekcjeIni(const QString &s);
    void UstawWlasciwosci(const QStringList &l) { FWlasciwosci = l; }
    void UstawTypDzialania(TTypDzialania t);

    // The handlers of the form's own variables, and those around each pass.
    void UstawOnCzytajZmienne(TOnDataSaveCzytZap f) { FOnCzytajZmienne = std::move(f); }
    void UstawOnZapiszZmienne(TOnDataSaveCzytZap f) { FOnZapiszZmienne = std::move(f); }
    void UstawBeforeCzytajWsz(TOnDataSaveWszProc f) { FBeforeCzytajWsz = std::move(f); }
    void UstawBeforeZapiszWsz(TOnDataSaveWszProc f) { FBeforeZapiszWsz = std::move(f); }
    void UstawAfterCzytajWsz(TOnDataSaveWszProc f) { FAfterCzytajWsz = std::move(f); }
    void UstawAfterZapiszWsz(TOnDataSaveWszProc f) { FAfterZapiszWsz = std::move(f); }

    // The two passes; errors leave them to the caller.
    void CzytajWsz();
    void ZapiszWsz();

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    QWidget *Forma() const;
    QString NazwaWlasciciela() const;
    bool OdswiezNazwy(); // false when there is no section to work on
    bool KatalogZapisywalny() const;
    void PrzywrocPolozenie(const TIniPlik &ini);
    void ZapiszPolozenie(TIniPlik &ini);
    void CzytajFormeIWlasciwosci(const TIniPlik &ini);
    bool ZapiszFormeIWlasciwosci(TIniPlik &ini); // true when it wrote anything

    TOnDataSaveCzytZap FOnCzytajZmienne;
    TOnDataSaveCzytZap FOnZapiszZmienne;
    TOnDataSaveWszProc FBeforeCzytajWsz;
    TOnDataSaveWszProc FBeforeZapiszWsz;
    TOnDataSaveWszProc FAfterCzytajWsz;
    TOnDataSaveWszProc FAfterZapiszWsz;
    QStringList FWlasciwosci;
    QString FNazwaPlikuIni;
    QString FSekcjaIni;
    bool FAktywny = true;
    bool FAutoNazwaPlikuIni = true;
    bool FAutoSekcjaIni = true;
    bool FZachowajPozFormy = true;
    bool FZachowajSizeFormy = true;
    TTypDzialania FTypDzialania = tData;
};
