/*
 * Checks that the observation settings survive the trip through the INI layer: defaults for an
 * empty file, exact bytes on saving, and tolerant reading of odd values. Each test builds the INI
 * from bytes in memory, so no file on disk is involved.
 */
#include "model/KonfIni.h"
#include "model/Obserwacja.h"
#include "model/ini/Ini.h"

#include <QtTest>

class TestObserwacja : public QObject {
    Q_OBJECT

private slots:
    void domyslneBezPliku()
    {
        // Every value set here differs from its default, so the comparison shows that reading
        // replaces old contents even when the file has no keys.
        TObserwacja obs{45, false, false, true};
        CzytajObserwacje(TIniPlik::ZBajtow({}), obs);
        QCOMPARE(obs, TObserwacja{});
        // Spelled out because comparing with TObserwacja{} would not notice a changed default.
        QCOMPARE(obs.CoIleMinut, 0);
        QVERIFY(obs.Powiadomienia);
        QVERIFY(obs.Zasobnik);
        QVERIFY(!obs.ZamykanieDoZasobnika);
        QVERIFY(!obs.Autostart);
    }

    // Its own section after the described ones, which keep their bytes.
    void zapisObokKonf()
    {
        TIniPlik ini = TIniPlik::ZBajtow({});
        ZapiszUstawienia(ini, KonfDomyslna, 0);
        const QByteArray bezObserwacji = ini.DoBajtow();
        const TObserwacja zapisana{30, false, true, true, true, true};
        ZapiszObserwacje(ini, zapisana);
        const QByteArray calosc = ini.DoBajtow();
        QVERIFY(calosc.startsWith(bezObserwacji));
        QCOMPARE(calosc.mid(bezObserwacji.size()),
                 QByteArray("[Obserwacja]\r\nCoIleMinut=30\r\nPowiadomienia=0\r\nZasobnik=1\r\n"
                            "ZamykanieDoZasobnika=1\r\nHistoria=1\r\nAutostart=1\r\n"));
        TObserwacja obs;
        CzytajObserwacje(TIniPlik::ZBajtow(calosc), obs);
        QCOMPARE(obs, zapisana);
    }

    void wartosciZPliku_data()
    {
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<int>("minuty");
        QTest::addColumn<bool>("powiadomienia");
        QTest::newRow("not numbers fall back") << QByteArray("CoIleMinut=pol\r\nPowiadomienia=tak\r\n") << 0 << true;
        // Negative minutes come back as they stand; reading does not clamp them.
        QTest::newRow("any non-zero is on") << QByteArray("CoIleMinut=-5\r\nPowiadomienia=2\r\n") << -5 << true;
        // The keys are in lower case here and must still be found.
        QTest::newRow("zero is off") << QByteArray("coileminut=90\r\npowiadomienia=0\r\n") << 90 << false;
    }

    void wartosciZPliku()
    {
        QFETCH(QByteArray, tresc);
        QFETCH(int, minuty);
        QFETCH(bool, powiadomienia);
        TObserwacja obs;
        CzytajObserwacje(TIniPlik::ZBajtow("[Obserwacja]\r\n" + tresc), obs);
        QCOMPARE(obs.CoIleMinut, minuty);
        QCOMPARE(obs.Powiadomienia, powiadomienia);
    }
};

QTEST_GUILESS_MAIN(TestObserwacja)
#include "tst_obserwacja.moc"
