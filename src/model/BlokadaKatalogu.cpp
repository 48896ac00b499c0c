#include "model/BlokadaKatalogu.h"

#include "model/ini/Pliki.h"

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
    bool zajete = FPlik.tryLock(0);
    // A lock cut short while it was written (a power cut) names no owner, so its age or
    // pid cannot make it stale. Removing it takes the file's own lock first, which a
    // live owner holds: only a lock nobody holds goes.
    if (!zajete && FPlik.error() == QLockFile::LockFailedError && !WlascicielCzytelny() && FPlik.removeStaleLockFile())
        zajete = FPlik.tryLock(0);
    ::umask(umask);
    return zajete || FPlik.error() != QLockFile::LockFailedError;
}

bool TBlokadaKatalogu::WlascicielCzytelny() const
{
    qint64 pid = 0;
    QString host, program;
    return FPlik.getLockInfo(&pid, &host, &program);
}

QString TBlokadaKatalogu::TekstZajetego()
{
    return QCoreApplication::translate("BlokadaKatalogu", "Kestrova jest już uruchomiona z tym katalogiem danych: %1")
        .arg(QDir::toNativeSeparators(KatalogProgramu()));
}
