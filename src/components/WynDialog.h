#pragma once

#include <QDialog>

// A dialog whose every ending asks the close query first: accept(), reject(), Esc and
// the window's close button all send the close event, and an ignored event keeps the
// dialog open. Subclasses that override closeEvent() decide there and call this
// class's closeEvent() to let the dialog end.
class TWynDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    void done(int wynik) override;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    bool FPytanie = false; // a close query sent by done() is under way
};
