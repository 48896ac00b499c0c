#include "history/BazaHistorii.h"
#include "model/ini/Blad.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include "support/Dziecko.h"
#include "support/OdmowaPraw.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

TOdczyt Wiersz(int saldo, const QDateTime &czas = QDateTime(QDate(2026, 12, 31), QTime(8, 0)))
{
    return {QStringLiteral("acme.example/jan"), QStringLiteral("Dom"), czas, saldo, 30, 18000, 0, 0, {}};
}

unsigned Prawa(const QString &plik)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(plik).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

QByteArray Czytaj(const QString &plik)
{
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Zapisz(const QString &plik, const QByteArray &dane)
{
    QFile f(plik);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(dane);
}

} // namespace

class TestBaza : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FDir;
    QString Plik() const { return FDir->filePath(QStringLiteral("historia.sqlite")); }

private Q_SLOTS:
    void init() { FDir = std::make_unique<QTemporaryDir>(); }

    // Rows come back in time order with their nulls; the range starts where asked; other
    // accounts' rows stay apart. A failure without a text stays a failure, a row without
    // a name is kept.
    void wiersze()
    {
        const QDateTime t(QDate(2026, 12, 1), QTime(6, 0));
        TOdczyt blad{QStringLiteral("acme.example/jan"), QStringLiteral("Dom"), t.addDays(2), {}, {}, {}, {}, {},
                     QStringLiteral("Przerwano")};
        TOdczyt inne = Wiersz(5, t);
        inne.Konto = QStringLiteral("inny.example/jan");
        {
            THistoria h(Plik());
            h.Dopisz({Wiersz(300, t.addDays(1)), Wiersz(400, t), inne});
            h.Dopisz({blad});
            h.Dopisz({TOdczyt{QStringLiteral("bez/tekstow"), QString(), t, {}, {}, {}, {}, {}, QString()}});
        }
        THistoria h(Plik());
        const QVector<TOdczyt> w = h.Odczyty(QStringLiteral("acme.example/jan"));
        QCOMPARE(w, (QVector<TOdczyt>{Wiersz(400, t), Wiersz(300, t.addDays(1)), blad}));
        QCOMPARE(h.Odczyty(QStringLiteral("acme.example/jan"), t.addSecs(1)).size(), 2);
        QCOMPARE(h.Odczyty(QStringLiteral("inny.example/jan")), QVector<TOdczyt>{inne});
        QCOMPARE(h.Odczyty(QStringLiteral("nikt/nikt")), QVector<TOdczyt>());
        const QVector<TOdczyt> bez = h.Odczyty(QStringLiteral("bez/tekstow"));
        QCOMPARE(bez.size(), 1);
        QVERIFY(!Udany(bez[0]));
        QCOMPARE(bez[0].Nazwa, QString());
    }

    // What was added is in the database file itself once the call returns, not only in
    // the log beside it: a copy of that file alone holds the rows.
    void wDopisanymPliku()
    {
        const QDateTime t(QDate(2026, 12, 1), QTime(6, 0));
        THistoria h(Plik());
        h.Dopisz({Wiersz(300, t), Wiersz(400, t.addDays(1))});
        QCOMPARE(QFileInfo(Plik() + QStringLiteral("-wal")).size(), 0);
        const QString kopia = FDir->filePath(QStringLiteral("kopia.sqlite"));
        QVERIFY(QFile::copy(Plik(), kopia));
        THistoria k(kopia);
        QCOMPARE(k.Odczyty(Wiersz(1).Konto), (QVector<TOdczyt>{Wiersz(300, t), Wiersz(400, t.addDays(1))}));
    }

    // Private whatever the umask, also a file that was there before; the log and the
    // index that SQLite adds beside it as well.
    void prawa()
    {
        const mode_t maska = ::umask(0);
        Zapisz(Plik(), {});
        QFile::setPermissions(Plik(), QFileDevice::Permissions(0x6644));
        {
            THistoria h(Plik());
            h.Dopisz({Wiersz(1)});
            QCOMPARE(Prawa(Plik()), 0600u);
            QCOMPARE(Prawa(Plik() + QStringLiteral("-wal")), 0600u);
            QCOMPARE(Prawa(Plik() + QStringLiteral("-shm")), 0600u);
        }
        ::umask(maska);
    }

    // A database that is a link is never written through: the link goes aside, the
    // file it named keeps its bytes, and a new database starts. A link in place of the
    // log is removed.
    void dowiazanie()
    {
        const QString cel = FDir->filePath(QStringLiteral("cel"));
        const QString celLogu = FDir->filePath(QStringLiteral("cel-logu"));
        Zapisz(cel, "nie ruszać");
        Zapisz(celLogu, "też nie");
        QVERIFY(QFile::link(cel, Plik()));
        QVERIFY(QFile::link(celLogu, Plik() + QStringLiteral("-wal")));
        THistoria h(Plik());
        QStringList komunikaty;
        h.UstawKomunikat([&](const QString &t) { komunikaty << t; });
        h.Dopisz({Wiersz(1)});
        QCOMPARE(h.Odczyty(Wiersz(1).Konto).size(), 1);
        QCOMPARE(Czytaj(cel), QByteArray("nie ruszać"));
        QCOMPARE(Czytaj(celLogu), QByteArray("też nie"));
        QVERIFY(!QFileInfo(Plik()).isSymLink());
        QVERIFY(!QFileInfo(Plik() + QStringLiteral("-wal")).isSymLink());
        QCOMPARE(QFileInfo(Plik() + QStringLiteral(".bak")).symLinkTarget(), cel);
        QCOMPARE(komunikaty.size(), 1);
        QVERIFY2(komunikaty[0].contains(QStringLiteral("historia.sqlite.bak")), qPrintable(komunikaty[0]));
    }

    void uszkodzona_data()
    {
        QTest::addColumn<bool>("strona");
        QTest::newRow("no database") << false;
        QTest::newRow("corrupt page") << true;
    }

    // A file SQLite finds no database, or a database with a corrupt page, goes aside
    // whole and the rows go to a new one; the next such file takes the next number and
    // the first copy stays.
    void uszkodzona()
    {
        QFETCH(bool, strona);
        QByteArrayList zepsute;
        for (int i = 0; i < 2; ++i) {
            QByteArray plik(8192, char(0x5a + i));
            if (strona) {
                const QString zdrowa = FDir->filePath(QStringLiteral("zdrowa.sqlite"));
                QFile::remove(zdrowa);
                {
                    THistoria h(zdrowa);
                    h.Dopisz(QVector<TOdczyt>(300, Wiersz(1)));
                }
                // SQLite's default page size; the third page is past the schema, in the rows.
                constexpr qsizetype rozmiarStrony = 4096;
                plik = Czytaj(zdrowa);
                QVERIFY(plik.size() > 3 * rozmiarStrony);
                plik.replace(2 * rozmiarStrony, rozmiarStrony, QByteArray(rozmiarStrony, char(0x5a + i)));
            }
            Zapisz(Plik(), plik);
            zepsute << plik;
            THistoria h(Plik());
            QStringList komunikaty;
            h.UstawKomunikat([&](const QString &t) { komunikaty << t; });
            h.Dopisz({Wiersz(7)});
            QCOMPARE(h.Odczyty(Wiersz(7).Konto), QVector<TOdczyt>{Wiersz(7)});
            QCOMPARE(komunikaty.size(), 1);
            const QString kopia = Plik() + (i == 0 ? QStringLiteral(".bak") : QStringLiteral(".bak.1"));
            QVERIFY2(komunikaty[0].contains(kopia), qPrintable(komunikaty[0]));
        }
        QCOMPARE(Czytaj(Plik() + QStringLiteral(".bak")), zepsute[0]);
        QCOMPARE(Czytaj(Plik() + QStringLiteral(".bak.1")), zepsute[1]);
    }

    // Too few file descriptors is a passing fault, whichever open it stops (none left:
    // the file itself; one left: SQLite's log): the write fails and says so, and the
    // history stays in place with all its rows, however often it happens in a row. With
    // enough of them the next write goes in.
    void zaMaloDeskryptorow()
    {
        {
            THistoria h(Plik());
            for (int i = 0; i < 7; ++i)
                h.Dopisz({Wiersz(i)});
        }
        int zapisane = 0;
        for (const int zapas : {0, 1, 0, 1, 6}) {
            const TDziecko d = WDziecku([&] {
                // The limit is on descriptor numbers: fill the gaps below the highest one
                // open, so that exactly `zapas` more files can be opened.
                int najwyzszy = 0;
                for (const QString &fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System))
                    najwyzszy = std::max(najwyzszy, fd.toInt());
                int fd = 0;
                while ((fd = ::open("/dev/null", O_RDONLY)) >= 0 && fd < najwyzszy) {
                }
                if (fd > najwyzszy)
                    ::close(fd);
                rlimit poprzedni{};
                ::getrlimit(RLIMIT_NOFILE, &poprzedni);
                const rlimit limit{rlim_t(najwyzszy + 1 + zapas), poprzedni.rlim_max};
                ::setrlimit(RLIMIT_NOFILE, &limit);
                THistoria h(Plik());
                QByteArray wynik;
                h.UstawKomunikat([&](const QString &t) { wynik += "komunikat: " + t.toUtf8(); });
                try {
                    h.Dopisz({Wiersz(100)});
                } catch (const EBlad &e) {
                    // The sanitizers' runtime checks an object through a pipe of its own:
                    // the descriptors come back before the error is looked at.
                    ::setrlimit(RLIMIT_NOFILE, &poprzedni);
                    return wynik + "błąd: " + e.Tekst().toUtf8();
                }
                return wynik + "zapisane";
            });
            QVERIFY(WIFEXITED(d.status));
            if (zapas == 6) {
                QCOMPARE(d.wyjscie, QByteArray("zapisane"));
                ++zapisane;
                continue;
            }
            QVERIFY2(d.wyjscie.startsWith("błąd: ") && d.wyjscie.contains(Plik().toUtf8()), d.wyjscie.constData());
        }
        QCOMPARE(QDir(FDir->path()).entryList({QStringLiteral("*.bak*")}, QDir::AllEntries | QDir::System),
                 QStringList());
        THistoria h(Plik());
        QCOMPARE(h.Odczyty(Wiersz(0).Konto).size(), 7 + zapisane);
    }

    // A file system without Unix permissions (the refusal injected): the history is
    // written where it is, never moved aside for it.
    void bezPrawUniksa()
    {
        {
            THistoria(Plik()).Dopisz({Wiersz(1)});
        }
        const TDziecko d = WDziecku([&] {
            gOdmowaPraw = ENOTSUP;
            THistoria h(Plik());
            QByteArray wynik;
            h.UstawKomunikat([&](const QString &t) { wynik += "komunikat: " + t.toUtf8(); });
            try {
                h.Dopisz({Wiersz(2)});
                h.Dopisz({Wiersz(3)});
            } catch (const EBlad &e) {
                wynik += "błąd: " + e.Tekst().toUtf8();
            }
            return wynik;
        });
        QVERIFY(WIFEXITED(d.status));
        QVERIFY2(d.wyjscie.isEmpty(), d.wyjscie.constData());
        QVERIFY(!QFile::exists(Plik() + QStringLiteral(".bak")));
        QCOMPARE(THistoria(Plik()).Odczyty(Wiersz(1).Konto).size(), 3);
    }

    // A database another program holds locked is no corrupt one: the write fails with
    // a message, nothing is moved, and the next write after the lock has gone works.
    void zablokowana()
    {
        {
            THistoria(Plik()).Dopisz({Wiersz(1)});
        }
        const QString nazwa = QStringLiteral("blokada");
        {
            QSqlDatabase obca = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwa);
            obca.setDatabaseName(Plik());
            QVERIFY(obca.open());
            QSqlQuery q(obca);
            QVERIFY(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO odczyty (konto, nazwa, czas) VALUES ('x', 'x', 'x')")));

            THistoria h(Plik());
            bool zgloszone = false;
            h.UstawKomunikat([&](const QString &) { zgloszone = true; });
            QVERIFY_THROWS_EXCEPTION(EBlad, h.Dopisz({Wiersz(2)}));
            QVERIFY(!zgloszone);
            QVERIFY(!QFile::exists(Plik() + QStringLiteral(".bak")));
            QVERIFY(q.exec(QStringLiteral("ROLLBACK")));
            h.Dopisz({Wiersz(3)});
            QCOMPARE(h.Odczyty(Wiersz(1).Konto).size(), 2);
            obca.close();
        }
        QSqlDatabase::removeDatabase(nazwa);
    }
};

QTEST_GUILESS_MAIN(TestBaza)
#include "tst_baza.moc"
