/*
 * Checks the log that DopiszDoDziennika writes and CzytajDziennik reads: the form of its entries,
 * its access rights, and its refusal of links and FIFOs. Each test first makes its own
 * TKatalogTestu and puts something in the log's place before writing.
 */
#include "model/Dziennik.h"

#include "support/Katalog.h"

#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class TestDziennik : public QObject {
    Q_OBJECT

private slots:
    // Entries follow one another, dated, in a file only its owner may read, whatever
    // the umask and the rights of a log that was already there.
    void dopisujePrywatnie()
    {
        TKatalogTestu kat;
        // With a umask of 0 nothing is masked out for the code under test, so 0600 has to come
        // from the code itself. The old value is put back before the checks, which may leave the
        // function early.
        const mode_t umask = ::umask(0);
        QFile stary(PlikDziennika());
        QVERIFY(stary.open(QIODevice::WriteOnly));
        stary.close();
        QVERIFY(QFile::setPermissions(PlikDziennika(), QFile::permissions(PlikDziennika()) | QFileDevice::ReadOther));
        DopiszDoDziennika(QStringLiteral("Pierwszy błąd"));
        DopiszDoDziennika(QStringLiteral("Drugi\nwieloliniowy"));
        ::umask(umask);

        struct stat st = {};
        QCOMPARE(::stat(QFile::encodeName(PlikDziennika()).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        const QStringList linie = CzytajDziennik().split(u'\n');
        // Two entries make three lines, as the second holds a line break and its continuation has
        // no date. The closing newline adds the empty fourth piece.
        QCOMPARE(linie.size(), 4);
        static const QRegularExpression data(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d "));
        QVERIFY2(data.match(linie[0]).hasMatch(), qPrintable(linie[0]));
        QVERIFY(linie[0].endsWith(QStringLiteral(" Pierwszy błąd")));
        QVERIFY(linie[1].endsWith(QStringLiteral(" Drugi")));
        QCOMPARE(linie[2], QStringLiteral("wieloliniowy"));
        QCOMPARE(linie[3], QString());
    }

    void nieLinkINieFifo_data()
    {
        QTest::addColumn<QString>("rodzaj");
        QTest::newRow("link to a file") << "link";
        QTest::newRow("link to nowhere") << "pusty link";
        QTest::newRow("FIFO") << "fifo";
    }

    // A log that is not a regular file of its own is neither written nor read, and
    // nothing waits on it.
    void nieLinkINieFifo()
    {
        QFETCH(QString, rodzaj);
        TKatalogTestu kat;
        QTemporaryDir obcy;
        const QString cel = obcy.filePath(QStringLiteral("cel"));
        if (rodzaj == QStringLiteral("link")) {
            QFile plik(cel);
            QVERIFY(plik.open(QIODevice::WriteOnly));
            plik.write("obcy\n");
        }
        // Opening a FIFO in blocking mode waits for the other end, and here nobody holds it, so a
        // careless open would hang the test.
        if (rodzaj == QStringLiteral("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(PlikDziennika()).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(cel, PlikDziennika()));

        DopiszDoDziennika(QStringLiteral("Błąd"));
        QCOMPARE(CzytajDziennik(), QString());
        if (rodzaj == QStringLiteral("link")) {
            QFile plik(cel);
            QVERIFY(plik.open(QIODevice::ReadOnly));
            QCOMPARE(plik.readAll(), QByteArray("obcy\n"));
        } else if (rodzaj == QStringLiteral("pusty link")) {
            // Writing through the dangling link would have created its target.
            QVERIFY(!QFileInfo::exists(cel));
        }
    }
};

QTEST_GUILESS_MAIN(TestDziennik)
#include "tst_dziennik.moc"
