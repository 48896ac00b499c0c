/*
 * Scales a chart's value axis so that its ticks fall on round numbers.
 */
#include "app/OsWykresu.h"

#include <QValueAxis>

#include <cmath>

void UstawOsWykresu(QValueAxis *os, double najwiecej)
{
    const double szczyt = najwiecej > 0 ? najwiecej * 1.05 : 1.0;
    // For 100, 105 / 8 gives a base of 10; that needs more than eight steps, 20 needs six, so the
    // axis ends at 120.
    double krok = std::pow(10.0, std::floor(std::log10(szczyt / 8)));
    for (const double mnoznik : {1.0, 2.0, 5.0, 10.0})
        if (szczyt / (krok * mnoznik) <= 8) {
            krok *= mnoznik;
            break;
        }
    const double kroki = std::ceil(szczyt / krok);
    os->setRange(0, kroki * krok);
    os->setTickCount(int(kroki) + 1);
}
