#include "BlokadaKatalogu.h"

#include "Pliki.h"

#include <QDir>

TBlokadaKatalogu::TBlokadaKatalogu() : FPlik(KatalogProgramu() + QStringLiteral("kestrova.lock"))
{
    // A window stays open for days: only a dead owner makes the lock stale, never its age.
    FPlik.setStaleLockTime(0);
}

bool TBlokadaKatalogu::Zajmij()
{
    return FPlik.tryLock(0) || FPlik.error() != QLockFile::LockFailedError;
}

QString TBlokadaKatalogu::TekstZajetego()
{
    return QStringLiteral("Kestrova jest już uruchomiona z tym katalogiem danych: %1")
        .arg(QDir::toNativeSeparators(KatalogProgramu()));
}
