#pragma once

#include "analysis/Maski.h"
#include "app/ZycieOkna.h"
#include "history/BazaHistorii.h"
#include "model/DaneKont.h"
#include "model/Obserwacja.h"
#include "model/RuchyHasel.h"
#include "provider/CyklCzytania.h"
#include "provider/OknoCzytania.h"
#include "provider/PortfelSystemowy.h"
#include "provider/StartDanych.h"

#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <functional>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class TBitBtnWithColor;
class TIniPlik;
class TListaRysowana;
class TPasekBledow;
struct TOpisPozycji;
class TPlanCzytania;
class TPowiadomieniaDBus;
class TZasobnik;
class TWynAkcja;
class TWynDataSave;
class TWynLabel;

// The program's one window: it owns the accounts, their status records, the settings
// and the masks for the whole run, runs the read cycle and draws the account list.
class TMainForm : public QMainWindow, public IOknoCzytania {
    Q_OBJECT
public:
    explicit TMainForm(QWidget *rodzic = nullptr);
    ~TMainForm() override;
    Q_DISABLE_COPY_MOVE(TMainForm)

    // The accounts, their status records and the settings of the run; the stored
    // results are in once the first returns, the second shows the data as it stands.
    TDaneKont &Dane()
    {
        DokonczStart();
        return FDane;
    }
    const TDaneKont &Dane() const { return FDane; }
    // The stored results are still being read on the worker thread.
    bool WynikiWTle() const { return FWynikiWTle.Trwa(); }
    const TMaski &Maski() const { return FMaski; }
    const TObserwacja &Obserwacja() const { return FObserwacja; }
    TCyklCzytania &Cykl() { return FCykl; }
    // Whether the desktop has a system tray; tests stand in for the desktop.
    void UstawZasobnikDostepny(std::function<bool()> dostepny) { FZasobnikDostepny = std::move(dostepny); }

    // The read cycle, with the too-frequent question when asked. A cycle that no click
    // started (the schedule, /C) tells the desktop of the accounts that changed state.
    void CzytajDane(bool zOstrzezeniem, bool powiadom = false);
    void WypelnijListe();
    void ZmienWybor(int index);
    void PokazOProgramie();
    void EdytujKonta();
    void EdytujKonfiguracje();
    void PokazMaski();
    void Otwrzplikczytaj1Click();
    // The history window of account `index`; nothing for an index outside the accounts.
    void PokazHistorie(int index);

    // The program is to end (a signal, the session manager, "Zakończ" of the tray menu):
    // closes as the user's close does, also where the close box goes to the tray, once
    // the start-up has finished.
    void ZamknijNaZadanie();
    // Brings the window back from the tray as it was left.
    void PokazZZasobnika();
    // A notification was clicked: the window comes up with that account (KluczKonta)
    // selected in the list; the desktop's activation token, if any, lets it to the front.
    void PokazKonto(const QString &klucz, const QString &tokenAktywacji = {});
    // The first show: with `wZasobniku` the start-up runs with the window off the
    // screen, which then stays hidden in the tray when its icon is shown.
    void PokazNaStarcie(bool wZasobniku);
    // Kestrova started again on the data directory: shows the window and, for /C, reads
    // as /C does (at once, or once what keeps the window busy has ended; a cycle under
    // way is that reading). False while the window is closing.
    bool DrugiStart(bool pokaz, bool czytaj);
    // A cycle, a modal dialog or a command that edits the data is under way, or the
    // window is closing.
    bool Zajete() const;
    // The close sequence has run; the program may end.
    bool Zamknieta() const { return FZycie.Zamknieta(); }

    // IOknoCzytania
    void UstawInfo(const QString &tekst) override;
    void PrzetworzKomunikaty() override;
    void OdswiezListe() override;
    void UstawKontrolki(const TKontrolki &kontrolki) override;
    int ZaznaczonaPozycja() const override;
    void ZaznaczPozycje(int index) override;
    bool Potwierdz(const QString &pytanie) override;
    bool BillingPoZakonczeniu() const override;
    void PokazBilling() override;
    void CyklZakonczony(const QVector<qsizetype> &czytane) override;

signals:
    // The close sequence has run and no read cycle is left on the stack.
    void Zakonczono();

protected:
    void showEvent(QShowEvent *e) override;
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    TDaneKont FDane;
    TMaski FMaski;
    TCyklCzytania FCykl;
    TObserwacja FObserwacja;
    THistoria FHistoria;
    // The tray's forecast text by account key; the history changes only with a cycle,
    // so a change of the selection or of the accounts need not ask it again.
    QHash<QString, QString> FPrognozy;

