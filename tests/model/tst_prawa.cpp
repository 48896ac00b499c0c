#include "model/Dziennik.h"
#include "model/ini/Blad.h"
#include "model/ini/Pliki.h"
#include "model/ini/PrawaPlikow.h"

#include "support/Dziecko.h"
#include "support/Katalog.h"
#include "support/OdmowaPraw.h"

#include <QDir>
#include <QtTest>

#include <cerrno>

namespace {

// What a child met: its reports and its errors, a line each.
QByteArray Linie(const QStringList &zgloszenia, const QStringList &bledy)
{
    QStringList linie;
    for (const QString &z : zgloszenia)
        linie << QStringLiteral("zgłoszenie: ") + z;
    for (const QString &b : bledy)
        linie << QStringLiteral("błąd: ") + b;
    return linie.join(u'\n').toUtf8();
}

} // namespace

// A data directory on a file system without Unix permissions (vfat, exFAT), with the
// refusal injected: rights are what keeps the passwords private, yet no save may fail
// for them there.
class TestPrawa : public QObject {
    Q_OBJECT

private slots:
    void bezPrawUniksa_data()
    {
        QTest::addColumn<int>("blad");
        QTest::newRow("EPERM (vfat)") << EPERM;
        QTest::newRow("ENOTSUP") << ENOTSUP;
    }

    // Every save, a new directory and the log go on; the refusal is told once in the
    // run, also when it came before anyone listened.
    void bezPrawUniksa()
    {
        QFETCH(int, blad);
        TKatalogTestu k;
        const TDziecko d = WDziecku([&] {
            QStringList zgloszenia, bledy;
            gOdmowaPraw = blad;
            if (!UtworzKatalog(k.Sciezka("Billingi")))
                bledy << QStringLiteral("katalog");
            UstawZgloszenieBrakuPraw([&](const QString &t) { zgloszenia << t; });
            try {
                ZapiszPlik(k.Sciezka("Konta.kes"), "pierwszy");
                ZapiszPlik(k.Sciezka("Konta.kes"), "drugi");
                ZapiszPlik(k.Sciezka("Billingi/Dom.txt"), "billing");
                DopiszDoDziennika(QStringLiteral("wpis"));
            } catch (const EBlad &e) {
                bledy << e.Tekst();
            }
            return Linie(zgloszenia, bledy);
        });
        QVERIFY(WIFEXITED(d.status));
        const QStringList linie = QString::fromUtf8(d.wyjscie).split(u'\n');
        QCOMPARE(linie.size(), 1);
        QVERIFY2(linie[0].startsWith(QStringLiteral("zgłoszenie: ")), qPrintable(linie[0]));
        QVERIFY2(linie[0].contains(k.Sciezka("Billingi")), qPrintable(linie[0]));
        QVERIFY2(linie[0].contains(qt_error_string(blad)), qPrintable(linie[0]));
        QCOMPARE(k.Czytaj("Konta.kes"), QByteArray("drugi"));
        QCOMPARE(k.Czytaj("Billingi/Dom.txt"), QByteArray("billing"));
        QVERIFY(k.Czytaj("kestrova.log").endsWith(" wpis\n"));
    }

    // Any other failure to set the rights still stops the save: the file stays as it was.
    void innyBladPrawPrzerywaZapis()
    {
        TKatalogTestu k;
        k.Zapisz("Konta.kes", "poprzedni");
        const TDziecko d = WDziecku([&] {
            QStringList zgloszenia, bledy;
            UstawZgloszenieBrakuPraw([&](const QString &t) { zgloszenia << t; });
            gOdmowaPraw = EIO;
            try {
                ZapiszPlik(k.Sciezka("Konta.kes"), "nowy");
            } catch (const EBlad &e) {
                bledy << e.Tekst();
            }
            return Linie(zgloszenia, bledy);
        });
        QVERIFY(WIFEXITED(d.status));
        const QString wynik = QString::fromUtf8(d.wyjscie);
        QVERIFY2(wynik.startsWith(QStringLiteral("błąd: ")) && !wynik.contains(u'\n'), qPrintable(wynik));
        QVERIFY2(wynik.contains(qt_error_string(EIO)), qPrintable(wynik));
        QCOMPARE(k.Czytaj("Konta.kes"), QByteArray("poprzedni"));
        QCOMPARE(QDir(k.Sciezka(".")).entryList(QDir::Files), QStringList{"Konta.kes"});
    }
};

QTEST_GUILESS_MAIN(TestPrawa)
#include "tst_prawa.moc"
