#pragma once

#include "model/KontoSts.h"

// Keeps the records until the process ends, never freeing them: the system takes their
// pages back at the exit at once, where freeing their many small blocks one by one (a
// string for each call) would be most of a close. Only for the run's last records.
void ZostawDoWyjscia(TKontaSts &&sts);
