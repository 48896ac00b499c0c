#include "support/Katalog.h"

#include "model/Wartosci.h"
#include "model/ini/Blad.h"

class TestWartosci : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void brakWartosciDajeDomyslne()
    {
        QCOMPARE(WartoscTekst(QString()), QString());
        QCOMPARE(WartoscInt(QString()), 0);
        QCOMPARE(WartoscReal(QString()), 0.0);
        QCOMPARE(WartoscBool(QString()), false);
        QCOMPARE(WartoscInt(""), 0);
    }

    void tekstBezZmian() { QCOMPARE(WartoscTekst("  Zażółć €  "), QString("  Zażółć €  ")); }

    void wartoscInt_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("wynik");
        QTest::newRow("dodatnia") << "1234" << 1234;
        QTest::newRow("ujemna") << "-60" << -60;
        QTest::newRow("maksimum") << "2147483647" << INT32_MAX;
        QTest::newRow("minimum") << "-2147483648" << INT32_MIN;
    }
    void wartoscInt()
    {
        QFETCH(QString, tekst);
        QFETCH(int, wynik);
        QCOMPARE(WartoscInt(tekst), wynik);
    }

    void wartoscReal_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<double>("wynik");
        QTest::newRow("przecinek") << "46086,5" << 46086.5;
        QTest::newRow("kropka") << "46086.5" << 46086.5;
        QTest::newRow("całkowita") << "3" << 3.0;
        QTest::newRow("ujemna") << "-1,25" << -1.25;
        QTest::newRow("wykładnik") << "1,5E20" << 1.5e20;
    }
    void wartoscReal()
    {
        QFETCH(QString, tekst);
        QFETCH(double, wynik);
        // Both separators read under either locale.
        for (const QLocale &lok : {Polski(), Angielski()}) {
            QLocale::setDefault(lok);
            QCOMPARE(WartoscReal(tekst), wynik);
        }
        QLocale::setDefault(QLocale::c());
    }

    void wartoscBool_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("wynik");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("False") << "False" << false;
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("tRuE") << "tRuE" << true;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("-1") << "-1" << true;
        QTest::newRow("2") << "2" << true;
        QTest::newRow("0,0") << "0,0" << false;
        QTest::newRow("0.5") << "0.5" << true;
    }
    void wartoscBool()
    {
        QFETCH(QString, tekst);
        QFETCH(bool, wynik);
        QCOMPARE(WartoscBool(tekst), wynik);
    }

    void bledyKonwersji_data()
    {
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<QString>("tekst");
        enum { Int, Real, Bool };
        QTest::newRow("int: słowo") << int(Int) << "abc";
        QTest::newRow("int: ponad 32 bity") << int(Int) << "2147483648";
        QTest::newRow("int: poniżej 32 bitów") << int(Int) << "-2147483649";
        QTest::newRow("int: ułamek") << int(Int) << "1,5";
        QTest::newRow("int: same odstępy") << int(Int) << " ";
        QTest::newRow("real: słowo") << int(Real) << "x1";
        QTest::newRow("real: grupowanie") << int(Real) << "1 000,5";
        QTest::newRow("real: poza zakresem") << int(Real) << "1e999";
        QTest::newRow("bool: yes") << int(Bool) << "yes";
        QTest::newRow("bool: Tak") << int(Bool) << "Tak";
    }
    void bledyKonwersji()
    {
        QFETCH(int, rodzaj);
        QFETCH(QString, tekst);
        try {
            if (rodzaj == 0)
                WartoscInt(tekst);
            else if (rodzaj == 1)
                WartoscReal(tekst);
            else
                WartoscBool(tekst);
            QFAIL("no error raised");
        } catch (const EBlad &e) {
            QVERIFY2(e.Tekst().contains(u'\'' + tekst + u'\''), qPrintable(e.Tekst()));
        }
    }

    // A value read from its UTF-8 bytes is the value of its text, and so is the fault of
    // one that does not convert.
    void zBajtowJakZTekstu_data()
    {
        QTest::addColumn<QString>("tekst");
        for (const char *t : {"", "0", "-0", "46086,5882986111", "1.5E-7", "+12", " 7\t", "\n-3 ", "2147483647",
                              "2147483648", "-2147483648", "1,5", "1e999", "abc", " ", "0x10"})
            QTest::newRow(t) << QString::fromLatin1(t);
        QTest::newRow("no-break space around") << u"\u00a042\u00a0"_qs;
        QTest::newRow("em space before") << u"\u20034,5"_qs;
        QTest::newRow("arabic digits") << u"\u0661\u0662"_qs;
        QTest::newRow("polish letter") << u"5ł"_qs;
    }
    void zBajtowJakZTekstu()
    {
        QFETCH(QString, tekst);
        const QByteArray utf8 = tekst.toUtf8();
        const auto wynik = [](auto &&f) -> QString {
            try {
                return QString::number(f(), 'g', 17);
            } catch (const EBlad &e) {
                return e.Tekst();
            }
        };
        QCOMPARE(wynik([&] { return WartoscIntZBajtow(utf8); }), wynik([&] { return WartoscInt(tekst); }));
        QCOMPARE(wynik([&] { return WartoscRealZBajtow(utf8); }), wynik([&] { return WartoscReal(tekst); }));
    }

    void tekstBool()
    {
        QCOMPARE(TekstBool(true), QString("True"));
        QCOMPARE(TekstBool(false), QString("False"));
        QCOMPARE(WartoscBool(TekstBool(true)), true);
        QCOMPARE(WartoscBool(TekstBool(false)), false);
    }
};

QTEST_GUILESS_MAIN(TestWartosci)
#include "tst_wartosci.moc"
