#pragma once

#include <functional>

// Runs praca on a worker thread while this thread keeps turning its event loop, and
// returns when praca is done, passing on what it raised. praca must touch nothing that
// the event handlers of this thread may touch meanwhile. Without an application object
// it simply runs here.
void WykonajWTle(const std::function<void()> &praca);
