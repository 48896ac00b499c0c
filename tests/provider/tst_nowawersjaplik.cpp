/*
 * Table-driven checks of three functions. LinieTekstu splits text into lines. OcenPlikWersji reads
 * the update file as a key line, a version line and an address line, and weighs the version
 * against the running one. AdresWww tells whether an address is a web address. Each _data method
 * fills rows that Qt Test feeds, one at a time, to the method of the same name without the suffix,
 * so column names and types must match the QFETCH lines.
 */
#include "provider/NowaWersjaPlik.h"

#include <QtTest>

// The update file as the server writes it, and the addresses handed to the browser.
class TstNowaWersjaPlik : public QObject {
    Q_OBJECT

private slots:
    void linie_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("linie");
        QTest::newRow("pusty") << "" << QStringList();
        QTest::newRow("bez końca") << "a" << QStringList{"a"};
        // CR LF counts as one line end, and the end after the last line opens no further line:
        // "a\r\nb\r\n" gives two lines, not three.
        QTest::newRow("CR LF na końcu") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("mieszane") << "a\rb\nc\r\n\r\nd" << QStringList{"a", "b", "c", "", "d"};
        QTest::newRow("LF CR to dwa końce") << "a\n\rb" << QStringList{"a", "", "b"};
        QTest::newRow("bez przycinania") << " a \t\r\n" << QStringList{" a \t"};
    }

    void linie()
    {
        QFETCH(QString, tekst);
        QFETCH(QStringList, linie);
        QCOMPARE(LinieTekstu(tekst), linie);
    }

    void ocena_data()
    {
        QTest::addColumn<QByteArray>("tresc");
        QTest::addColumn<QString>("biezaca");
        QTest::addColumn<int>("wynik");
        QTest::addColumn<QString>("adres");
        const QByteArray strona = "http://kestrova.example/";
        QTest::newRow("nowsza") << "kestrova\r\n1.4.0.13\r\n" + strona << "1.4.0.12" << int(wsNowsza)
                                << QString(strona);
        QTest::newRow("ta sama") << "kestrova\r\n1.4.0.12\r\n" + strona + "\r\n"
                                 << "1.4.0.12" << int(wsAktualna) << QString(strona);
        QTest::newRow("starsza") << "kestrova\n1.3.9.99\n" + strona << "1.4.0.12" << int(wsAktualna) << QString(strona);
        QTest::newRow("tekstowo 1.10 < 1.9")
            << "kestrova\r1.10.0.0\r" + strona << "1.9.0.0" << int(wsAktualna) << QString(strona);
        QTest::newRow("dłuższa jest większa")
            << QByteArray("kestrova\r\n1.4.0.12.1\r\nx") << "1.4.0.12" << int(wsNowsza) << "x";
        // The key matches in any letter case, and lines after the third are ignored.
        QTest::newRow("klucz wielkimi") << QByteArray("KESTROVA\r\n1.4.0.13\r\nx\r\ndalej\r\n") << "1.4.0.12"
                                        << int(wsNowsza) << "x";
        // The key is not trimmed, so one trailing space makes the file an error, and an error
        // leaves the address empty.
        QTest::newRow("klucz ze spacją") << QByteArray("KESTROVA \r\n1.4.0.13\r\nx") << "1.4.0.12" << int(wsBlad) << "";
        QTest::newRow("inny program") << QByteArray("kestrovax\r\n1.4.0.13\r\nx") << "1.4.0.12" << int(wsBlad) << "";
        // The closing CR LF adds no third line, so the address is missing and the file is rejected
        // although its version is newer.
        QTest::newRow("dwie linie") << QByteArray("kestrova\r\n1.4.0.13\r\n") << "1.4.0.12" << int(wsBlad) << "";
        QTest::newRow("pusty") << QByteArray() << "1.4.0.12" << int(wsBlad) << "";
        QTest::newRow("strona błędu") << QByteArray("<html>\r\n<body>404</body>\r\n</html>\r\n") << "1.4.0.12"
                                      << int(wsBlad) << "";
        // With no running version any non-empty second line sorts higher, even "0"; the next row
        // has an empty one, which equals the empty version and so is not newer.
        QTest::newRow("bez wersji programu") << QByteArray("kestrova\r\n0\r\nx") << "" << int(wsNowsza) << "x";
        QTest::newRow("bez wersji, pusta linia 2") << QByteArray("kestrova\r\n\r\nx") << "" << int(wsAktualna) << "x";
        QTest::newRow("linia 2 nieprzycięta")
            << QByteArray("kestrova\r\n 9.0.0.0\r\nx") << "1.4.0.12" << int(wsAktualna) << "x";
    }

    void ocena()
    {
        QFETCH(QByteArray, tresc);
        QFETCH(QString, biezaca);
        QFETCH(int, wynik);
        QFETCH(QString, adres);
        const TPlikWersji plik = OcenPlikWersji(tresc, biezaca);
        QCOMPARE(int(plik.Wynik), wynik);
        QCOMPARE(plik.Adres, adres);
    }

    void adresWww_data()
    {
        QTest::addColumn<QString>("adres");
        QTest::addColumn<bool>("www");
        QTest::newRow("http") << "http://a.pl/" << true;
        // The scheme is matched in any letter case, but it must stand at the very start and be
        // followed by both slashes, as the later rows show.
        QTest::newRow("HTTPS") << "HTTPS://a.pl/" << true;
        QTest::newRow("ścieżka") << "/usr/bin/xterm" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("bez ukośników") << "http:a.pl" << false;
        QTest::newRow("spacja przed") << " http://a.pl/" << false;
        QTest::newRow("pusty") << "" << false;
    }

    void adresWww()
    {
        QFETCH(QString, adres);
        QFETCH(bool, www);
        QCOMPARE(AdresWww(adres), www);
    }
};

QTEST_GUILESS_MAIN(TstNowaWersjaPlik)
#include "tst_nowawersjaplik.moc"
