#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

enum TTypGradientu { tgPoziomy, tgPionowy }; // left to right, top to bottom
enum TObrot { ob0, ob90, ob180, ob270 };     // clockwise quarter turns

// Fills the rectangle line by line; the first line is one step away from the start
// colour and the last is exactly the end colour. An empty rectangle draws nothing.
void RysujGradient(QPainter &p, const QRect &r, const QColor &start, const QColor &koniec, TTypGradientu typ);

// Writes the text once, as one line, with the painter's font, its brush behind it:
// mode 0 at the left (top) edge plus dx (dy), 1 centred, 2 at the right (bottom)
// edge minus dx (dy), any other at 0.
void PiszTekstWyrownany(QPainter &p, const QRect &r, const QString &tekst, int trybX, int trybY, int dx, int dy);

// The text over a background into r. Direction codes: 0 none (plain colour 1),
// 1 left to right, other top to bottom. x and y are canvas coordinates; both -1
// centre the text. kluczLiter and kluczTla are the colours the layers are keyed by.
void PiszTekstGradientowy(QPainter &p, const QString &tekst, const QRect &r, int x, int y, const QColor &litery1,
                          const QColor &litery2, const QColor &tlo1, const QColor &tlo2, const QColor &kluczLiter,
                          const QColor &kluczTla, int kodTla, int kodLiter, bool przezroczysty);
