/*
 * Defines fchmod and chmod in place of the C library's: a nonzero gOdmowaPraw becomes errno and
 * the file stays untouched, otherwise the call is passed on.
 */
#include "support/OdmowaPraw.h"

#include <cerrno>
#include <dlfcn.h>
#include <sys/stat.h>

int gOdmowaPraw = 0;

namespace {

// RTLD_NEXT skips this definition; a plain call would recurse.
template <typename F> F Prawdziwa(const char *nazwa) { return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nazwa)); }

} // namespace

extern "C" int fchmod(int fd, mode_t tryb) noexcept
{
    if (gOdmowaPraw != 0) {
        errno = gOdmowaPraw;
        return -1;
    }
    static const auto prawdziwa = Prawdziwa<int (*)(int, mode_t)>("fchmod");
    return prawdziwa(fd, tryb);
}

extern "C" int chmod(const char *sciezka, mode_t tryb) noexcept
{
    if (gOdmowaPraw != 0) {
        errno = gOdmowaPraw;
        return -1;
    }
    static const auto prawdziwa = Prawdziwa<int (*)(const char *, mode_t)>("chmod");
    return prawdziwa(sciezka, tryb);
}
