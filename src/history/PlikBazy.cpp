#include "history/PlikBazy.h"

#include "model/ini/Kopie.h"
#include "model/ini/Pliki.h"
#include "model/ini/PrawaPlikow.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The files SQLite keeps beside a database.
const QStringList gPrzyrostki = {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};

// Opens without following a link or blocking on a FIFO, and makes the file private.
// Without O_CREAT a missing file is no fault.
TStanPliku UstawPrywatny(const QString &plik, int tryb, QString &przyczyna)
{
    const int fd = OtworzZwyklyPlik(plik, O_RDWR | O_NOFOLLOW | tryb);
    if (fd < 0) {
        const int blad = errno;
        if (blad == ENOENT && !(tryb & O_CREAT))
            return TStanPliku::Gotowy;
        przyczyna = blad == ELOOP ? QCoreApplication::translate("PlikBazy", "to dowiązanie symboliczne")
                                  : PrzyczynaOtwarcia(blad);
        // Only what the file itself is says it is of no use (not a regular file, a link, a
        // directory); the rest, a missing right to open it included, may pass and must not
        // cost the history.
        const bool plikTaki = blad == 0 || blad == ELOOP || blad == EISDIR;
        return plikTaki ? TStanPliku::Nieuzyteczny : TStanPliku::Niedostepny;
    }
    TStanPliku stan = TStanPliku::Gotowy;
    if (!UstawPrawa(fd, 0600, plik)) {
        // Somebody else's file: it goes aside like a link would.
        const int blad = errno;
        przyczyna = QString::fromLocal8Bit(std::strerror(blad));
        stan = blad == EPERM ? TStanPliku::Nieuzyteczny : TStanPliku::Niedostepny;
    }
    ::close(fd);
    return stan;
}

// rename(2) itself: it moves a link as the link, also one that leads nowhere.
bool Przenies(const QString &z, const QString &na)
{
    return ::rename(QFile::encodeName(z).constData(), QFile::encodeName(na).constData()) == 0;
}

} // namespace

TStanPliku PrzygotujPlikBazy(const QString &plik, QString &przyczyna)
{
    for (const QString &p : gPrzyrostki) {
        const QString nazwa = plik + p;
        QString pominieta;
        if (UstawPrywatny(nazwa, 0, pominieta) == TStanPliku::Nieuzyteczny)
            QFile::remove(nazwa); // a link or a stranger: SQLite makes its own again
    }
    return UstawPrywatny(plik, O_CREAT, przyczyna);
}

QString OdlozBaze(const QString &plik)
{
    QString kopia = NowaKopia(plik);
    if (!Przenies(plik, kopia))
        return {};
    // The shared-memory index is rebuilt from the log; the log itself goes with the copy.
    QFile::remove(plik + QStringLiteral("-shm"));
    for (const QString &p : {QStringLiteral("-wal"), QStringLiteral("-journal")})
        Przenies(plik + p, kopia + p);
    return kopia;
}
