#pragma once

#include "components/WynDialog.h"
#include "model/Konto.h"

class QAction;
class QFrame;
class QListWidget;
class QPushButton;
class QToolBar;
class TWynDataSave;

// The account list editor. It works on a copy of the accounts; the caller takes the
// edited list with PobierzKonta once the window has ended with OK.
class TKontaForm : public TWynDialog {
    Q_OBJECT
public:
    explicit TKontaForm(QWidget *rodzic = nullptr);

    void UstawKonta(const TKonta &konta);
    void PobierzKonta(TKonta &konta) const;
    const TKonta &Konta() const { return FKonta; }

    // Fills the list from the working copy; the selection survives only when asked to.
    void PokazListe(bool zachowajWybor);
    void UstawAkcje();
    // The index of the selected account, -1 when none is.
    int Wybrany() const;

    // Runs the edit dialog on konto; true when the user confirmed it.
    bool EdytujKonto(TKonto &konto);
    void DodajKonto();
    void EdytujWybrane();
    void UsunWybrane();
    void Przesun(bool wGore);

    void lbKontaClick();
    void lbKontaDblClick();

private:
    QFrame *Panel1;
    QToolBar *ToolBar1;
    QListWidget *lbKonta;
    QPushButton *bbOK;
    QPushButton *bbAnuluj;
    QAction *ActDodaj;
    QAction *ActEdytuj;
    QAction *ActUsun;
    QAction *ActWGore;
    QAction *ActWDol;
    TWynDataSave *WynDataSave1;

    void Wybierz(int index);

    TKonta FKonta;
};

// Runs the editor on konta. On OK konta becomes the edited list and the result is
// true; on Cancel konta is untouched.
bool EdytujKonta(QWidget *rodzic, TKonta &konta);
