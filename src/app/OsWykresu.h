#pragma once

class QValueAxis;

// From 0 to a round value a little above the highest one, in at most eight steps of 1, 2 or 5
// times a power of ten.
void UstawOsWykresu(QValueAxis *os, double najwiecej);
