#pragma once

#include "check/WierszPolecen.h"

// Exit statuses of the check, the highest that applies.
enum TKodWyjscia : int {
    kwDobrze = 0,      // every account fine
    kwOstrzezenie = 1, // a low balance, few days or a stale reading
    kwBlad = 2,        // an account's reading failed
    kwNieDziala = 3,   // the check could not run, or was ended by a signal
};

// The check without a window on the running application object: loads the files as the
// window's start-up does, reads the chosen accounts through the window's read cycle,
// writes what was read, prints the report on standard output and returns the exit status.
int Sprawdz(const TOpcje &opcje);
