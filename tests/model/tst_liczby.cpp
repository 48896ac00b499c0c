/*
 * Checks the conversions between numbers and text: doubles and amounts written out with a decimal
 * comma or dot, and text read back as 32-bit, 64-bit or real numbers. Most cases are table rows,
 * where a data slot fills the columns and the slot of the same name fetches them and compares.
 * Reading of reals is also held against a slower reference built on QLocale, which supplies the
 * expected value for hand-picked edge texts and for thousands of pseudo-random ones. An empty
 * optional stands for refused text throughout, so a refusal and a zero never look alike.
 */
#include "support/Katalog.h"

#include "model/ini/Liczby.h"

#include <QRandomGenerator>

#include <bit>
#include <cmath>
#include <limits>

using TOpcjaInt = std::optional<std::int32_t>;
using TOpcjaReal = std::optional<double>;
// The tables hold these optionals as columns, and QTest can store and fetch a column only when its
// type is known to the meta-type system.
Q_DECLARE_METATYPE(TOpcjaInt)
Q_DECLARE_METATYPE(TOpcjaReal)

namespace {

// The reading every number went through QLocale for: the reference of the quick one.
TOpcjaReal LiczbaRealQLocale(QStringView tekst)
{
    // Surrounding white space goes first, so index 0 below is the first character of the number
    // itself and a sign after leading spaces is still accepted.
    const QStringView t = tekst.trimmed();
    QString c;
    bool cyfra = false, punkt = false, wykl = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar z = t[i];
        // isDigit() is true for decimal digits of any script, so the bound of 128 keeps only 0 to
        // 9; an Arabic digit falls through to the refusal.
        if (z.isDigit() && z.unicode() < 128) {
            cyfra = true;
            c += z;
        } else if ((z == u',' || z == u'.') && !punkt && !wykl) {
            // Comma and dot both become the dot that the C locale reads. A second one, or one
            // inside the exponent, matches no branch, so "1,5.2" and "1e2,5" are refused.
            punkt = true;
            c += u'.';
        } else if ((z == u'e' || z == u'E') && cyfra && !wykl) {
            wykl = true;
            // The exponent needs a digit of its own. Clearing the flag makes "1e" end without one
            // and fail the final check, while "e5" is refused already at the letter because no
            // digit came before it.
            cyfra = false;
            c += u'e';
        } else if ((z == u'-' || z == u'+') && (i == 0 || c.endsWith(u'e'))) {
            // A sign is taken only at the start or straight after the exponent letter. Since c
            // spells that letter in lower case whatever the input had, the one endsWith() test
            // covers both "2e+3" and "2E+3"; in "1-2" c ends with "1" and the text is refused.
            c += z;
        } else {
            return std::nullopt;
        }
    }
    bool ok = false;
    const double v = QLocale::c().toDouble(c, &ok);
    // A number beyond the range of double, such as "1e400", must give no value rather than an
    // infinity.
    if (!cyfra || !ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Equal to the bit, so that -0 is not 0.
bool TeSame(TOpcjaReal a, TOpcjaReal b)
{
    // The first comparison settles the case where only one side has a value. After it, an empty a
    // means both are empty and equal, and a filled a means b may be dereferenced as well. Plain ==
    // would call -0.0 and 0.0 equal, though their sign bits differ.
    return a.has_value() == b.has_value()
           && (!a || std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b));
}

// The text both ways in: as UTF-16 and, where it is ASCII, as its bytes.
void JakQLocale(const QString &tekst)
{
    // A failed check returns from this helper only, not from the test that called it, so a caller
    // that loops has to look at QTest::currentTestFailed() itself.
    const TOpcjaReal wzor = LiczbaRealQLocale(tekst);
    QVERIFY2(TeSame(LiczbaReal(tekst), wzor), qPrintable(tekst));
    bool ascii = true;
    for (const QChar z : tekst)
        ascii = ascii && z.unicode() < 128;
    if (ascii) {
        // QLatin1String only points at the bytes, so the array needs a name that lives through
        // both checks below.
        const QByteArray bajty = tekst.toLatin1();
        QVERIFY2(TeSame(LiczbaReal(QLatin1String(bajty)), wzor), qPrintable(tekst));
        // The integer reading has no QLocale reference here; its two overloads are only required
        // to agree with each other.
        QCOMPARE(LiczbaInt64(QLatin1String(bajty)), LiczbaInt64(tekst));
    }
}

} // namespace

