/*
 * Checks how the balance and the remaining days are read from an account page by CzytajStanKonta,
 * and how WytnijLiczbe, the cutter beneath such reading, takes a number out of text. The page rows
 * join the balance marker `s` and the days marker `d` with odd text between them. The cutter's
 * rows also check what is left of the text, since a following cut goes on from there.
 */
#include "provider/StronaKonta.h"
#include "support/StronaRozmow.h"

#include <QTest>

class TestStronaKonta : public QObject {
    Q_OBJECT

private slots:
    void czytaj_data()
    {
        QTest::addColumn<QString>("strona");
        // The balance is in hundredths: "12.34" on the page is 1234 here.
        QTest::addColumn<int>("kasa");
        QTest::addColumn<int>("dni");
        const QString s = QStringLiteral("<span id=\"balanceid\">");
        const QString d = QStringLiteral("<div width=\"100%\"");
        QTest::newRow("whole page") << StronaRozmow({}, "12.34", "27") << 1234 << 27;
        // The 5 before the days marker is not reported: without a balance the days stay 0 too.
        QTest::newRow("no balance marker") << "<span id=\"balance\">12.34</span>5" + d << 0 << 0;
        QTest::newRow("marker case matters") << "<SPAN id=\"balanceid\">12.34</span>5" + d << 0 << 0;
        QTest::newRow("comma") << s + "12,50</span> 3 " + d << 1250 << 3;
        QTest::newRow("negative") << s + "-0.75</span>" << -75 << 0;
        // 0.29 times 100 in binary floating point is just under 29, so cutting off the fraction
        // would give 28.
        QTest::newRow("exact cents") << s + "0.29</span>" << 29 << 0;
        QTest::newRow("entities and tags before") << s + "&euro;&NbSp;<b class=\"x9\">7.05</b>" << 705 << 0;
        QTest::newRow("digits in a tag skipped")
            << s + "<font size=\"3\">5.00</font><td width=\"50\">9</td>" + d << 500 << 9;
        QTest::newRow("days wrapped, point skipped") << s + "1</span>Days: .<td><b>14</b></td>" + d << 100 << 14;
        // Days are cut without decimals, so the point ends the number: 3.5 gives 3.
        QTest::newRow("days stop at a point") << s + "1</span>3.5" + d << 100 << 3;
        QTest::newRow("days right before the marker") << s + "1 12" + d << 100 << 12;
        QTest::newRow("negative days") << s + "1</span>-3" + d << 100 << 0;
        QTest::newRow("no days number") << s + "1</span>none" + d << 100 << 0;
        QTest::newRow("no days marker") << s + "1</span> 30 <div>" << 100 << 0;
        // The days marker counts only after the balance, so the result is 7 and not 5.
        QTest::newRow("days marker before the balance") << d + ">5</div>" + s + "2</span>7" + d << 200 << 7;
        QTest::newRow("balance ends at another character") << s + "1.00 EUR 4" + d << 100 << 4;
        // A closing bracket with no opening one is passed over and the digits around it join:
        // 12>34 reads as 1234, or 123400 hundredths.
        QTest::newRow("stray closing bracket") << s + "12>34</span>" << 123400 << 0;
        // The minus alone is cut as the number, ended by the space; it does not convert, so both
        // values are 0.
        QTest::newRow("lone minus") << s + "- 5.00</span>2" + d << 0 << 0;
        // Comma and point both serve as the decimal sign, so this text has two and is refused
        // whole.
        QTest::newRow("two decimal points") << s + "1,234.56</span>2" + d << 0 << 0;
        QTest::newRow("no balance number") << s + "</span>" << 0 << 0;
        QTest::newRow("marker at the end") << "<html>" + s << 0 << 0;
        // Blank entities turn into spaces before the markers are looked for, so one can complete a
        // marker.
        QTest::newRow("marker made by an entity") << "<span&nbsp;id=\"balanceid\">3.00" << 300 << 0;
        QTest::newRow("days marker made by an entity") << s + "1 4<div&nbsp;width=\"100%\"" << 100 << 4;
        QTest::newRow("balance ends at an entity") << s + "1.50&nbsp;EUR&nbsp;3" + d << 150 << 3;
        QTest::newRow("largest balance") << s + "21474836.47" << 2147483647 << 0;
        // LL keeps the literal in 64 bits until the minus is applied; the cast gives the int that
        // the column needs.
        QTest::newRow("smallest balance") << s + "-21474836.48" << int(-2147483648LL) << 0;
        QTest::newRow("balance past 32 bits") << s + "21474836.48</span>5" + d << 0 << 0;
        QTest::newRow("huge balance") << s + QString(5000, u'9') + "</span>5" + d << 0 << 0;
        QTest::newRow("largest days") << s + "1 2147483647" + d << 100 << 2147483647;
        // A days number out of range costs only the days, while a balance out of range zeroes
        // both.
        QTest::newRow("days past 32 bits") << s + "1 2147483648" + d << 100 << 0;
        QTest::newRow("huge days") << s + "1 " + QString(5000, u'9') + d << 100 << 0;
    }

