#pragma once

#include <QString>

// The one line that says which display could not be opened and how to go on without one.
QString TekstBrakuEkranu();

// Held while the application object opens the display. The toolkit's fatal error there
// becomes TekstBrakuEkranu() on standard error and exit status 1, with no abort and no
// core; the toolkit's other messages meanwhile are held and passed on once the display is open.
class TStrazEkranu {
public:
    TStrazEkranu();
    ~TStrazEkranu();
    TStrazEkranu(const TStrazEkranu &) = delete;
    TStrazEkranu &operator=(const TStrazEkranu &) = delete;
};
