#include "model/OchronaProcesu.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>

void ZabezpieczProces() noexcept
{
    ::prctl(PR_SET_DUMPABLE, 0);
    // The soft limit only: programs started from here (the browser) may raise theirs.
    rlimit rdzen{};
    if (::getrlimit(RLIMIT_CORE, &rdzen) == 0) {
        rdzen.rlim_cur = 0;
        ::setrlimit(RLIMIT_CORE, &rdzen);
    }
    ::signal(SIGXFSZ, SIG_IGN);
}
