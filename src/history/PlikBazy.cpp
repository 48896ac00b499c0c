#include "PlikBazy.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens without following a link or blocking on a FIFO, and makes the file private.
// Without O_CREAT a missing file is no fault.
bool UstawPrywatny(const QString &plik, int tryb, QString &przyczyna)
{
    const int fd = ::open(QFile::encodeName(plik).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | tryb,
                          0600);
    if (fd < 0) {
        if (errno == ENOENT && !(tryb & O_CREAT))
            return true;
        przyczyna = errno == ELOOP ? QStringLiteral("to dowiązanie symboliczne")
                                   : QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat st = {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok)
        przyczyna = QStringLiteral("to nie jest zwykły plik");
    else if (::fchmod(fd, 0600) != 0) {
        przyczyna = QString::fromLocal8Bit(std::strerror(errno));
        ok = false;
    }
    ::close(fd);
    return ok;
}

// rename(2) itself: it moves a link as the link, also one that leads nowhere.
bool Przenies(const QString &z, const QString &na)
{
    return ::rename(QFile::encodeName(z).constData(), QFile::encodeName(na).constData()) == 0;
}

} // namespace

bool PrzygotujPlikBazy(const QString &plik, QString &przyczyna)
{
    for (const QString &p : PrzyrostkiBazy) {
        const QString nazwa = plik + p;
        QString pominieta;
        if (!UstawPrywatny(nazwa, 0, pominieta))
            QFile::remove(nazwa); // a link or a stranger: SQLite makes its own again
    }
    return UstawPrywatny(plik, O_CREAT, przyczyna);
}

QString OdlozBaze(const QString &plik)
{
    const QString kopia = plik + QStringLiteral(".bak");
    for (const QString &p : PrzyrostkiBazy)
        QFile::remove(kopia + p);
    QFile::remove(kopia);
    if (!Przenies(plik, kopia))
        return {};
    // The shared-memory index is rebuilt from the log; the log itself goes with the copy.
    QFile::remove(plik + QStringLiteral("-shm"));
    for (const QString &p : {QStringLiteral("-wal"), QStringLiteral("-journal")})
        Przenies(plik + p, kopia + p);
    return kopia;
}
