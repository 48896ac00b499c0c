/*
 * Checks the conversion between text and code page 1250 in both directions, and the search for the
 * first character the page lacks. Whole-range loops prove that bytes and characters pair off one
 * to one, the system codec confirms the table, and the data rows cover Polish letters, embedded
 * zeros and surrogates.
 */
#include "model/ini/Cp1250.h"

#include <QStringDecoder>
#include <QtTest>

class TestCp1250 : public QObject {
    Q_OBJECT

    static QByteArray WszystkieBajty()
    {
        QByteArray b;
        for (int i = 0; i < 256; ++i)
            b.append(char(i));
        return b;
    }

private Q_SLOTS:
    void kazdyBajtWracaBezStraty()
    {
        const QByteArray bajty = WszystkieBajty();
        const QString tekst = DekodujCp1250(bajty);
        // One character for each byte, also for the bytes the code page leaves undefined; losing
        // one would shift the rest.
        QCOMPARE(tekst.size(), 256);
        QCOMPARE(KodujCp1250(tekst), bajty);
    }

    // The system's own code page tables are an independent reference.
    void zgodneZTablicaSystemu()
    {
        QStringDecoder systemowy("windows-1250");
        if (!systemowy.isValid())
            QSKIP("no windows-1250 codec in this Qt build");
        const QByteArray bajty = WszystkieBajty();
        const QString wzor = systemowy.decode(bajty);
        const QString nasz = DekodujCp1250(bajty);
        for (int i = 0; i < 256; ++i)
            QVERIFY2(nasz.at(i) == wzor.at(i), qPrintable(QStringLiteral("byte %1").arg(i, 2, 16)));
    }

    // Exactly the 256 characters of the table encode to a byte, each back to itself.
    void kazdyZnakAlboBajtAlboPytajnik()
    {
        int zakodowane = 0;
        for (char32_t u = 0; u <= 0xFFFF; ++u) {
            if (QChar::isSurrogate(u))
                continue;
            const QString znak{QChar(char16_t(u))};
            const QByteArray b = KodujCp1250(znak);
            QCOMPARE(b.size(), 1);
            // A question mark is the substitute for what cannot be encoded, so it counts as a real
            // encoding just for the question mark itself.
            if (b == "?" && u != u'?')
                continue;
            QCOMPARE(DekodujCp1250(b), znak);
            ++zakodowane;
        }
        // Each accepted character decodes back to itself, so no two share a byte; 256 of them
        // therefore fill the whole table.
        QCOMPARE(zakodowane, 256);
    }

    void znaki_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QByteArray>("bajty");
        QTest::newRow("małe polskie") << QString("ąćęłńóśźż") << QByteArray("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF");
        QTest::newRow("wielkie polskie") << QString("ĄĆĘŁŃÓŚŹŻ") << QByteArray("\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
        QTest::newRow("euro") << QString("1,00 €") << QByteArray("1,00 \x80");
        // The explicit lengths keep the zero byte and the b after it, which a plain literal
        // conversion would cut off.
        QTest::newRow("ASCII i zero") << QString::fromLatin1("a\0b", 3) << QByteArray("a\0b", 3);
        QTest::newRow("pusty") << QString() << QByteArray();
    }
    void znaki()
    {
        QFETCH(QString, tekst);
        QFETCH(QByteArray, bajty);
        QCOMPARE(KodujCp1250(tekst), bajty);
        QCOMPARE(DekodujCp1250(bajty), tekst);
        QCOMPARE(ZnakSpozaCp1250(tekst), -1);
    }

    void nieznaneZnakiToPytajnik_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<int>("pierwszy");
        // The literal is split because a hex escape would take the following e as another digit.
        // The sharp s has a byte of its own, so the first foreign character is the last one, at
        // position 7.
        QTest::newRow("litera spoza strony") << QString("Straße ñ")
                                             << QByteArray("Stra\xDF"
                                                           "e ?")
                                             << 7;
        QTest::newRow("ideogram") << QString("日本") << QByteArray("??") << 0;
        // The pair takes two QChars but yields one question mark; the reported position is that of
        // its first half.
        QTest::newRow("para zastępcza to jeden znak") << QString("a😀b") << QByteArray("a?b") << 1;
        // A lone half must not swallow the x after it, and in the next row there is no following
        // character to look at.
        QTest::newRow("samotna zastępcza") << QString(QChar(0xD800)) + u'x' << QByteArray("?x") << 0;
        QTest::newRow("zastępcza na końcu") << u'x' + QString(QChar(0xDBFF)) << QByteArray("x?") << 1;
    }
    void nieznaneZnakiToPytajnik()
    {
        QFETCH(QString, tekst);
        QFETCH(QByteArray, bajty);
        QFETCH(int, pierwszy);
        QCOMPARE(KodujCp1250(tekst), bajty);
        QCOMPARE(ZnakSpozaCp1250(tekst), pierwszy);
    }
};

QTEST_GUILESS_MAIN(TestCp1250)
#include "tst_cp1250.moc"
