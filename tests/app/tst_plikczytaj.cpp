#include "app/PlikCzytaj.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestPlikCzytaj : public QObject {
    Q_OBJECT

private slots:
    void wybor_data()
    {
        QTest::addColumn<bool>("obok");
        QTest::addColumn<bool>("zainstalowany");
        QTest::addColumn<bool>("wynikObok");
        QTest::addColumn<bool>("angielski");
        for (const bool angielski : {false, true}) {
            const char *jezyk = angielski ? "en" : "pl";
            QTest::addRow("%s: build or portable copy", jezyk) << true << false << true << angielski;
            QTest::addRow("%s: installed", jezyk) << false << true << false << angielski;
            QTest::addRow("%s: both, the copy beside wins", jezyk) << true << true << true << angielski;
            QTest::addRow("%s: neither", jezyk) << false << false << true << angielski;
        }
    }

    // An install laid out as cmake --install lays it out under a prefix.
    void wybor()
    {
        QFETCH(bool, obok);
        QFETCH(bool, zainstalowany);
        QFETCH(bool, wynikObok);
        QFETCH(bool, angielski);
        const QString nazwa = angielski ? QStringLiteral("/en/czytaj.html") : QStringLiteral("/czytaj.html");
        QTemporaryDir prefiks;
        const QString bin = prefiks.filePath(KESTROVA_BINDIR);
        const QString przyProgramie = bin + nazwa;
        // Not the documentation folder, which an installation may leave out.
        const QString wDanych = prefiks.path() + QStringLiteral("/share/kestrova") + nazwa;
        QCOMPARE(QDir::cleanPath(bin + QStringLiteral("/" KESTROVA_CZYTAJ_ZAINSTALOWANY)),
                 prefiks.path() + QStringLiteral("/share/kestrova/czytaj.html"));
        QVERIFY(QDir().mkpath(QFileInfo(przyProgramie).path()) && QDir().mkpath(QFileInfo(wDanych).path()));
        if (obok)
            QVERIFY(QFile(przyProgramie).open(QIODevice::WriteOnly));
        if (zainstalowany)
            QVERIFY(QFile(wDanych).open(QIODevice::WriteOnly));
        QCOMPARE(PlikCzytaj(bin, angielski ? TJezyk::Angielski : TJezyk::Polski), wynikObok ? przyProgramie : wDanych);
    }
};

QTEST_GUILESS_MAIN(TestPlikCzytaj)
#include "tst_plikczytaj.moc"
