#include "model/ini/PrawaPlikow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Saves may run on a worker thread.
std::mutex gZamek;
std::function<void(const QString &)> gZglos;
QString gCzekajacy; // met before anyone could be told
bool gZgloszony = false;

void Zglos(const QString &nazwa, int blad)
{
    std::function<void(const QString &)> zglos;
    QString tekst;
    {
        const std::lock_guard<std::mutex> zamek(gZamek);
        if (gZgloszony || !gCzekajacy.isEmpty())
            return;
        tekst =
            QCoreApplication::translate("PrawaPlikow", "Nie można ustawić praw dostępu do %1 (%2): system plików "
                                                       "nie obsługuje praw Uniksa. Pliki programu są zapisywane bez "
                                                       "nich i mogą być dostępne dla innych użytkowników.")
                .arg(QDir::toNativeSeparators(nazwa), qt_error_string(blad));
        if (!gZglos) {
            gCzekajacy = tekst;
            return;
        }
        gZgloszony = true;
        zglos = gZglos;
    }
    zglos(tekst);
}

// The file system refuses rights altogether; on a file of somebody else's EPERM is a
// plain refusal.
bool BrakPraw(int blad, const struct stat &st)
{
    return (blad == EPERM || blad == ENOTSUP) && st.st_uid == ::geteuid();
}

} // namespace

bool UstawPrawa(int fd, mode_t prawa, const QString &nazwa)
{
    if (::fchmod(fd, prawa) == 0)
        return true;
    const int blad = errno;
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !BrakPraw(blad, st)) {
        errno = blad;
        return false;
    }
    Zglos(nazwa, blad);
    return true;
}

bool UstawPrawa(const QString &nazwa, mode_t prawa)
{
    const QByteArray n = QFile::encodeName(nazwa);
    if (::chmod(n.constData(), prawa) == 0)
        return true;
    const int blad = errno;
    struct stat st = {};
    if (::stat(n.constData(), &st) != 0 || !BrakPraw(blad, st)) {
        errno = blad;
        return false;
    }
    Zglos(nazwa, blad);
    return true;
}

void UstawZgloszenieBrakuPraw(std::function<void(const QString &tekst)> zglos)
{
    QString czekajacy;
    std::function<void(const QString &)> wolaj;
    {
        const std::lock_guard<std::mutex> zamek(gZamek);
        gZglos = std::move(zglos);
        if (!gZglos || gCzekajacy.isEmpty())
            return;
        std::swap(czekajacy, gCzekajacy);
        gZgloszony = true;
        wolaj = gZglos;
    }
    wolaj(czekajacy);
}
