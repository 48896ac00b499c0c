/*
 * Exercises the file layer on a real file system: deleting, replacing a file as a whole, reading,
 * keeping numbered copies and choosing the data directory. The recurring demand is that a failed
 * write leaves the previous file untouched and no temporary beside it, and that written files
 * belong to their owner alone. The helpers at the top provoke the failures: a temporary that stops
 * taking bytes, a directory that refuses new entries, a child process without root rights and a
 * scoped umask. Locks and limits sit in inner blocks, so they are lifted before the results are
 * checked.
 */
#include "support/Katalog.h"

#include "model/PlikDanych.h"
#include "model/ini/Blad.h"
#include "model/ini/Pliki.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cstring>
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A temporary whose writes stop after a given number of bytes.
class TPlikZawodny : public QTemporaryFile {
public:
    // The limit counts all bytes over the life of the object, not those of a single call.
    explicit TPlikZawodny(qint64 limit) : FLimit(limit) {}

protected:
    qint64 writeData(const char *dane, qint64 ile) override
    {
        // With a limit of 3 a longer first write is cut to 3 bytes and reports 3; the next call
        // finds nothing left and returns -1. With a limit of 0 the very first call fails.
        const qint64 wolne = std::min(ile, FLimit - FZapisane);
        if (wolne <= 0)
            return -1;
        const qint64 zapisane = QTemporaryFile::writeData(dane, wolne);
        if (zapisane > 0)
            FZapisane += zapisane;
        return zapisane;
    }

private:
    qint64 FLimit;
    qint64 FZapisane = 0;
};

// Makes a directory refuse new entries for as long as it lives. Permission bits
// do not stop root, so the immutable attribute is used where it can be set.
class TKatalogZablokowany {
public:
    // Whether the lock really took hold is not reported here; ask Dziala() before relying on it.
    explicit TKatalogZablokowany(const QString &katalog) : FKatalog(katalog)
    {
        const int fd = ::open(QFile::encodeName(katalog).constData(), O_RDONLY | O_DIRECTORY);
        int flagi = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flagi) == 0) {
            // The flags are read first and written back with one bit added, so other attributes of
            // the directory are kept.
            flagi |= FS_IMMUTABLE_FL;
            FNiezmienny = ::ioctl(fd, FS_IOC_SETFLAGS, &flagi) == 0;
        }
        if (fd >= 0)
            ::close(fd);
        // The fallback where the attribute is not supported or not permitted. It stops an ordinary
        // user but not root, which is why a test may still have to be skipped.
        if (!FNiezmienny)
            ::chmod(QFile::encodeName(katalog).constData(), 0555);
    }
    ~TKatalogZablokowany()
    {
        // The attribute has to go before the chmod below, since an immutable directory refuses a
        // change of its mode. Until both are undone, nothing in the directory can be deleted.
        if (FNiezmienny) {
            const int fd = ::open(QFile::encodeName(FKatalog).constData(), O_RDONLY | O_DIRECTORY);
            int flagi = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flagi) == 0) {
                flagi &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flagi);
            }
            if (fd >= 0)
                ::close(fd);
        }
        ::chmod(QFile::encodeName(FKatalog).constData(), 0755);
    }
    // Tries the lock out by creating a file: a refusal means it works. If the file can be made, it
    // is removed again so that it does not show up in later directory listings.
    bool Dziala() const
    {
        QFile proba(FKatalog + QStringLiteral("/proba"));
        if (!proba.open(QIODevice::WriteOnly))
            return true;
        proba.remove();
        return false;
    }

private:
    QString FKatalog;
    // Tells the destructor whether the attribute was set, and so whether there is one to clear.
    bool FNiezmienny = false;
};

