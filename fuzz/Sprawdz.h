#pragma once

#include <cstdio>
#include <cstdlib>

// A property of the reader that failed: says which, and stops the run so that
// libFuzzer keeps the input.
inline void Sprawdz(bool warunek, const char *co)
{
    if (warunek)
        return;
    std::fprintf(stderr, "niespełnione: %s\n", co);
    std::abort();
}
