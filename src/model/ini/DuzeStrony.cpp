#include "model/ini/DuzeStrony.h"

#include <sys/mman.h>

#include <cstdint>

namespace {

constexpr std::uintptr_t DuzaStrona = std::uintptr_t{2} << 20;
// Below this a buffer holds at most one whole huge page: not worth a call.
constexpr qsizetype OdRozmiaru = qsizetype{4} << 20;

} // namespace

void DoradzDuzeStrony(QByteArray &bajty)
{
    if (bajty.size() < OdRozmiaru)
        return;
    char *const poczatek = bajty.data();
    const auto adres = reinterpret_cast<std::uintptr_t>(poczatek);
    // The whole huge pages inside the buffer: from the first boundary to the last.
    const std::uintptr_t przed = (DuzaStrona - (adres & (DuzaStrona - 1))) & (DuzaStrona - 1);
    const std::uintptr_t koniec = (adres + std::uintptr_t(bajty.size())) & ~(DuzaStrona - 1);
    // Only advice: a system that says no keeps small pages, and the bytes are the same.
    if (koniec > adres + przed)
        ::madvise(poczatek + przed, koniec - adres - przed, MADV_HUGEPAGE);
}