class TestLiczby : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows fix when the notation changes. With n digits, fixed notation holds while the
    // decimal exponent is at least -5 and below n: 0.00001 stays "0,00001" and 0.0000099 turns
    // into "9,9E-6", while 12345678 has exponent 7 and so takes the E form at 7 digits.
    void tekstOgolny_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("cyfry");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("zero") << 0.0 << 15 << "0";
        // The sign of a negative zero is dropped in the text, so it does not survive a write and a
        // read.
        QTest::newRow("ujemne zero") << -0.0 << 15 << "0";
        QTest::newRow("półtora") << 1.5 << 15 << "1,5";
        QTest::newRow("ujemne") << -1.5 << 15 << "-1,5";
        QTest::newRow("całkowita bez separatora") << 100.0 << 15 << "100";
        QTest::newRow("bez grupowania") << 1234567.25 << 15 << "1234567,25";
        QTest::newRow("data i czas") << 46086.58829861111 << 15 << "46086,5882986111";
        // The sum is 0.30000000000000004 as a double. Rounded to 15 significant digits only zeros
        // follow the 3, and trailing zeros are not written.
        QTest::newRow("błąd binarny znika") << 0.1 + 0.2 << 15 << "0,3";
        QTest::newRow("jedna trzecia") << 1.0 / 3 << 15 << "0,333333333333333";
        QTest::newRow("dwie trzecie zaokrąglone") << 2.0 / 3 << 15 << "0,666666666666667";
        QTest::newRow("15 cyfr całkowitych") << 123456789012345.0 << 15 << "123456789012345";
        QTest::newRow("16 cyfr całkowitych") << 1e15 << 15 << "1E15";
        // The notation has to be chosen after rounding. The value itself has exponent 14, which
        // would mean fixed notation, but rounding to 15 digits carries it to 1000000000000000 with
        // exponent 15.
        QTest::newRow("zaokrąglenie zmienia wykładnik") << 999999999999999.9 << 15 << "1E15";
        QTest::newRow("16 cyfr zaokrąglone") << 1234567890123456.0 << 15 << "1,23456789012346E15";
        QTest::newRow("duża") << 1.5e20 << 15 << "1,5E20";
        QTest::newRow("granica stałej notacji") << 0.00001 << 15 << "0,00001";
        QTest::newRow("mała stała") << 0.000012345 << 15 << "0,000012345";
        QTest::newRow("poniżej granicy") << 0.0000099 << 15 << "9,9E-6";
        QTest::newRow("bardzo mała") << 1e-7 << 15 << "1E-7";
        QTest::newRow("ujemna mała") << -2.5e-10 << 15 << "-2,5E-10";
        QTest::newRow("podnormalna") << std::numeric_limits<double>::denorm_min() << 15 << "4,94065645841247E-324";
        QTest::newRow("7 cyfr") << 1.0 / 3 << 7 << "0,3333333";
        QTest::newRow("7 cyfr zaokrąglone") << 1234567.8 << 7 << "1234568";
        QTest::newRow("8 cyfr całkowitych przy 7") << 12345678.0 << 7 << "1,234568E7";
        // The largest double is about 1.7976931348623157E308. Rounding to 15 digits would give
        // 1,79769313486232E308, which is above the range and could not be read back, so the last
        // digit is cut instead. With one digit the same rule gives 1E308 and not 2E308.
        QTest::newRow("największa, ucięta zamiast zaokrąglonej ponad zakres")
            << std::numeric_limits<double>::max() << 15 << "1,79769313486231E308";
        QTest::newRow("największa ujemna, 1 cyfra") << -std::numeric_limits<double>::max() << 1 << "-1E308";
        QTest::newRow("NaN") << std::nan("") << 15 << "NAN";
        QTest::newRow("nieskończoność") << -HUGE_VAL << 15 << "-INF";
    }
    void tekstOgolny()
    {
        QFETCH(double, v);
        QFETCH(int, cyfry);
        QFETCH(QString, tekst);
        QCOMPARE(TekstOgolny(v, cyfry, u','), tekst);
    }

    void tekstRealWedlugLokalu()
    {
        QCOMPARE(TekstReal(1.5, Polski()), QString("1,5"));
        QCOMPARE(TekstReal(1.5, Angielski()), QString("1.5"));
        QCOMPARE(TekstReal(0, Polski()), QString("0"));
        // English normally groups thousands with a comma; only the decimal separator may come from
        // the locale, never the grouping.
        QCOMPARE(TekstReal(1234567.5, Angielski()), QString("1234567.5"));
        QCOMPARE(TekstReal(2.5e-7, Angielski()), QString("2.5E-7"));
        // The overload without a locale follows the application-wide default at the moment of the
        // call, so the default is switched between the two checks and set to the C locale at the
        // end for the tests that follow.
        QLocale::setDefault(Polski());
        QCOMPARE(TekstReal(46086.5), QString("46086,5"));
        QLocale::setDefault(Angielski());
        QCOMPARE(TekstReal(46086.5), QString("46086.5"));
        QLocale::setDefault(QLocale::c());
    }

    // The general text reads back to the same double at 15 digits.
    void tekstOgolnyWracaDoLiczby()
    {
        for (double v : {1.5, -0.001, 46086.58829861111, 1e-7, 1.5e20, 123456789.123456,
                         std::numeric_limits<double>::max(), -1.797693134862315e308}) {
            const auto z = LiczbaReal(TekstOgolny(v, 15, u','));
            // This has to come before the comparison, which dereferences the optional.
            QVERIFY(z);
            // The tolerance is relative because the values run from 1e-7 to the top of the range.
            // Rounding to 15 digits moves a value by at most 5e-15 of itself, and cutting the
            // largest double moves it by about 3e-15, so 1e-14 leaves room for both.
            QVERIFY(std::fabs(*z - v) <= std::fabs(v) * 1e-14);
        }
    }

    // Amounts are whole hundredths, so 100 is written "1,00"; two decimals are always shown and
    // thousands are not grouped.
    void tekstKwoty_data()
    {
        QTest::addColumn<qint64>("grosze");
        QTest::addColumn<QString>("pl");
        QTest::addColumn<QString>("en");
        QTest::newRow("zero") << qint64(0) << "0,00"
                              << "0.00";
        QTest::newRow("euro") << qint64(100) << "1,00"
                              << "1.00";
        QTest::newRow("grosze") << qint64(5) << "0,05"
                                << "0.05";
        // Integer division of -5 by 100 gives 0, which has no sign, so the minus must be taken
        // from the amount and not from its whole part.
        QTest::newRow("ujemne grosze") << qint64(-5) << "-0,05"
                                       << "-0.05";
        QTest::newRow("ujemna kwota") << qint64(-1234) << "-12,34"
                                      << "-12.34";
        QTest::newRow("bez grupowania") << qint64(123456789) << "1234567,89"
                                        << "1234567.89";
        QTest::newRow("INT32_MIN") << qint64(INT32_MIN) << "-21474836,48"
                                   << "-21474836.48";
        QTest::newRow("INT32_MAX") << qint64(INT32_MAX) << "21474836,47"
                                   << "21474836.47";
        // The magnitude of this value does not fit in qint64, so simply negating it before
        // splitting off the hundredths would overflow.
        QTest::newRow("INT64_MIN") << std::numeric_limits<qint64>::min() << "-92233720368547758,08"
                                   << "-92233720368547758.08";
    }
    void tekstKwoty()
    {
        QFETCH(qint64, grosze);
        QFETCH(QString, pl);
        QFETCH(QString, en);
        QCOMPARE(TekstKwoty(grosze, Polski()), pl);
        QCOMPARE(TekstKwoty(grosze, Angielski()), en);
    }

    void liczbaInt32_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<TOpcjaInt>("wynik");
        QTest::newRow("zero") << "0" << TOpcjaInt(0);
        QTest::newRow("dodatnia") << "42" << TOpcjaInt(42);
        QTest::newRow("plus") << "+7" << TOpcjaInt(7);
        QTest::newRow("minus") << "-15" << TOpcjaInt(-15);
        QTest::newRow("zera wiodące") << "007" << TOpcjaInt(7);
        QTest::newRow("odstępy wokół") << " \t12 " << TOpcjaInt(12);
        QTest::newRow("maksimum") << "2147483647" << TOpcjaInt(INT32_MAX);
        QTest::newRow("minimum") << "-2147483648" << TOpcjaInt(INT32_MIN);
        // This fits in 64 bits but not in 32, and has to come back empty instead of wrapping to a
        // negative number. The row of twenty nines overflows 64 bits too.
        QTest::newRow("o jeden za dużo") << "2147483648" << TOpcjaInt();
        QTest::newRow("o jeden za mało") << "-2147483649" << TOpcjaInt();
        QTest::newRow("poza 64 bitami") << "99999999999999999999" << TOpcjaInt();
        QTest::newRow("pusty") << "" << TOpcjaInt();
        QTest::newRow("sam znak") << "-" << TOpcjaInt();
        QTest::newRow("dwa znaki") << "--1" << TOpcjaInt();
        QTest::newRow("odstęp w środku") << "1 2" << TOpcjaInt();
        QTest::newRow("ułamek") << "1,5" << TOpcjaInt();
        QTest::newRow("wykładnik") << "1e3" << TOpcjaInt();
        QTest::newRow("szesnastkowa") << "0x10" << TOpcjaInt();
        QTest::newRow("litery za liczbą") << "12abc" << TOpcjaInt();
        QTest::newRow("cyfry arabskie") << QString::fromUtf8("\u0661\u0662") << TOpcjaInt();
    }
    void liczbaInt32()
    {
        QFETCH(QString, tekst);
        QFETCH(TOpcjaInt, wynik);
        QCOMPARE(LiczbaInt32(tekst), wynik);
    }

    // The range is not symmetric: 9223372036854775808 is refused as a positive number, yet the
    // same digits after a minus are the valid minimum. Each bound is paired with its neighbour one
    // step outside.
    void liczbaInt64Granice()
    {
        QCOMPARE(LiczbaInt64(u"9223372036854775807"), std::optional<std::int64_t>(INT64_MAX));
        QCOMPARE(LiczbaInt64(u"-9223372036854775808"), std::optional<std::int64_t>(INT64_MIN));
        QCOMPARE(LiczbaInt64(u"9223372036854775808"), std::nullopt);
        QCOMPARE(LiczbaInt64(u"-9223372036854775809"), std::nullopt);
    }

    void liczbaReal_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<TOpcjaReal>("wynik");
        QTest::newRow("przecinek") << "1,5" << TOpcjaReal(1.5);
        QTest::newRow("kropka") << "1.5" << TOpcjaReal(1.5);
        QTest::newRow("całkowita") << "46086" << TOpcjaReal(46086);
        QTest::newRow("ujemna") << "-0,25" << TOpcjaReal(-0.25);
        QTest::newRow("plus") << "+2.5" << TOpcjaReal(2.5);
        QTest::newRow("bez części całkowitej") << ",5" << TOpcjaReal(0.5);
        QTest::newRow("wykładnik") << "1,5E-7" << TOpcjaReal(1.5e-7);
        QTest::newRow("wykładnik ze znakiem") << "2e+3" << TOpcjaReal(2000);
        QTest::newRow("odstępy wokół") << " 3,25 " << TOpcjaReal(3.25);
        QTest::newRow("pusty") << "" << TOpcjaReal();
        QTest::newRow("sam separator") << "," << TOpcjaReal();
        QTest::newRow("dwa separatory") << "1,5.2" << TOpcjaReal();
        QTest::newRow("grupowanie") << "1 000,5" << TOpcjaReal();
        // The dot is taken as the decimal separator, which makes the comma a second one. Refusing
        // the text avoids reading one thousand and a half as 1.
        QTest::newRow("grupowanie kropką") << "1.000,5" << TOpcjaReal();
        QTest::newRow("słowo") << "abc" << TOpcjaReal();
        QTest::newRow("pusty wykładnik") << "1e" << TOpcjaReal();
        QTest::newRow("sam wykładnik") << "e5" << TOpcjaReal();
        QTest::newRow("ułamek w wykładniku") << "1e2,5" << TOpcjaReal();
        QTest::newRow("znak w środku") << "1-2" << TOpcjaReal();
        QTest::newRow("poza zakresem") << "1e400" << TOpcjaReal();
        QTest::newRow("nieskończoność") << "inf" << TOpcjaReal();
        QTest::newRow("NaN") << "nan" << TOpcjaReal();
    }
    void liczbaReal()
    {
        QFETCH(QString, tekst);
        QFETCH(TOpcjaReal, wynik);
        QCOMPARE(LiczbaReal(tekst), wynik);
        // QCOMPARE treats -0 and 0 as equal; this repeats the row with a comparison to the bit and
        // also through the Latin-1 overload.
        JakQLocale(tekst);
    }

    // The quick reading gives exactly what QLocale gives, to the last bit, and refuses
    // what it refuses.
    void liczbaRealJakQLocale_data()
    {
        QTest::addColumn<QString>("tekst");
        // The rows give only the text, since the expected value comes from the reference. They
        // gather around the largest finite double, the smallest normal and subnormal ones, and
        // long digit strings; 9007199254740993 is 2^53 + 1, exactly halfway between two doubles,
        // so it shows how ties are rounded.
        for (const char *t : {"-0",
                              "0",
                              "0.000",
                              "-0e5",
                              "1e308",
                              "1e309",
                              "-1e309",
                              "1.7976931348623157e308",
                              "1.7976931348623159e308",
                              "2.2250738585072014e-308",
                              "2.2250738585072011e-308",
                              "4.9e-324",
                              "2e-324",
                              "1e-400",
                              "-1e-400",
                              ".5",
                              "5.",
                              "-.5",
                              "1,5",
                              "+1",
                              "+.5e+3",
                              "1.e5",
                              "1e+5",
                              "1e-05",
                              "00012",
                              "1e0005",
                              "46086.5882986111",
                              "-1.5E-10",
                              "0.1",
                              "0.30000000000000004",
                              "9007199254740993",
                              "123456789012345678901234",
                              "1234567890123456789012345",
                              "123456789012345678901234567890",
                              "0.000000000000000000000000000001",
                              " \t7.25\r\n ",
                              "\v1\f",
                              "1e",
                              "e5",
                              "-",
                              "."})
            QTest::newRow(t) << QString::fromLatin1(t);
        // These three are not ASCII, so they reach only the UTF-16 overload. QChar counts the
        // no-break space as white space and it is trimmed; the foreign digits must be refused.
        QTest::newRow("no-break space around") << u"\u00a02.5\u00a0"_qs;
        QTest::newRow("arabic digits") << u"\u0661.5"_qs;
        QTest::newRow("fullwidth digit") << u"\uff11"_qs;
    }
    void liczbaRealJakQLocale()
    {
        QFETCH(QString, tekst);
        JakQLocale(tekst);
    }

    void liczbaRealJakQLocaleLosowo()
    {
        // The fixed seed gives the same texts in every run, so a failure can be repeated.
        QRandomGenerator los(25);
        // Texts of the characters a number is made of, in any order, and the texts the
        // program writes for values of every size.
        static const char znaki[] = "0123456789012345678901234567890123456789.,eE+- ";
        for (int proba = 0; proba < 4000; ++proba) {
            QString t;
            // Lengths run from 1 to 27, and the -1 keeps the terminating zero of the array out of
            // the draw. Digits fill 40 of its 47 places, so a fair share of the texts are real
            // numbers and not just refusals.
            for (int i = los.bounded(1, 28); i > 0; --i)
                t += QLatin1Char(znaki[los.bounded(int(sizeof znaki) - 1)]);
            JakQLocale(t);
            // The exponents go past both ends of the range: below it the value becomes zero, above
            // it an infinity, whose text has to be refused.
            const double v = std::ldexp(los.generateDouble() - 0.5, los.bounded(-1080, 1030));
            JakQLocale(TekstOgolny(v, los.bounded(1, 21), los.bounded(2) ? u',' : u'.'));
            // Seventeen significant digits are enough to identify any finite double exactly.
            JakQLocale(QString::number(v, 'g', 17));
            // Without this the remaining rounds would go on after a failure, because the helper's
            // return does not end the loop.
            if (QTest::currentTestFailed())
                return;
        }
    }
};

QTEST_GUILESS_MAIN(TestLiczby)
#include "tst_liczby.moc"
