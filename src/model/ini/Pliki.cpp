#include "model/ini/Pliki.h"

#include "model/ini/Blad.h"
#include "model/ini/DuzeStrony.h"
#include "model/ini/Kopie.h"
#include "model/ini/PrawaPlikow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool ZapiszCalosc(QIODevice &plik, QByteArrayView dane)
{
    // A short write says nothing of its cause: writing the rest again either goes on or
    // fails with the reason (a full disk, the file size limit).
    for (qint64 zapisane = 0, n = 0; zapisane < dane.size(); zapisane += n)
        if ((n = plik.write(dane.data() + zapisane, dane.size() - zapisane)) <= 0)
            return false;
    return true;
}

bool UsunPlik(const QString &nazwa)
{
    if (nazwa.isEmpty())
        return true;
    QFileInfo fi(nazwa);
    if (!fi.exists() && !fi.isSymLink())
        return true;
    // Changing the rights of a link would change its target's.
    if (!fi.isSymLink())
        QFile::setPermissions(nazwa, QFile::permissions(nazwa) | QFileDevice::WriteOwner);
    return QFile::remove(nazwa);
}

void ZapiszPlik(QTemporaryFile &plik, const QString &nazwa, const TTresc &tresc)
{
    const QString pokaz = QDir::toNativeSeparators(nazwa);
    auto blad = [&](const QString &opis, const QString &przyczyna) {
        plik.remove();
        return EBlad(
            QCoreApplication::translate("Pliki", "Nie można zapisać pliku %1: %2 (%3)").arg(pokaz, opis, przyczyna));
    };
    // The temporary is made new beside the file (never through a link) and private
    // from the start, so nobody can open it before it is complete.
    plik.setFileTemplate(nazwa + QStringLiteral(".XXXXXX"));
    if (!plik.open())
        throw blad(QCoreApplication::translate("Pliki", "nie można go utworzyć"), plik.errorString());
    if (!UstawPrawa(plik.handle(), S_IRUSR | S_IWUSR, nazwa))
        throw blad(QCoreApplication::translate("Pliki", "nie można ustawić praw dostępu"), qt_error_string(errno));
    // A flush that writes only part of the buffer names no cause; the next one writes the
    // rest or fails with the reason (the file size limit, a full disk).
    if (!tresc(plik) || !(plik.flush() || plik.flush()))
        throw blad(QCoreApplication::translate("Pliki", "zapis się nie powiódł"), plik.errorString());
    if (::fsync(plik.handle()) != 0)
        throw blad(QCoreApplication::translate("Pliki", "zapis się nie powiódł"), qt_error_string(errno));
    // rename() replaces the name itself: a link there goes, its target stays untouched.
    if (::rename(QFile::encodeName(plik.fileName()).constData(), QFile::encodeName(nazwa).constData()) != 0)
        throw blad(QCoreApplication::translate("Pliki", "zapis się nie powiódł"), qt_error_string(errno));
    plik.setAutoRemove(false);
}

void ZapiszPlik(const QString &nazwa, const TTresc &tresc)
{
    QTemporaryFile plik;
    ZapiszPlik(plik, nazwa, tresc);
}

void ZapiszPlik(const QString &nazwa, const QByteArray &dane)
{
    ZapiszPlik(nazwa, [&](QIODevice &plik) { return ZapiszCalosc(plik, dane); });
}

