#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class TListaRysowana;

// What an account list with no account shows over its empty face: what to do first and a
// button for it, and the demo when the program runs from the source tree. Shown and hidden
// with the list's number of items.
class TPustaLista : public QWidget {
    Q_OBJECT
public:
    TPustaLista(TListaRysowana *lista, bool zeZrodel);

signals:
    void DodajKonto();

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void Dopasuj();

    TListaRysowana *FLista;
    QLabel *FOpis;
    QPushButton *FDodaj;
};