    QMenuBar *MainMenu1;
    QMenu *Ustawienia1;
    QAction *Konfiguracja1;
    QAction *Konta1;
    QAction *Maskinanumeryptne1;
    TWynAkcja *Pozakoczeniupokabilling1;
    QAction *Pokabilling1;
    QMenu *Pomoc1;
    QAction *Sprawdczyjestnowszawersja1;
    QAction *Otwrzplikczytaj1;
    QAction *Oprogramie1;
    QFrame *Panel1;
    QFrame *Panel2;
    QFrame *Panel3;
    QFrame *Panel4;
    QFrame *Panel5;
    TWynLabel *WynLabel1;
    QPushButton *bbCzytajDane;
    TPasekBledow *FPasekBledow;
    TListaRysowana *lbKonta;
    QLabel *lInfo;
    QLabel *lNajlepsze; // which account to call from now
    TBitBtnWithColor *bbPrzerwij;
    TWynDataSave *WynDataSave1;
    QTimer *TimerParam;
    TPlanCzytania *FPlan;
    TZasobnik *FZasobnik;
    TPowiadomieniaDBus *FPowiadomienia;
    QMenu *pmKonta;
    QAction *Historiakonta1;
    std::function<bool()> FZasobnikDostepny; // whether the desktop has a system tray

    void ZbudujMenu();
    void ZbudujPanele();
    void FormCreate();
    void WynDataSave1AfterCzytajWsz();
    // The stored results read in the background are taken into the data and shown;
    // waits for them when they are not ready yet.
    void DokonczStart();
    // The status file's reports that waited for an open box to be answered.
    void PokazRaportyStartu();
    // A report of a start in the tray: into the window's line, which stays until dismissed.
    void ZglosWLinii(const QString &tekst);
    void PokazDziennikZamkniecia();
    // The keyring's failure in a box, unless the window is closing.
    void ZglosPortfel(const QString &tekst);
    // After a move of the passwords: the settings written again where the move asks it,
    // then its text raised for the command's report.
    void PokazRuch(const TRuchHasel &ruch);
    // The window's settings into kestrova.ini: at the close, and at once after OK.
    void ZapiszZmienne(TIniPlik &ini) const;
    void ZapiszZmienneTeraz() const;
    void OdswiezNajlepsze();
    // What the window's life asks for at an event.
    void Wykonaj(TKrokOkna krok);
    void FormClose();
    // The close's writes that wait for a cycle on the stack to end, and the program's end.
    void ZakonczZamykanie();
    void Panel5Resize();
    void bbCzytajDaneClick();
    // A cycle no click started: its errors go to the log, the line in the window and one
    // notification instead of a box, and the schedule goes on.
    void CzytajBezOsoby();
    // The line goes once a cycle has run through with no error of its own.
    void KoniecCyklu(TDateTime poprzedni, bool zBledami = false);
    void bbPrzerwijClick();
    void TimerParamTimer();
    void ZbudujZasobnik();
    void UstawZasobnik();
    template <typename F> void Polecenie(F &&krok);
    void lbKontaDrawItem(QPainter &p, int Index, const QRect &Rect);
    TOpisPozycji lbKontaOpisz(int index) const;
    void lbKontaKeyDown(int klawisz, Qt::KeyboardModifiers shift);
    void ZbudujMenuKont();
    void lbKontaContextPopup(const QPoint &punkt);
    void lbKontaMouseDown(Qt::MouseButton przycisk, Qt::KeyboardModifiers shift, const QPoint &punkt);

    QImage FBitmapa; // the off-screen item, reused between items
    TZycieOkna FZycie;
    int FPolecenia = 0; // commands on the stack whose dialogs edit the data
    TRuchyHasel FRuchyHasel{FDane};
    std::optional<QStringList> FBledyBezOsoby; // while a cycle no click started runs
    bool FWZasobnikuOdStartu = false;          // started hidden in the tray, its icon shown
    QStringList FBledyStartu;                  // the reports of such a start, in the window's line
    QStringList FRaportyPoBoksie;              // see PokazRaportyStartu
    // The system keyring; FDane.Portfel() points here unless a test gives another.
    TPortfelSystemowy FPortfelSystemowy;
    // Last, so that its worker has ended before anything else of the window goes.
    TWynikiWTle FWynikiWTle;
};
