/*
 * Hands out the current clock by reference: the replacement when one is set, otherwise a system
 * clock built on first use.
 */
#include "model/Zegar.h"

namespace {

const TZegar *gZastepczy = nullptr;

} // namespace

QDateTime TZegar::Teraz() const { return QDateTime::currentDateTime(); }

const TZegar &TZegar::Biezacy()
{
    static const TZegar systemowy;
    return gZastepczy ? *gZastepczy : systemowy;
}

const TZegar *TZegar::Zastap(const TZegar *zegar)
{
    const TZegar *poprzedni = gZastepczy;
    gZastepczy = zegar;
    return poprzedni;
}
