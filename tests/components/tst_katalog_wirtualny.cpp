/*
 * Checks that KatalogWirtualny tells folders in /proc, /sys and /dev from ones elsewhere, such as
 * home and the root. A table feeds paths to one data-driven test, and a second test reaches the
 * same folders through symbolic links.
 */
#include "components/KatalogWirtualny.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestKatalogWirtualny : public QObject {
    Q_OBJECT

private slots:
    void rodzajKatalogu_data()
    {
        QTest::addColumn<QString>("katalog");
        QTest::addColumn<bool>("wirtualny");
        QTest::newRow("/proc") << "/proc" << true;
        QTest::newRow("a process's folder") << "/proc/self/fd" << true;
        // Missing folders are tested on both sides: this one counts as virtual for being under
        // /proc, its twin under home does not.
        QTest::newRow("missing, under /proc") << "/proc/nie-ma/x" << true;
        QTest::newRow("/sys") << "/sys" << true;
        QTest::newRow("under /sys") << "/sys/kernel" << true;
        QTest::newRow("/dev") << "/dev" << true;
        QTest::newRow("/dev/shm, a tmpfs") << "/dev/shm" << true;
        QTest::newRow("the root") << "/" << false;
        QTest::newRow("home") << QDir::homePath() << false;
        QTest::newRow("/tmp") << QDir::tempPath() << false;
        QTest::newRow("missing, under home") << QDir::home().filePath(QStringLiteral("nie-ma/x")) << false;
        QTest::newRow("none given") << QString() << false;
    }

    void rodzajKatalogu()
    {
        QFETCH(QString, katalog);
        QFETCH(bool, wirtualny);
        QCOMPARE(KatalogWirtualny(katalog), wirtualny);
    }

    // The folder a link leads to is judged, not the link's name.
    void dowiazanie()
    {
        QTemporaryDir k;
        QVERIFY(QFile::link(QStringLiteral("/proc"), k.filePath(QStringLiteral("p"))));
        QVERIFY(QFile::link(QStringLiteral("/dev"), k.filePath(QStringLiteral("d"))));
        QVERIFY(KatalogWirtualny(k.filePath(QStringLiteral("p"))));
        // The link is only the first part of this path, so d/shm has to come out as /dev/shm.
        QVERIFY(KatalogWirtualny(k.filePath(QStringLiteral("d/shm"))));
        QVERIFY(!KatalogWirtualny(k.path()));
    }
};

// No display is needed: the test runs on a QCoreApplication.
QTEST_GUILESS_MAIN(TestKatalogWirtualny)
#include "tst_katalog_wirtualny.moc"
