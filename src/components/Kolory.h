#pragma once

#include <QColor>
#include <initializer_list>

// Contrast of two colours as the web's accessibility rules measure it: 1 (the same
// lightness) to 21 (black on white).
double Kontrast(const QColor &a, const QColor &b);

// Black on a light background, white on a dark one.
QColor TekstNaTle(const QColor &tlo);

// The colour itself where it stands out from every given background (contrast 3 or
// more, as the windows' navy captions on grey do); otherwise the least change of it
// towards white or black that does, so a dark desktop palette stays readable. Two
// backgrounds are the ends of a gradient the text lies on.
QColor CzytelnyNa(const QColor &kolor, std::initializer_list<QColor> tla);