    void czytaj()
    {
        QFETCH(QString, strona);
        QFETCH(int, kasa);
        QFETCH(int, dni);
        TKontoSts sts;
        // Values no row expects, so a field left unwritten shows up even where 0 is right.
        sts.ileKasyLeft = 111;
        sts.ileDaysLeft = 222;
        CzytajStanKonta(&sts, strona);
        QCOMPARE(sts.ileKasyLeft, kasa);
        QCOMPARE(sts.ileDaysLeft, dni);
    }

    void wytnijLiczbe_data()
    {
        QTest::addColumn<QString>("tekst");
        // Counted from 1: start 1 is the first character.
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("dziesietne");
        QTest::addColumn<QString>("liczba");
        QTest::addColumn<QString>("reszta");
        QTest::newRow("stop character removed") << "ab 12.5 x" << 1 << true << "12.5"
                                                << "x";
        QTest::newRow("closing tag stays") << "<b>42</b>rest" << 1 << true << "42"
                                           << "</b>rest";
        QTest::newRow("no decimals") << "1,5" << 1 << false << "1"
                                     << "5";
        QTest::newRow("runs to the end") << "x7" << 1 << true << "7"
                                         << "";
        QTest::newRow("no number") << "abc def" << 1 << true << ""
                                   << "";
        QTest::newRow("last bracket stays") << "abc<" << 1 << true << ""
                                            << "<";
        // Digits inside a tag are no number, and a tag that never closes uses up the rest of the
        // text.
        QTest::newRow("unclosed tag") << "<b 12" << 1 << true << ""
                                      << "";
        QTest::newRow("empty") << "" << 1 << true << ""
                               << "";
        QTest::newRow("start past the end") << "12" << 5 << true << ""
                                            << "12";
        QTest::newRow("later start") << "12 34" << 3 << true << "34"
                                     << "";
        // A minus is taken at any place, so the cut text need not be a valid number; the
        // conversion after it decides.
        QTest::newRow("minus anywhere") << "5-3-" << 1 << false << "5-3-"
                                        << "";
    }

    void wytnijLiczbe()
    {
        QFETCH(QString, tekst);
        QFETCH(int, start);
        QFETCH(bool, dziesietne);
        QFETCH(QString, liczba);
        QFETCH(QString, reszta);
        // The cut moves this view forward over `tekst`, so the remainder is compared only after
        // the call.
        QStringView t = tekst;
        QCOMPARE(WytnijLiczbe(t, start, dziesietne), liczba);
        QCOMPARE(t.toString(), reszta);
    }
};

QTEST_GUILESS_MAIN(TestStronaKonta)
#include "tst_StronaKonta.moc"
