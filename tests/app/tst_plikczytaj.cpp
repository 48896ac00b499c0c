#include "PlikCzytaj.h"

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
        QTest::newRow("build or portable copy") << true << false << true;
        QTest::newRow("installed") << false << true << false;
        QTest::newRow("both: the copy beside wins") << true << true << true;
        QTest::newRow("neither") << false << false << true;
    }

    // An install laid out as cmake --install lays it out under a prefix.
    void wybor()
    {
        QFETCH(bool, obok);
        QFETCH(bool, zainstalowany);
        QFETCH(bool, wynikObok);
        QTemporaryDir prefiks;
        const QString bin = prefiks.filePath(KESTROVA_BINDIR);
        const QString przyProgramie = bin + QStringLiteral("/czytaj.html");
        const QString wDokumentacji = QDir::cleanPath(bin + QStringLiteral("/" KESTROVA_CZYTAJ_ZAINSTALOWANY));
        QVERIFY(wDokumentacji.startsWith(prefiks.path() + QStringLiteral("/share/doc/kestrova/")));
        QVERIFY(QDir().mkpath(bin) && QDir().mkpath(QFileInfo(wDokumentacji).path()));
        if (obok)
            QVERIFY(QFile(przyProgramie).open(QIODevice::WriteOnly));
        if (zainstalowany)
            QVERIFY(QFile(wDokumentacji).open(QIODevice::WriteOnly));
        QCOMPARE(PlikCzytaj(bin), wynikObok ? przyProgramie : wDokumentacji);
    }
};

QTEST_GUILESS_MAIN(TestPlikCzytaj)
#include "tst_plikczytaj.moc"