// Runs f as an ordinary user, for whom permission bits count: root may write any
// file. The directory is opened to that user first.
bool JakoZwyklyUzytkownik(const QString &katalog, const std::function<bool()> &f)
{
    // An ordinary user is already bound by permission bits, so f runs in this very process; only
    // root needs the child below.
    if (::geteuid() != 0)
        return f();
    ::chmod(QFile::encodeName(katalog).constData(), 0777);
    // Under root f runs in a copy of the process. Variables it changes are lost with the child,
    // and only its files and its true or false come back.
    const pid_t pid = ::fork();
    if (pid == 0) {
        constexpr uid_t nobody = 65534;
        // The group is changed first, because after setuid() the process no longer has the right
        // to do it. Leaving through _exit() skips the exit handlers and buffered output inherited
        // from the test process.
        const bool ok = ::setgid(nobody) == 0 && ::setuid(nobody) == 0 && f();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    // A failed fork, a child killed by a signal and a false from f all count as false.
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Sets the umask for as long as it lives.
class TMaska {
public:
    // umask() returns the mask it replaces, which is what the destructor puts back. The mask
    // belongs to the whole process, not just to this object.
    explicit TMaska(mode_t maska) : FStara(::umask(maska)) {}
    ~TMaska() { ::umask(FStara); }

private:
    mode_t FStara;
};

// Returns the permission bits, or -1 when the name cannot be examined, which no real mode can
// equal. stat() follows links, so for a link these are the rights of its target.
int Prawa(const QString &nazwa)
{
    struct stat st {};
    return ::stat(QFile::encodeName(nazwa).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

} // namespace

class TestPliki : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void usunPlik()
    {
        TKatalogTestu k;
        // The result means that the name is gone, not that something was deleted, so an empty name
        // and a missing file both succeed.
        QVERIFY(UsunPlik(QString()));
        QVERIFY(UsunPlik(k.Sciezka("brak.kes")));

        k.Zapisz("zwykly.kes", "x");
        QVERIFY(UsunPlik(k.Sciezka("zwykly.kes")));
        QVERIFY(!QFileInfo::exists(k.Sciezka("zwykly.kes")));

        k.Zapisz("tylko_do_odczytu.kes", "x");
        QVERIFY(QFile::setPermissions(k.Sciezka("tylko_do_odczytu.kes"), QFileDevice::ReadOwner));
        QVERIFY(UsunPlik(k.Sciezka("tylko_do_odczytu.kes")));
        QVERIFY(!QFileInfo::exists(k.Sciezka("tylko_do_odczytu.kes")));

        // A link goes, and its target keeps its rights.
        k.Zapisz("cel.kes", "x");
        // The target is read-only on purpose: code that makes a file writable before deleting it
        // would change the target through the link, and the check for 0400 below would show it.
        QVERIFY(QFile::setPermissions(k.Sciezka("cel.kes"), QFileDevice::ReadOwner));
        QVERIFY(QFile::link(k.Sciezka("cel.kes"), k.Sciezka("do_celu.kes")));
        QVERIFY(UsunPlik(k.Sciezka("do_celu.kes")));
        QVERIFY(!QFileInfo(k.Sciezka("do_celu.kes")).isSymLink());
        QCOMPARE(Prawa(k.Sciezka("cel.kes")), 0400);

        // A dangling link is a file name that exists.
        QVERIFY(QFile::link(k.Sciezka("nie_ma"), k.Sciezka("lacze.kes")));
        QVERIFY(UsunPlik(k.Sciezka("lacze.kes")));
        // exists() follows links and is false for a dangling one even before the deletion, so only
        // isSymLink() can tell that the link itself is gone.
        QVERIFY(!QFileInfo(k.Sciezka("lacze.kes")).isSymLink());
    }

    void usunPlikKtoregoNieMoznaUsunac()
    {
        TKatalogTestu k;
        QVERIFY(QDir().mkdir(k.Sciezka("katalog.kes")));
        // A directory is not removed in place of a file, even when it is empty.
        QVERIFY(!UsunPlik(k.Sciezka("katalog.kes")));

        QVERIFY(QDir().mkdir(k.Sciezka("zamkniety")));
        k.Zapisz("zamkniety/plik.kes", "x");
        {
            // The file itself could be written to; it is the locked directory that prevents taking
            // its name away.
            TKatalogZablokowany blokada(k.Sciezka("zamkniety"));
            if (!blokada.Dziala())
                QSKIP("the directory cannot be locked here");
            QVERIFY(!UsunPlik(k.Sciezka("zamkniety/plik.kes")));
        }
        QCOMPARE(k.Czytaj("zamkniety/plik.kes"), QByteArray("x"));
    }

    void zapiszPlikTworzyIZastepuje()
    {
        TKatalogTestu k;
        const QString nazwa = k.Sciezka("dane.kes");
        ZapiszPlik(nazwa, "pierwszy\r\n");
        QCOMPARE(k.Czytaj("dane.kes"), QByteArray("pierwszy\r\n"));
        ZapiszPlik(nazwa, "drugi");
        QCOMPARE(k.Czytaj("dane.kes"), QByteArray("drugi"));
        // Empty contents leave an empty file behind; they do not delete it.
        ZapiszPlik(nazwa, QByteArray());
        QVERIFY(QFileInfo::exists(nazwa));
        QCOMPARE(QFileInfo(nazwa).size(), 0);

        // The old file's missing write permission does not matter, because the file is replaced
        // and not opened for writing.
        QVERIFY(QFile::setPermissions(nazwa, QFileDevice::ReadOwner));
        ZapiszPlik(nazwa, "po zmianie");
        QCOMPARE(k.Czytaj("dane.kes"), QByteArray("po zmianie"));
        // No temporary is left behind.
        QCOMPARE(QDir(k.Sciezka(".")).entryList(QDir::Files), QStringList{"dane.kes"});
    }

    // Only a name that stands exactly as the write would leave it is left alone.
    void zapisGdyInny_data()
    {
        QTest::addColumn<QByteArray>("poprzedni");
        QTest::addColumn<int>("prawa");
        QTest::addColumn<bool>("lacze");
        QTest::addColumn<bool>("zapisano");
        QTest::newRow("te same bajty") << QByteArray("dane\r\n") << 0600 << false << false;
        // The same length with one byte changed, so comparing sizes alone would wrongly leave the
        // file as it is.
        QTest::newRow("inne bajty tej samej długości") << QByteArray("dany\r\n") << 0600 << false << true;
        QTest::newRow("dłuższy") << QByteArray("dane\r\n\r\n") << 0600 << false << true;
        // The bytes are right but others may read them, so the file has to be written again to get
        // 0600.
        QTest::newRow("otwarty dla innych") << QByteArray("dane\r\n") << 0644 << false << true;
        QTest::newRow("tylko do odczytu") << QByteArray("dane\r\n") << 0400 << false << true;
        QTest::newRow("dowiązanie do tych bajtów") << QByteArray("dane\r\n") << 0600 << true << true;
        // Rights of 0 tell the test not to create any file beforehand.
        QTest::newRow("pliku nie ma") << QByteArray() << 0 << false << true;
    }
    void zapisGdyInny()
    {
        QFETCH(QByteArray, poprzedni);
        QFETCH(int, prawa);
        QFETCH(bool, lacze);
        QFETCH(bool, zapisano);
        TKatalogTestu k;
        const QString nazwa = k.Sciezka("Konta.kes");
        // In the link row the bytes and rights belong to cel.kes, and Konta.kes is only a link to
        // it.
        const QString plik = lacze ? k.Sciezka("cel.kes") : nazwa;
        if (prawa != 0) {
            k.Zapisz(QFileInfo(plik).fileName(), poprzedni);
            QVERIFY(::chmod(QFile::encodeName(plik).constData(), mode_t(prawa)) == 0);
        }
        if (lacze)
            QVERIFY(QFile::link(plik, nazwa));
        // Zeroed so that for a missing file, where stat() fails, the inode number stays 0 and
        // differs from that of the new file. For a link this holds the target's inode, which the
        // replacement must not share.
        struct stat przed = {};
        ::stat(QFile::encodeName(nazwa).constData(), &przed);

        QCOMPARE(ZapiszPlikGdyInny(nazwa, "dane\r\n"), zapisano);
        QCOMPARE(k.Czytaj("Konta.kes"), QByteArray("dane\r\n"));
        QCOMPARE(Prawa(nazwa), 0600);
        QVERIFY(!QFileInfo(nazwa).isSymLink());
        struct stat po = {};
        QCOMPARE(::stat(QFile::encodeName(nazwa).constData(), &po), 0);
        // Left alone means the very same file, not one written again.
        QCOMPARE(po.st_ino == przed.st_ino, !zapisano);
        // Replacing the link must not reach through to the file it pointed at.
        if (lacze)
            QCOMPARE(k.Czytaj("cel.kes"), poprzedni);
    }

    // The owner's own read-only file: no write permission, as the user sees it.
    void zapiszPlikZastepujeTylkoDoOdczytu()
    {
        TKatalogTestu k;
        const QString nazwa = k.Sciezka("Konta.kes");
        // The file is also created inside the callback, so that it belongs to the user who then
        // replaces it. The callback returns false instead of using QVERIFY, since a failure
        // recorded in a child would never reach this process.
        const bool ok = JakoZwyklyUzytkownik(k.Sciezka("."), [&] {
            QFile f(nazwa);
            if (!f.open(QIODevice::WriteOnly) || f.write("poprzedni") != 9)
                return false;
            f.close();
            // Confirms the starting point: the user really cannot write to the old file. For root
            // this would not hold.
            if (!QFile::setPermissions(nazwa, QFileDevice::ReadOwner) || QFileInfo(nazwa).isWritable())
                return false;
            try {
                ZapiszPlik(nazwa, "nowy");
            } catch (const EBlad &) {
                return false;
            }
            return QFileInfo(nazwa).isWritable();
        });
        QVERIFY(ok);
        QCOMPARE(k.Czytaj("Konta.kes"), QByteArray("nowy"));
        QCOMPARE(Prawa(nazwa), 0600);
    }

    // Results and settings say which accounts a person holds: whatever the umask, every
    // file is its owner's alone, also one that was open to others before.
    void prawaPrzyLuznejMasce()
    {
        TKatalogTestu k;
        // With a mask of 0 nothing is filtered out, so the rights seen below are exactly those the
        // code asked for.
        const TMaska maska(0);
        const QString nowy = k.Sciezka("nowy.kes");
        ZapiszPlik(nowy, "tajne");
        QCOMPARE(Prawa(nowy), 0600);

        k.Zapisz("otwarty.kes", "stary");
        QVERIFY(::chmod(QFile::encodeName(k.Sciezka("otwarty.kes")).constData(), 0666) == 0);
        ZapiszPlik(k.Sciezka("otwarty.kes"), "tajne 2");
        QCOMPARE(Prawa(k.Sciezka("otwarty.kes")), 0600);
        QCOMPARE(k.Czytaj("otwarty.kes"), QByteArray("tajne 2"));

        // The first copy takes the plain .bak ending, and it is private as well.
        QCOMPARE(ZachowajKopie(k.Sciezka("otwarty.kes")), k.Sciezka("otwarty.kes.bak"));
        QCOMPARE(Prawa(k.Sciezka("otwarty.kes.bak")), 0600);

        // The data directory and every directory made above it.
        qputenv("KESTROVA_DIR", QFile::encodeName(k.Sciezka("a/b")));
        // Neither a nor a/b exists yet, so one call has to make both, each closed to other users.
        QCOMPARE(KatalogProgramu(), k.Sciezka("a/b/"));
        QCOMPARE(Prawa(k.Sciezka("a")), 0700);
        QCOMPARE(Prawa(k.Sciezka("a/b")), 0700);
    }

    // A link in the data directory is replaced by the file; what it pointed at stays as it was.
    void zapisNieIdziePrzezDowiazanie_data()
    {
        QTest::addColumn<QString>("cel");
        QTest::newRow("do pliku") << "cel.txt";
        QTest::newRow("do katalogu") << "katalog";
        QTest::newRow("do pliku, którego nie ma") << "brak.txt";
    }
    void zapisNieIdziePrzezDowiazanie()
    {
        QFETCH(QString, cel);
        TKatalogTestu k;
        QTemporaryDir obcy;
        QVERIFY(QDir(obcy.path()).mkdir("katalog"));
        {
            QFile f(obcy.filePath("cel.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("cudzy\n") == 6);
        }
        // Readable by the owner and others but not the group: an unusual 0404, so any change of
        // rights made through the link would be noticed below.
        QVERIFY(QFile::setPermissions(obcy.filePath("cel.txt"), QFileDevice::ReadOwner | QFileDevice::ReadOther));
        const QString lacze = k.Sciezka("KontaSts.kes");
        QVERIFY(QFile::link(obcy.filePath(cel), lacze));

        ZapiszPlik(lacze, "nowy");
        const QFileInfo fi(lacze);
        QVERIFY(!fi.isSymLink());
        QVERIFY(fi.isFile());
        QCOMPARE(k.Czytaj("KontaSts.kes"), QByteArray("nowy"));
        QCOMPARE(Prawa(lacze), 0600);
        // In the row with a missing target, a write that followed the link would have created
        // brak.txt here.
        QCOMPARE(QDir(obcy.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"cel.txt", "katalog"}));
        // In the row with a directory as target, neither the file nor a temporary may end up
        // inside it.
        QVERIFY(QDir(obcy.filePath("katalog")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        QFile f(obcy.filePath("cel.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("cudzy\n"));
        QCOMPARE(Prawa(obcy.filePath("cel.txt")), 0404);
        // Hidden entries are listed too, so a leftover temporary with a dot name would be found.
        QCOMPARE(QDir(k.Sciezka(".")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"KontaSts.kes"});
    }

    void zapisDoKataloguKtoregoNieMa_data()
    {
        QTest::addColumn<QString>("sciezka");
        QTest::newRow("katalogu nie ma") << "brak/dane.kes";
        QTest::newRow("nad plikiem jest plik") << "zwykly/dane.kes";
        QTest::newRow("nazwa to katalog") << "katalog";
    }
    // Each row makes the write impossible for a different reason: a missing directory, a plain
    // file where a directory should be, and a directory already holding the name. The error must
    // name the file in all of them.
    void zapisDoKataloguKtoregoNieMa()
    {
        QFETCH(QString, sciezka);
        TKatalogTestu k;
        k.Zapisz("zwykly", "nie katalog");
        QVERIFY(QDir().mkdir(k.Sciezka("katalog")));
        const QString nazwa = k.Sciezka(sciezka);
        try {
            ZapiszPlik(nazwa, "dane");
            QFAIL("no error raised");
        } catch (const EBlad &e) {
            QVERIFY2(e.Tekst().contains(QDir::toNativeSeparators(nazwa)), qPrintable(e.Tekst()));
        }
        QCOMPARE(k.Czytaj("zwykly"), QByteArray("nie katalog"));
        QVERIFY(QFileInfo(k.Sciezka("katalog")).isDir());
    }

    void katalogBezZapisuZostawiaPoprzedniPlik()
    {
        TKatalogTestu k;
        QVERIFY(QDir().mkdir(k.Sciezka("ro")));
        k.Zapisz("ro/dane.kes", "poprzedni");
        {
            TKatalogZablokowany blokada(k.Sciezka("ro"));
            if (!blokada.Dziala())
                QSKIP("the directory cannot be locked here");
            // The old file alone might still accept a write, but no temporary can be made beside
            // it. The write has to fail then, not fall back to overwriting in place.
            QVERIFY_THROWS_EXCEPTION(EBlad, ZapiszPlik(k.Sciezka("ro/dane.kes"), "nowy"));
        }
        QCOMPARE(k.Czytaj("ro/dane.kes"), QByteArray("poprzedni"));
        QCOMPARE(QDir(k.Sciezka("ro")).entryList(QDir::Files), QStringList{"dane.kes"});
    }

    void nieudanyZapisZostawiaPoprzedniPlik_data()
    {
        QTest::addColumn<qint64>("limit");
        // The two rows fail at different points: before any byte is taken, and with part of the
        // contents already in the temporary.
        QTest::newRow("odmowa od razu") << qint64(0);
        QTest::newRow("część zapisana") << qint64(3);
    }
    void nieudanyZapisZostawiaPoprzedniPlik()
    {
        QFETCH(qint64, limit);
        TKatalogTestu k;
        k.Zapisz("dane.kes", "poprzedni");
        TPlikZawodny plik(limit);
        // This overload takes the temporary from the caller and the contents from a callback,
        // which is how the failing device gets in.
        QVERIFY_THROWS_EXCEPTION(EBlad, ZapiszPlik(plik, k.Sciezka("dane.kes"),
                                                   [](QIODevice &d) { return ZapiszCalosc(d, "nowa zawartość"); }));
        QCOMPARE(k.Czytaj("dane.kes"), QByteArray("poprzedni"));
        QCOMPARE(QDir(k.Sciezka(".")).entryList(QDir::Files), QStringList{"dane.kes"});
    }

    // The kernel refuses the bytes: once inside the write, once when the buffer is flushed;
    // either way the message names the reason.
    void pelnyDyskZostawiaPoprzedniPlik_data()
    {
        QTest::addColumn<int>("rozmiar");
        QTest::newRow("duży zapis") << (1 << 20);
        // Above the 4096-byte limit, yet small enough to wait in the file's buffer, so the refusal
        // comes only at the flush. The megabyte of the other row is refused while it is being
        // written.
        QTest::newRow("zapis z bufora przy zatwierdzeniu") << 8000;
    }
    void pelnyDyskZostawiaPoprzedniPlik()
    {
        QFETCH(int, rozmiar);
        TKatalogTestu k;
        k.Zapisz("dane.kes", "poprzedni");
        // The verdict waits until the limit is lifted, so that a log file can take it.
        QString blad;
        {
            TLimitRozmiaru limit(4096);
            try {
                ZapiszPlik(k.Sciezka("dane.kes"), QByteArray(rozmiar, 'x'));
            } catch (const EBlad &e) {
                blad = e.Tekst();
            }
        }
        // The system's own text for EFBIG must close the message in brackets, so the error number
        // has to survive any cleanup done before the message is built.
        QVERIFY2(blad.endsWith(QStringLiteral("(%1)").arg(QString::fromLocal8Bit(std::strerror(EFBIG)))),
                 qPrintable(blad));
        QCOMPARE(k.Czytaj("dane.kes"), QByteArray("poprzedni"));
        QCOMPARE(QDir(k.Sciezka(".")).entryList(QDir::Files), QStringList{"dane.kes"});
    }

    void czytajPlik()
    {
        TKatalogTestu k;
        // The length is given because the second byte is zero and would end a plain C string. The
        // line ending has to come back as it was, without conversion.
        k.Zapisz("dane.kes", QByteArray("a\0\xFF\r\n", 5));
        QCOMPARE(CzytajPlik(k.Sciezka("dane.kes")), QByteArray("a\0\xFF\r\n", 5));
        k.Zapisz("pusty.kes", QByteArray());
        // An empty file is a valid result; only a missing one raises an error, as checked at the
        // end.
        QCOMPARE(CzytajPlik(k.Sciezka("pusty.kes")), QByteArray());
        // A file large enough for huge pages, whose bytes differ all along.
        QByteArray duzy(qsizetype{9} << 20, Qt::Uninitialized);
        // The first bytes come out as 0x00, 0xDD and 0xBB, so a stretch that was left unread or
        // filled with one value would not compare equal.
        for (qsizetype i = 0; i < duzy.size(); ++i)
            duzy[i] = char((i * 7919) >> 3);
        k.Zapisz("duzy.kes", duzy);
        QCOMPARE(CzytajPlik(k.Sciezka("duzy.kes")), duzy);
        try {
            CzytajPlik(k.Sciezka("brak.kes"));
            QFAIL("no error raised");
        } catch (const EBlad &e) {
            QVERIFY2(e.Tekst().contains(k.Sciezka("brak.kes")), qPrintable(e.Tekst()));
        }
    }

    // Each copy takes a new number, so no copy ever replaces an older one; the same bytes
    // met again need no further copy. The copy is private whatever the original's rights.
    void zachowajKopie()
    {
        TKatalogTestu k;
        // With nothing to copy the returned name is empty and no copy is made.
        QCOMPARE(ZachowajKopie(k.Sciezka("brak.kes")), QString());
        QVERIFY(!QFileInfo::exists(k.Sciezka("brak.kes.bak")));

        k.Zapisz("Konta.kes", "stary");
        QCOMPARE(ZachowajKopie(k.Sciezka("Konta.kes")), k.Sciezka("Konta.kes.bak"));
        QCOMPARE(k.Czytaj("Konta.kes.bak"), QByteArray("stary"));
        QCOMPARE(k.Czytaj("Konta.kes"), QByteArray("stary"));

        k.Zapisz("Konta.kes", "nowszy");
        QVERIFY(QFile::setPermissions(k.Sciezka("Konta.kes"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QCOMPARE(ZachowajKopie(k.Sciezka("Konta.kes")), k.Sciezka("Konta.kes.bak.1"));
        QCOMPARE(k.Czytaj("Konta.kes.bak.1"), QByteArray("nowszy"));
        QCOMPARE(k.Czytaj("Konta.kes.bak"), QByteArray("stary"));
        QCOMPARE(Prawa(k.Sciezka("Konta.kes.bak.1")), 0600);
        // Only the copy becomes private; the original keeps the rights it had.
        QCOMPARE(Prawa(k.Sciezka("Konta.kes")), 0644);
        // The contents still equal those of the newest copy, so its name is returned and no .bak.2
        // appears.
        QCOMPARE(ZachowajKopie(k.Sciezka("Konta.kes")), k.Sciezka("Konta.kes.bak.1"));

        // The newest is the highest number, also past a gap, and a link counts as taken.
        QVERIFY(QFile::remove(k.Sciezka("Konta.kes.bak")));
        QVERIFY(QFile::link(k.Sciezka("nigdzie"), k.Sciezka("Konta.kes.bak.7")));
        // An ending that is not a number must not affect the count. The highest is then 7, held by
        // a dangling link, so the next copy is 8, although .bak and the numbers in between are
        // free.
        k.Zapisz("Konta.kes.bak.x", "nie kopia");
        k.Zapisz("Konta.kes", "najnowszy");
        QCOMPARE(ZachowajKopie(k.Sciezka("Konta.kes")), k.Sciezka("Konta.kes.bak.8"));
        QCOMPARE(k.Czytaj("Konta.kes.bak.8"), QByteArray("najnowszy"));
        QVERIFY(QFileInfo(k.Sciezka("Konta.kes.bak.7")).isSymLink());
    }

    // A data file the program may not even read is moved aside whole, so the write at
    // the next close cannot replace it; the message says where it went.
    void nieczytelnyPlikPrzeniesionyNaBok()
    {
        TKatalogTestu k;
        k.Zapisz("Konta.kes", "<Konta>dane</Konta>");
        // The .bak name is taken already, so the unreadable file has to go to .bak.1 and leave the
        // older copy alone.
        k.Zapisz("Konta.kes.bak", "starsza kopia");
        // Write permission alone: the file could be overwritten but not read, which is the case
        // where its contents would be lost.
        QVERIFY(QFile::setPermissions(k.Sciezka("Konta.kes"), QFileDevice::WriteOwner));
        const QString nazwa = k.Sciezka("Konta.kes");
        const bool ok = JakoZwyklyUzytkownik(k.Sciezka("."), [&] {
            try {
                CzytajPlikDanych(nazwa, [](const QByteArray &) { return QString(); });
            } catch (const EBlad &e) {
                // Both the old name and the new place must be in the message, as it is the only
                // hint to where the data went.
                return e.Tekst().contains(nazwa) && e.Tekst().contains("przeniesiono do " + nazwa + ".bak.1");
            }
            return false;
        });
        QVERIFY(ok);
        QVERIFY(!QFileInfo::exists(nazwa));
        QCOMPARE(k.Czytaj("Konta.kes.bak.1"), QByteArray("<Konta>dane</Konta>"));
        QCOMPARE(k.Czytaj("Konta.kes.bak"), QByteArray("starsza kopia"));
    }

    void katalogProgramu()
    {
        {
            TKatalogTestu k;
            QCOMPARE(KatalogProgramu(), QDir::cleanPath(k.Sciezka(".")) + u'/');
            // The settings file takes the name of the executable, so for this test it is
            // tst_pliki.ini in the data directory.
            QCOMPARE(PlikUstawien(), KatalogProgramu()
                                         + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                                         + QStringLiteral(".ini"));
            QVERIFY(PlikUstawien().endsWith(QStringLiteral("/tst_pliki.ini")));

            // A directory named by the variable that does not exist yet is made.
            const QString nowy = k.Sciezka("a/b");
            qputenv("KESTROVA_DIR", QFile::encodeName(nowy));
            QCOMPARE(KatalogProgramu(), nowy + u'/');
            QVERIFY(QFileInfo(nowy).isDir());
            // A slash already at the end of the variable is not doubled.
            qputenv("KESTROVA_DIR", QFile::encodeName(nowy + u'/'));
            QCOMPARE(KatalogProgramu(), nowy + u'/');
        }
    }

    // Without the variable the files go beside the program only when it is a portable
    // copy; a program folder that merely takes writes gets nothing.
    void katalogProgramuBezZmiennej_data()
    {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<bool>("zablokowany");
        QTest::addColumn<bool>("obokProgramu");
        QTest::newRow("writable, empty") << QString() << false << false;
        QTest::newRow("read-only, empty") << QString() << true << false;
        // The accounts file or the program's own settings file marks a portable copy. Another
        // program's .ini or the status file alone does not.
        QTest::newRow("accounts file") << QStringLiteral("Konta.kes") << false << true;
        QTest::newRow("settings file") << QStringLiteral("tst_pliki.ini") << false << true;
        // A portable copy that cannot be written still keeps its own directory; there is no silent
        // switch to the user's one.
        QTest::newRow("read-only portable copy") << QStringLiteral("Konta.kes") << true << true;
        QTest::newRow("another program's settings") << QStringLiteral("inny.ini") << false << false;
        QTest::newRow("status file alone") << QStringLiteral("KontaSts.kes") << false << false;
    }

    void katalogProgramuBezZmiennej()
    {
        QFETCH(QString, plik);
        QFETCH(bool, zablokowany);
        QFETCH(bool, obokProgramu);
        qunsetenv("KESTROVA_DIR");
        QTemporaryDir dom;
        const QString program = dom.filePath("program");
        QVERIFY(QDir().mkdir(program));
        if (!plik.isEmpty())
            QVERIFY(QFile(program + u'/' + plik).open(QIODevice::WriteOnly));
        const QByteArray stareXdg = qgetenv("XDG_DATA_HOME");
        // Points the user's data location into the temporary directory, so the test does not touch
        // the real one; the check two lines below makes sure that this took effect.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dom.filePath("dane")));
        const QString uzytkownika = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY2(uzytkownika.startsWith(dom.filePath("dane")), qPrintable(uzytkownika));
        QString wynik, bezProgramu;
        {
            // Optional, so that the lock exists only in the rows that ask for it, and is released
            // at the end of the block, before the temporary directory has to be removed.
            std::optional<TKatalogZablokowany> blokada;
            if (zablokowany) {
                blokada.emplace(program);
                if (!blokada->Dziala())
                    QSKIP("the directory cannot be locked here");
            }
            wynik = KatalogProgramu(program);
            // An empty program directory stands for no place beside the program, so the user's
            // directory is expected in every row.
            bezProgramu = KatalogProgramu(QString());
        }
        qputenv("XDG_DATA_HOME", stareXdg);
        QCOMPARE(wynik, obokProgramu ? program + u'/' : uzytkownika + u'/');
        QCOMPARE(bezProgramu, uzytkownika + u'/');
        if (!obokProgramu) {
            // Made on first use, private to its owner: the files hold passwords.
            QVERIFY(QFileInfo(uzytkownika).isDir());
            // Qt's permission flags use one hexadecimal digit per class, not octal: 0x0077 covers
            // the group and all others, and none of those bits may be set.
            QCOMPARE(QFileInfo(uzytkownika).permissions() & 0x0077, QFileDevice::Permissions());
        }
        // The variable wins over a portable copy.
        qputenv("KESTROVA_DIR", QFile::encodeName(dom.filePath("zmienna")));
        // Checked in every row, also in those where the program folder holds an accounts file.
        QCOMPARE(KatalogProgramu(program), dom.filePath("zmienna") + u'/');
        qunsetenv("KESTROVA_DIR");
    }

    // The window names itself "Kestrova" for the desktop; the data directory keeps the
    // program file's name, so no user's files move.
    void katalogNieIdzieZaNazwaProgramu()
    {
        qunsetenv("KESTROVA_DIR");
        QTemporaryDir dom;
        const QByteArray stareXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dom.path()));
        // Asked once before and once after the application name changes; the name and the
        // environment are put back before anything is compared, so a failure leaves neither
        // altered.
        const QString przedtem = KatalogProgramu(QString());
        const QString nazwa = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("Kestrova"));
        const QString potem = KatalogProgramu(QString());
        QCoreApplication::setApplicationName(nazwa);
        qputenv("XDG_DATA_HOME", stareXdg);
        // The expected folder is named after the program file as it was started, taken from the
        // first argument and not from the application name.
        QCOMPARE(przedtem, dom.path() + u'/' + QFileInfo(QCoreApplication::arguments().constFirst()).fileName() + u'/');
        QCOMPARE(potem, przedtem);
    }
};

QTEST_GUILESS_MAIN(TestPliki)
#include "tst_pliki.moc"
