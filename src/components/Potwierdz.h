#pragma once

#include <QString>

class QWidget;

// A modal Yes/No question, Yes the default; the caption "Potwierdzenie" when empty.
// True exactly when Yes was chosen.
bool Potwierdz(const QString &tekst, QWidget *wlasciciel = nullptr, const QString &tytul = {});
