/*
 * Checks how a number of seconds and a reading date become display text: rounding to minutes,
 * hours:minutes:seconds, padding, the combined call time, day names and dates. Most checks are
 * tables: a slot ending in _data declares typed columns and fills in rows, and Qt Test runs the
 * slot of the same name once for each row, which takes the values with QFETCH. Column names and
 * types must therefore agree in both slots.
 */
#include "support/Katalog.h"

#include "analysis/CzasTekst.h"
#include "model/DataCzas.h"

#include <limits>

namespace {

// Sets only the two settings that the tables vary; the rest stay as TKonf constructs them. Format
// 0 gives hours:minutes:seconds, 1 the minutes, 2 both, and 3 is used as a value with no layout.
TKonf Konf(int format, bool minutowe)
{
    TKonf k;
    k.FormatCzasu = std::uint8_t(format);
    k.NaliczanieMin = minutowe;
    return k;
}

} // namespace

class TestCzasTekst : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test, and sets the locale for the whole process. The minute
    // texts below keep their dot, as in 2.05, under this locale too.
    void initTestCase() { QLocale::setDefault(Polski()); }

    void zaokraglenie_data()
    {
        QTest::addColumn<int>("sek");
        QTest::addColumn<bool>("minutowe");
        QTest::addColumn<qint64>("wynik");
        QTest::newRow("0") << 0 << true << qint64(0);
        QTest::newRow("1") << 1 << true << qint64(60);
        QTest::newRow("61") << 61 << true << qint64(120);
        QTest::newRow("120") << 120 << true << qint64(120);
        QTest::newRow("61 sekundowo") << 61 << false << qint64(61);
        // Adding 59 and dividing with truncation gives (-61 + 59) / 60 = 0, so a negative time
        // moves up, not down to -120.
        QTest::newRow("ujemne jak w dzieleniu z obcięciem") << -61 << true << qint64(0);
        // The maximum int rounds up to 35791395 minutes, that is 2147483700 s, which no longer
        // fits in 32 bits. Both the addition and the result need 64 bits.
        QTest::newRow("maksimum bez przepełnienia") << std::numeric_limits<int>::max() << true << qint64(2147483700);
    }
    void zaokraglenie()
    {
        QFETCH(int, sek);
        QFETCH(bool, minutowe);
        QFETCH(qint64, wynik);
        QCOMPARE(ZaokraglijDoMinuty(sek, Konf(2, minutowe)), wynik);
    }

    void tekstHMS_data()
    {
        QTest::addColumn<qint64>("sek");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("0") << qint64(0) << "00:00:00";
        QTest::newRow("125") << qint64(125) << "00:02:05";
        QTest::newRow("godzina") << qint64(3600) << "01:00:00";
        // Hours do not wrap at 24: 90061 = 25 * 3600 + 61.
        QTest::newRow("doba i po jednym") << qint64(90061) << "25:01:01";
        // The first whole second whose count in milliseconds passes 2^32; arithmetic in 32-bit
        // milliseconds would wrap here.
        QTest::newRow("ponad 49,7 dnia") << qint64(4294968) << "1193:02:48";
        QTest::newRow("maksimum 32 bitów") << qint64(std::numeric_limits<std::int32_t>::max()) << "596523:14:07";
        QTest::newRow("ujemne") << qint64(-125) << "-00:02:05";
        // This value has no positive counterpart in qint64, so plain negation cannot be used to
        // split off the sign.
        QTest::newRow("minimum 64 bitów") << std::numeric_limits<qint64>::min() << "-2562047788015215:30:08";
    }
    void tekstHMS()
    {
        QFETCH(qint64, sek);
        QFETCH(QString, tekst);
        QCOMPARE(TekstHMS(sek), tekst);
    }

    void dopelnij_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QChar>("znak");
        QTest::addColumn<int>("dlugosc");
        QTest::addColumn<bool>("zLewej");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("z lewej") << "7" << QChar(u' ') << 3 << true << "  7";
        QTest::newRow("z prawej") << "pn" << QChar(u' ') << 5 << false << "pn   ";
        QTest::newRow("zerami") << "5" << QChar(u'0') << 2 << true << "05";
        // The length is a minimum: a longer text comes back whole, and a negative length adds
        // nothing.
        QTest::newRow("nie tnie") << "1000" << QChar(u' ') << 3 << true << "1000";
        QTest::newRow("znak 0 nic nie robi") << "7" << QChar(0) << 3 << true << "7";
        QTest::newRow("pusty") << "" << QChar(u' ') << 5 << false << "     ";
        QTest::newRow("długość ujemna") << "ab" << QChar(u' ') << -1 << false << "ab";
    }
    void dopelnij()
    {
        QFETCH(QString, tekst);
        QFETCH(QChar, znak);
        QFETCH(int, dlugosc);
        QFETCH(bool, zLewej);
        QFETCH(QString, wynik);
        QCOMPARE(Dopelnij(tekst, znak, dlugosc, zLewej), wynik);
    }

    void tekstCzasu_data()
    {
        QTest::addColumn<int>("sek");
        QTest::addColumn<bool>("dopelnij");
        QTest::addColumn<bool>("zaokraglij");
        QTest::addColumn<int>("mnoznik");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("minutowe");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("125 dopełnione, zaokrąglone") << 125 << true << true << 1 << 2 << true << "00:02:05 (  3 min)";
        QTest::newRow("125 zaokrąglone") << 125 << false << true << 1 << 2 << true << "00:02:05 (3 min)";
        // 2.05 stands for 2 minutes and 5 seconds; it is not a decimal fraction.
        QTest::newRow("125 sekundowo") << 125 << false << false << 1 << 2 << false << "00:02:05 (2.05 min)";
        QTest::newRow("125 sekundowo, zaokrąglanie nic nie zmienia")
            << 125 << false << true << 1 << 2 << false << "00:02:05 (2.05 min)";
        // Rounding comes before the multiplier: 125 s make 3 minutes, and 3 * 2 = 6, while
        // rounding 250 s would give 5. The hours:minutes:seconds part ignores the multiplier.
        QTest::newRow("125 razy 2") << 125 << false << true << 2 << 2 << true << "00:02:05 (6 min)";
        QTest::newRow("125 razy 0") << 125 << true << true << 0 << 2 << true << "00:02:05 (  0 min)";
        QTest::newRow("59 zaokrąglone") << 59 << false << true << 1 << 1 << true << "1 min";
        QTest::newRow("60 zaokrąglone") << 60 << false << true << 1 << 1 << true << "1 min";
        QTest::newRow("59 bez zaokrąglenia") << 59 << false << false << 1 << 1 << true << "0 min";
        QTest::newRow("65 sekundowo") << 65 << false << false << 1 << 1 << false << "1.05 min";
        QTest::newRow("5 sekundowo") << 5 << false << false << 1 << 1 << false << "0.05 min";
        // Padding to three places covers only the part before the dot, sign included, so -1.05
        // becomes " -1.05" further down.
        QTest::newRow("5 sekundowo dopełnione") << 5 << true << false << 1 << 1 << false << "  0.05 min";
        QTest::newRow("1000 minut nie jest cięte") << 60000 << true << true << 1 << 1 << true << "1000 min";
        QTest::newRow("format 0 pomija resztę") << 125 << true << true << 7 << 0 << true << "00:02:05";
        QTest::newRow("nieznany format") << 125 << true << true << 1 << 3 << true << "";
        QTest::newRow("ujemne minutowo") << -125 << false << false << 1 << 2 << true << "-00:02:05 (-2 min)";
        QTest::newRow("ujemne sekundowo") << -65 << false << false << 1 << 1 << false << "-1.05 min";
        QTest::newRow("ujemne sekundowo dopełnione")
            << -65 << true << false << 1 << 2 << false << "-00:01:05 ( -1.05 min)";
        // The whole minutes are 0 here and carry no sign, so the minus has to be written
        // separately. Counted in full minutes, the same time shows a plain 0.
        QTest::newRow("ujemne poniżej minuty") << -5 << false << false << 1 << 1 << false << "-0.05 min";
        QTest::newRow("ujemne poniżej minuty, minutowo") << -5 << true << false << 1 << 1 << true << "  0 min";
        // 35791395 minutes * 127 = 4545507165, more than even an unsigned 32-bit number holds.
        QTest::newRow("maksimum razy mnożnik bez przepełnienia")
            << std::numeric_limits<int>::max() << false << true << 127 << 1 << true << "4545507165 min";
    }
    void tekstCzasu()
    {
        QFETCH(int, sek);
        QFETCH(bool, dopelnij);
        QFETCH(bool, zaokraglij);
        QFETCH(int, mnoznik);
        QFETCH(int, format);
        QFETCH(bool, minutowe);
        QFETCH(QString, tekst);
        QCOMPARE(TekstCzasu(sek, dopelnij, zaokraglij, mnoznik, Konf(format, minutowe)), tekst);
    }

    void nazwaDnia()
    {
        TKontoSts sts;
        sts.DataOdczytu = ZbudujDataCzas(2024, 3, 6, 23, 59, 59); // a Wednesday
        // Index 6 is the day of the reading, and 0 is the weekday that follows it in the cycle, so
        // a Wednesday reading starts the list at Thursday.
        const QStringList oczekiwane{"czw", "pt", "so", "nd", "pn", "wt", "śr"};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(NazwaDnia(sts, i), oczekiwane.at(i));
        QCOMPARE(NazwaDnia(sts, -1), QString());
        QCOMPARE(NazwaDnia(sts, 7), QString());
        // A zero date means no reading, so even a valid index has no name.
        sts.DataOdczytu = 0;
        QCOMPARE(NazwaDnia(sts, 0), QString());
    }

    void formatyDaty()
    {
        // Month, day, hour, minute and second are all single digits, so a format that drops a
        // leading zero fails.
        const TDateTime t = ZbudujDataCzas(2024, 3, 5, 4, 7, 9);
        QCOMPARE(FormatujDataCzas(FormatDataCzas.toString(), t), QString("2024.03.05 04:07:09"));
        QCOMPARE(FormatujDataCzas(FormatData.toString(), t), QString("2024.03.05"));
    }
};

QTEST_GUILESS_MAIN(TestCzasTekst)
#include "tst_czas_tekst.moc"
