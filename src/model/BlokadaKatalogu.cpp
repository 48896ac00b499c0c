#include "BlokadaKatalogu.h"

#include "Pliki.h"

#include <QCoreApplication>
#include <QDir>

#include <sys/stat.h>

TBlokadaKatalogu::TBlokadaKatalogu() : FPlik(KatalogProgramu() + QStringLiteral("kestrova.lock"))
{
    // A window stays open for days: only a dead owner makes the lock stale, never its age.
    FPlik.setStaleLockTime(0);
}

bool TBlokadaKatalogu::Zajmij()
{
    // Private like every file of the directory, whatever the umask: another user who
    // could write the lock could keep every Kestrova out.
    const mode_t umask = ::umask(077);
    const bool zajete = FPlik.tryLock(0);
    ::umask(umask);
    return zajete || FPlik.error() != QLockFile::LockFailedError;
}

QString TBlokadaKatalogu::TekstZajetego()
{
    return QCoreApplication::translate("BlokadaKatalogu", "Kestrova jest już uruchomiona z tym katalogiem danych: %1")
        .arg(QDir::toNativeSeparators(KatalogProgramu()));
}
