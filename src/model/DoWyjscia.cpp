#include "model/DoWyjscia.h"

void ZostawDoWyjscia(TKontaSts &&sts)
{
    // Reachable to the end, so a leak checker sees no leak.
    static auto *const zostawione = new TKontaSts;
    zostawione->swap(sts);
}
