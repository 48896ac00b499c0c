/*
 * Runs a modal message box and turns the button pressed into a bool, with captions passed through
 * translation.
 */
#include "components/Potwierdz.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

bool Potwierdz(const QString &tekst, QWidget *wlasciciel, const QString &tytul)
{
    const QString naglowek = tytul.isEmpty() ? QCoreApplication::translate("Potwierdz", "Potwierdzenie") : tytul;
    QMessageBox m(QMessageBox::Question, naglowek, tekst, QMessageBox::Yes | QMessageBox::No, wlasciciel);
    m.button(QMessageBox::Yes)->setText(QCoreApplication::translate("Potwierdz", "&Tak"));
    m.button(QMessageBox::No)->setText(QCoreApplication::translate("Potwierdz", "&Nie"));
    m.setDefaultButton(QMessageBox::Yes);
    // Escape or closing the box gives No, the one button Qt can take as its way out.
    return m.exec() == QMessageBox::Yes;
}