namespace {

bool TeSameBajty(const QString &nazwa, QByteArrayView dane)
{
    const int fd = ::open(QFile::encodeName(nazwa).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    QFile plik;
    struct stat st = {};
    const bool jakPoZapisie = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
                              && (st.st_mode & 07777) == (S_IRUSR | S_IWUSR) && st.st_size == dane.size();
    if (!jakPoZapisie || !plik.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return plik.readAll() == dane;
}

} // namespace

bool ZapiszPlikGdyInny(const QString &nazwa, const QByteArray &dane)
{
    if (TeSameBajty(nazwa, dane))
        return false;
    ZapiszPlik(nazwa, dane);
    return true;
}

int OtworzZwyklyPlik(const QString &nazwa, int tryb)
{
    const int fd = ::open(QFile::encodeName(nazwa).constData(), tryb | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    struct stat st = {};
    const int stan = ::fstat(fd, &st);
    if (stan == 0 && S_ISREG(st.st_mode))
        return fd;
    const int blad = stan == 0 ? 0 : errno;
    ::close(fd);
    errno = blad;
    return -1;
}

QString PrzyczynaOtwarcia(int blad)
{
    return blad == 0 ? QCoreApplication::translate("Pliki", "to nie jest zwykły plik") : qt_error_string(blad);
}

QByteArray CzytajPlik(const QString &nazwa)
{
    const auto blad = [&](const QString &przyczyna) {
        return EBlad(QCoreApplication::translate("Pliki", "Nie można odczytać pliku %1: %2")
                         .arg(QDir::toNativeSeparators(nazwa), przyczyna));
    };
    const int fd = OtworzZwyklyPlik(nazwa, O_RDONLY);
    if (fd < 0)
        throw blad(PrzyczynaOtwarcia(errno));
    QFile plik;
    if (!plik.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw blad(plik.errorString());
    }
    // Read into a buffer of the file's size, so that a large one lands on huge pages;
    // whatever the file gained meanwhile follows, and a failed read ends it, as in readAll.
    QByteArray dane(plik.size(), Qt::Uninitialized);
    DoradzDuzeStrony(dane);
    qsizetype przeczytane = 0;
    while (przeczytane < dane.size()) {
        const qint64 n = plik.read(dane.data() + przeczytane, dane.size() - przeczytane);
        if (n <= 0)
            break;
        przeczytane += qsizetype(n);
    }
    dane.truncate(przeczytane);
    if (przeczytane == plik.size())
        dane += plik.readAll();
    return dane;
}

QString ZachowajKopie(const QString &nazwa)
{
    if (!QFileInfo::exists(nazwa))
        return {};
    QByteArray dane;
    try {
        dane = CzytajPlik(nazwa);
    } catch (const EBlad &) {
        // A file the program may not even read is moved aside whole: that needs no
        // right to read it, and the next write cannot replace it then.
        if (QFileInfo(nazwa).isReadable())
            return {};
        const QString kopia = NowaKopia(nazwa);
        return QFile::rename(nazwa, kopia) ? kopia : QString();
    }
    // A file met again as it was (a check run from cron before anyone mends it) is
    // kept once, not once a run.
    if (QString ostatnia = NajnowszaKopia(nazwa); !ostatnia.isEmpty()) {
        QFile stara(ostatnia);
        const QFileInfo fi(ostatnia);
        if (fi.isFile() && fi.size() == dane.size() && stara.open(QIODevice::ReadOnly) && stara.readAll() == dane)
            return ostatnia;
    }
    QString kopia = NowaKopia(nazwa);
    // The copy of the accounts file holds the passwords, whatever the original's rights were.
    try {
        ZapiszPlik(kopia, dane);
    } catch (const EBlad &) {
        return {};
    }
    return kopia;
}

namespace {

QString NazwaPlikuUstawien()
{
    QString nazwa = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (nazwa.isEmpty())
        nazwa = QStringLiteral("kestrova");
    return nazwa + QStringLiteral(".ini");
}

} // namespace

QString KatalogProgramu() { return KatalogProgramu(QCoreApplication::applicationDirPath()); }

bool BezKataloguDomowego()
{
    return qEnvironmentVariable("HOME").isEmpty() && !QDir::isAbsolutePath(qEnvironmentVariable("XDG_DATA_HOME"));
}

namespace {

// Where Qt puts an application's data: named after the program file as it was started
// (argv[0]), not after the application's name, which is the one people see ("Kestrova").
QString KatalogDanychUzytkownika()
{
    QString dane = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QStringList argumenty =
        QCoreApplication::instance() != nullptr ? QCoreApplication::arguments() : QStringList();
    const QString nazwa = argumenty.isEmpty() ? QString() : QFileInfo(argumenty.constFirst()).fileName();
    if (!nazwa.isEmpty())
        dane += u'/' + nazwa;
    return dane;
}

} // namespace

QString KatalogProgramu(const QString &katalogPliku)
{
    auto zUkosnikiem = [](const QString &k) { return k.endsWith(u'/') ? k : k + u'/'; };
    const QString zmienna = qEnvironmentVariable("KESTROVA_DIR");
    if (!zmienna.isEmpty()) {
        UtworzKatalog(zmienna);
        return zUkosnikiem(QDir(zmienna).absolutePath());
    }
    // Only a portable copy keeps its files beside the program: a merely writable
    // program folder (~/.local/bin, /usr/bin for root) must not receive the passwords.
    if (!katalogPliku.isEmpty()) {
        const QDir program(katalogPliku);
        if (QFileInfo::exists(program.filePath(QStringLiteral("Konta.kes")))
            || QFileInfo::exists(program.filePath(NazwaPlikuUstawien())))
            return zUkosnikiem(katalogPliku);
    }
    const QString dane = KatalogDanychUzytkownika();
    if (!BezKataloguDomowego())
        UtworzKatalog(dane);
    return zUkosnikiem(dane);
}

bool UtworzKatalog(const QString &katalog)
{
    const QString sciezka = QDir(katalog).absolutePath();
    if (QFileInfo(sciezka).isDir())
        return true;
    const QString nad = QFileInfo(sciezka).path();
    if (nad != sciezka && !UtworzKatalog(nad))
        return false;
    // mkdir() leaves out what the umask forbids, chmod() sets the rights exactly.
    const QByteArray n = QFile::encodeName(sciezka);
    if (::mkdir(n.constData(), S_IRWXU) == 0)
        return UstawPrawa(sciezka, S_IRWXU);
    return errno == EEXIST && QFileInfo(sciezka).isDir();
}

QString PlikUstawien() { return KatalogProgramu() + NazwaPlikuUstawien(); }
