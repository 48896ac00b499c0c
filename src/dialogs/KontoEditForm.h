#pragma once

#include "components/WynDialog.h"
#include "model/Konto.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class TWynDataSave;

// One account's name, provider domain, login and password. The login and password
// are plain only in the fields; the account gets them back scrambled.
class TKontoEditForm : public TWynDialog {
    Q_OBJECT
public:
    explicit TKontoEditForm(QWidget *rodzic = nullptr);

    // The provider domains offered in the drop-down list, sorted.
    static const QStringList Domeny;

    void PokazKonto(const TKonto &konto);
    // Takes the fields as typed; the selected flag stays as it was.
    void PobierzKonto(TKonto &konto) const;

private:
    QFrame *Panel1;
    QLineEdit *eNazwa;
    QComboBox *cbBetamax;
    QLineEdit *eLogin;
    QLineEdit *ePass;
    QPushButton *bbOK;
    QPushButton *bbAnuluj;
    TWynDataSave *WynDataSave1;
};
