#include "Potwierdz.h"

#include <QMessageBox>
#include <QPushButton>

bool Potwierdz(const QString &tekst, QWidget *wlasciciel, const QString &tytul)
{
    QMessageBox m(QMessageBox::Question, tytul.isEmpty() ? QStringLiteral("Potwierdzenie") : tytul, tekst,
                  QMessageBox::Yes | QMessageBox::No, wlasciciel);
    m.button(QMessageBox::Yes)->setText(QStringLiteral("&Tak"));
    m.button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
    m.setDefaultButton(QMessageBox::Yes);
    return m.exec() == QMessageBox::Yes;
}
