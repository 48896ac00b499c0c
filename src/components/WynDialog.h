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

    // OK ends the dialog accepted, Anuluj rejected. A dialog that checks what was typed
    // before it ends overrides OK.
    virtual void bbOKClick();
    void bbAnulujClick();

protected:
    void closeEvent(QCloseEvent *e) override;
    // For the dialog's key preview: Enter presses OK and Escape Anuluj; true for those two.
    bool FormKeyDown(int klawisz);

private:
    bool FPytanie = false; // a close query sent by done() is under way
};
