#pragma once

#include "provider/NowaWersjaPlik.h"
#include "provider/PobieranieHttp.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

// Asks the update server for the newest version and compares it with the program's own.
// While the file downloads the dialog cannot be closed by the user; the result stays
// until "Zamknij" or the link to the program's page.
class TNewWerForm : public QDialog {
    Q_OBJECT
public:
    // pobieranie: the download to use; the program's own when none is given.
    explicit TNewWerForm(QWidget *rodzic = nullptr, std::unique_ptr<IPobieranieHttp> pobieranie = {});

    void Timer1Timer();
    void HTTPGet1Done(const QByteArray &tresc);
    void HTTPGet1Error();
    void PokazWynik(TWynikSprawdzenia wynik);
    void bbOKClick();
    void lPrzejdzClick();

    const QString &AdresStrony() const { return FAdres; }

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    QLabel *PanelMain; // its text is the progress text
    QLabel *lSts;
    QLabel *lPrzejdz;
    QPushButton *bbOK;
    QTimer *Timer1;
    std::unique_ptr<IPobieranieHttp> HTTPGet1;

    QString FAdres;
};

// The update check, modal.
void SprawdzWersje(QWidget *rodzic);
