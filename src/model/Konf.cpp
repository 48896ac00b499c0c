#include "model/Konf.h"

#include <cstdlib>

void PoprawKonf(TKonf &konf)
{
    if (konf.IloscProbCzytD > 8)
        konf.IloscProbCzytD = 8;
    // The absolute value of the minimum does not fit; it is the largest value then.
    konf.OstrzCzCzytWart = konf.OstrzCzCzytWart == INT32_MIN ? INT32_MAX : std::abs(konf.OstrzCzCzytWart);
}
