#include "components/WynDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>

void TWynDialog::done(int wynik)
{
    if (!FPytanie) {
        QCloseEvent pytanie;
        FPytanie = true;
        QCoreApplication::sendEvent(this, &pytanie);
        FPytanie = false;
        if (!pytanie.isAccepted())
            return;
    }
    QDialog::done(wynik);
}

void TWynDialog::bbOKClick() { done(Accepted); }

void TWynDialog::bbAnulujClick() { done(Rejected); }

bool TWynDialog::FormKeyDown(int klawisz)
{
    switch (klawisz) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        bbOKClick();
        return true;
    case Qt::Key_Escape:
        bbAnulujClick();
        return true;
    default:
        return false;
    }
}

void TWynDialog::closeEvent(QCloseEvent *e)
{
    e->accept();
    // The window's close button: this event was the query, so end without asking again.
    if (!FPytanie && isVisible()) {
        FPytanie = true;
        QDialog::done(Rejected);
        FPytanie = false;
    }
}
