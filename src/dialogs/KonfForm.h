#pragma once

#include "components/WynDialog.h"
#include "model/Konf.h"
#include "model/Obserwacja.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TWynDataSave;

// The settings dialog. It shows a record and builds a new one from its controls;
// the caller's record is left alone.
class TKonfForm : public TWynDialog {
    Q_OBJECT
public:
    explicit TKonfForm(QWidget *rodzic = nullptr);

    void PokazKonf(const TKonf &konf);
    // A copy of stara with every setting taken from its control; a field whose text
    // is no number keeps the value of stara.
    TKonf PobierzKonf(const TKonf &stara) const;
    // The same for the settings of the watching.
    void PokazObserwacje(const TObserwacja &obs);
    TObserwacja PobierzObserwacje(const TObserwacja &stara) const;

private:
    QFrame *Panel1;
    QCheckBox *czOstrzCzyt;
    QLineEdit *eOstrzCzytWart;
    QLineEdit *eIleProbCzyt;
    QCheckBox *cbZapBillingi;
    QComboBox *cbNaliczanie;
    QComboBox *cbFormatCzasu;
    QCheckBox *cbPokDoIleKnt;
    QCheckBox *chPokSumeMinWyg;
    QCheckBox *cbOstrzEuro;
    QLineEdit *eOstrzEuroWart;
    QCheckBox *cbOstrzDni;
    QLineEdit *eOstrzDniWart;
    QCheckBox *cbZapStanKont;
    QCheckBox *cbPortfel;
    QLineEdit *eCoIleMinut;
    QLabel *lOdstepCzytania;
    QCheckBox *cbPowiadomienia;
    QCheckBox *cbZasobnik;
    QCheckBox *cbZamykanieDoZasobnika;
    QCheckBox *cbAutostart;
    QCheckBox *cbHistoria;
    QPushButton *bbOK;
    QPushButton *bbAnuluj;
    TWynDataSave *WynDataSave1;

    // The interval the schedule will really use, where the too-frequent limit raises
    // the one entered.
    void PokazOdstep();
};

// Runs the dialog on konf and obs. On OK they take the settings entered, konf
// corrected by PoprawKonf, and the result is true; on Cancel both are untouched.
bool EdytujKonf(QWidget *rodzic, TKonf &konf, TObserwacja &obs);
