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
    const auto poczatek = reinterpret_cast<std::uintptr_t>(bajty.data());
    const std::uintptr_t od = (poczatek + DuzaStrona - 1) & ~(DuzaStrona - 1);
    const std::uintptr_t do_ = (poczatek + std::uintptr_t(bajty.size())) & ~(DuzaStrona - 1);
    // Only advice: a system that says no keeps small pages, and the bytes are the same.
    if (do_ > od)
        ::madvise(reinterpret_cast<void *>(od), do_ - od, MADV_HUGEPAGE);
}
