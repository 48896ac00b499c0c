/*
 * Checks the conversions between a date and time kept as a double of days and QDateTime, and the
 * calendar, formatting and regional text functions built on that number, against fixed values.
 * Where a function has a twin ending in _data, the twin fills a table and the function runs once
 * for each row, fetching the columns by the same names and types. The text tests pass a locale or
 * set the default one, which init puts back to C before the next run. The summer time test does
 * its work only under one time zone and skips itself elsewhere.
 */
#include "support/Katalog.h"

#include "model/DataCzas.h"
#include "support/ZegarTestowy.h"

#include <climits>
#include <cmath>

#include <QTimeZone>

class TestDataCzas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A check that fails leaves the rest of its function undone, a default locale included.
    void init() { QLocale::setDefault(QLocale::c()); }

    // Day 0 is 30 December 1899 and the fraction is the part of the day gone by, so 1.5 is noon on
    // the 31st. 1 March 1900 is 61 because 2 days lead to 1 January, then 31 and 28 follow;
    // counting a 29 February in 1900 would give 62.
    void dniOdPoczatku_data()
    {
        QTest::addColumn<double>("dni");
        QTest::addColumn<QDateTime>("czas");
        QTest::newRow("początek") << 0.0 << QDateTime(QDate(1899, 12, 30), QTime(0, 0));
        QTest::newRow("południe 31 grudnia 1899") << 1.5 << QDateTime(QDate(1899, 12, 31), QTime(12, 0));
        QTest::newRow("rano w dniu początku") << 0.25 << QDateTime(QDate(1899, 12, 30), QTime(6, 0));
        QTest::newRow("1 marca 1900, bez 29 lutego") << 61.0 << QDateTime(QDate(1900, 3, 1), QTime(0, 0));
        QTest::newRow("rok 2000") << 36526.0 << QDateTime(QDate(2000, 1, 1), QTime(0, 0));
        // 14:07:09 is 50829 seconds, and 50829 / 86400 gives the fraction .58829861.
        QTest::newRow("z sekundami") << 46086.58829861111 << QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9));
        QTest::newRow("przestępny, sekunda przed północą")
            << 45351.99998842592 << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59));
        // Before the origin the day counts back but the fraction still counts forward.
        QTest::newRow("przed początkiem") << -1.25 << QDateTime(QDate(1899, 12, 29), QTime(6, 0));
    }
    void dniOdPoczatku()
    {
        QFETCH(double, dni);
        QFETCH(QDateTime, czas);
        QCOMPARE(DataCzasDoQt(dni), czas);
        // The decimals in the table are cut short, so the numbers are compared within 1e-9 of a
        // day, about 0.09 ms. The dates on the other two lines must match exactly.
        QVERIFY(std::fabs(DataCzasZQt(czas) - dni) < 1e-9);
        QCOMPARE(DataCzasDoQt(DataCzasZQt(czas)), czas);
    }

    void ulamekZaokraglonyDoNastepnegoDnia()
    {
        // A fraction this close to 1 rounds to a full day, and the day has to move with it: the
        // result is midnight of day 2, not 24:00 or 0:00 on day 1.
        QCOMPARE(DataCzasDoQt(2.0 - 1e-12), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
        // Below zero the day must move away from zero. -1.999999999999 becomes -2, which is 28
        // December; adding a full day's fraction to day -1, the 29th, would wrongly land on the
        // 30th.
        QCOMPARE(DataCzasDoQt(-2.0 + 1e-12), QDateTime(QDate(1899, 12, 28), QTime(0, 0)));
    }

    void zCzasuUtc()
    {
        // The same moment given in UTC must yield the same number, so the count is taken from
        // local wall-clock time. On a machine whose zone is UTC the two sides are equal anyway.
        const QDateTime lokalny(QDate(2026, 7, 1), QTime(10, 30));
        QCOMPARE(DataCzasZQt(lokalny.toUTC()), DataCzasZQt(lokalny));
    }

    // The weekday runs from 0 for Sunday to 6 for Saturday, and day 0 was a Saturday. So 46086
    // gives (46086 + 6) % 7 = 4, Thursday. The day is cut toward zero, as -1.25 gives -1, the
    // Friday before.
    void dzienKalendarzowy_data()
    {
        QTest::addColumn<double>("dt");
        QTest::addColumn<int>("dzien");
        QTest::addColumn<int>("tygodnia");
        QTest::newRow("początek, sobota") << 0.0 << 0 << 6;
        QTest::newRow("południe 31 grudnia, niedziela") << 1.5 << 1 << 0;
        QTest::newRow("czwartek po południu") << ZbudujDataCzas(2026, 3, 5, 14, 7, 9) << 46086 << 4;
        QTest::newRow("sekunda przed północą") << ZbudujDataCzas(2026, 3, 5, 23, 59, 59) << 46086 << 4;
        QTest::newRow("północ to już następny dzień") << ZbudujDataCzas(2026, 3, 6) << 46087 << 5;
        QTest::newRow("przed początkiem") << -1.25 << -1 << 5;
        // Values a damaged file may hold; the weekday then is a harmless 0.
        QTest::newRow("ogromna") << 1e300 << INT_MAX << 0;
        QTest::newRow("ogromna ujemna") << -1e300 << INT_MIN << 0;
        QTest::newRow("nieskończoność") << HUGE_VAL << INT_MAX << 0;
        // NaN gives day 0 but weekday 0, although the real day 0 is a Saturday, 6. The weekday
        // can't simply be worked out from the day number returned for such values.
        QTest::newRow("NaN") << std::nan("") << 0 << 0;
    }
    void dzienKalendarzowy()
    {
        QFETCH(double, dt);
        QFETCH(int, dzien);
        QFETCH(int, tygodnia);
        QCOMPARE(DzienKalendarzowy(dt), dzien);
        QCOMPARE(DzienTygodnia(dt), tygodnia);
    }

    // Whole days are added and the time of day must stay. 2026 has no 29 February, so two days
    // after the 27th is 1 March, while 2024 has one.
    void dodajDni_data()
    {
        QTest::addColumn<double>("od");
        QTest::addColumn<int>("dni");
        QTest::addColumn<QDateTime>("wynik");
        QTest::newRow("przez koniec lutego")
            << ZbudujDataCzas(2026, 2, 27, 10) << 2 << QDateTime(QDate(2026, 3, 1), QTime(10, 0));
        QTest::newRow("29 lutego") << ZbudujDataCzas(2024, 2, 28, 23, 30) << 1
                                   << QDateTime(QDate(2024, 2, 29), QTime(23, 30));
        QTest::newRow("tydzień wstecz przez Nowy Rok")
            << ZbudujDataCzas(2026, 1, 3, 8) << -7 << QDateTime(QDate(2025, 12, 27), QTime(8, 0));
        QTest::newRow("zero") << 1.5 << 0 << QDateTime(QDate(1899, 12, 31), QTime(12, 0));
    }
    void dodajDni()
    {
        QFETCH(double, od);
        QFETCH(int, dni);
        QFETCH(QDateTime, wynik);
        QCOMPARE(DataCzasDoQt(DodajDni(od, dni)), wynik);
    }

    void formatuj_data()
    {
        QTest::addColumn<QLocale>("lok");
        QTest::addColumn<QString>("wzorzec");
        QTest::addColumn<double>("dt");
        QTest::addColumn<QString>("wynik");
        const double czas = ZbudujDataCzas(2026, 3, 5, 14, 7, 9);
        // Month 11 differs from minute 5, so a row that mixes up the two readings of mm fails; the
        // one-digit hour, minute and second show whether leading zeros are written.
        const double rano = ZbudujDataCzas(2026, 11, 25, 9, 5, 3);
        for (const QLocale &lok : {Polski(), Angielski()}) {
            // The locale's name goes in front to keep the row names apart, as the loop adds the
            // same four rows for both locales with the same expected text.
            const QByteArray n = lok.name().toLatin1();
            QTest::newRow(n + " data i czas") << lok << "yyyy.mm.dd hh:nn:ss" << czas << "2026.03.05 14:07:09";
            QTest::newRow(n + " data") << lok << "yyyy.mm.dd" << czas << "2026.03.05";
            QTest::newRow(n + " rano") << lok << "yyyy.mm.dd hh:nn:ss" << rano << "2026.11.25 09:05:03";
            QTest::newRow(n + " początek") << lok << "yyyy.mm.dd hh:nn:ss" << 0.0 << "1899.12.30 00:00:00";
        }
        // ":" is the locale's time separator, "." stays a dot.
        QTest::newRow("fiński separator czasu")
            << QLocale(QLocale::Finnish, QLocale::Finland) << "yyyy.mm.dd hh:nn:ss" << czas << "2026.03.05 14.07.09";
        // "/" stands for the locale's date separator, which is a dot in Polish.
        QTest::newRow("separator daty") << Polski() << "dd/mm/yy" << czas << "05.03.26";
        // Right after the hour mm means minutes, 05. In the next row dd comes between them, so mm
        // is the month again, 11.
        QTest::newRow("mm po godzinie to minuty") << Polski() << "hh:mm" << rano << "09:05";
        QTest::newRow("mm po dacie po godzinie to miesiąc") << Polski() << "hh:nn dd-mm" << rano << "09:05 25-11";
        QTest::newRow("bez zer wiodących") << Polski() << "d.m.yy h:n:s" << rano << "25.11.26 9:5:3";
        // Text in either kind of quotes is copied as it stands, so the quoted h is not taken for
        // an hour.
        QTest::newRow("tekst w cudzysłowie") << Polski() << "'o' hh\"h\"" << rano << "o 09h";
        QTest::newRow("krótki rok") << Polski() << "yy-mm-dd" << czas << "26-03-05";
        QTest::newRow("wielkie litery") << Polski() << "YYYY.MM.DD HH:NN:SS" << czas << "2026.03.05 14:07:09";
    }
    void formatuj()
    {
        QFETCH(QLocale, lok);
        QFETCH(QString, wzorzec);
        QFETCH(double, dt);
        QFETCH(QString, wynik);
        QCOMPARE(FormatujDataCzas(wzorzec, dt, lok), wynik);
    }

    // A time of exactly midnight is left out of the text, and a text without a time must read back
    // as midnight. The English rows also cover the twelve-hour clock, where 0:05 is 12:05:00 AM.
    void regionalnie_data()
    {
        QTest::addColumn<QLocale>("lok");
        QTest::addColumn<double>("dt");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("polski") << Polski() << ZbudujDataCzas(2026, 3, 5, 14, 7, 9) << "5.03.2026 14:07:09";
        QTest::newRow("polski o północy") << Polski() << ZbudujDataCzas(2026, 3, 5) << "5.03.2026";
        QTest::newRow("polski, zero") << Polski() << 0.0 << "30.12.1899";
        QTest::newRow("angielski") << Angielski() << ZbudujDataCzas(2026, 3, 5, 14, 7, 9) << "3/5/2026 2:07:09 PM";
        QTest::newRow("angielski rano") << Angielski() << ZbudujDataCzas(2026, 11, 25, 0, 5)
                                        << "11/25/2026 12:05:00 AM";
        QTest::newRow("angielski o północy") << Angielski() << ZbudujDataCzas(2026, 3, 5) << "3/5/2026";
        // A two-digit year in the short date would read back a century early.
        QTest::newRow("niemiecki, rok dwucyfrowy") << QLocale(QLocale::German, QLocale::Germany)
                                                   << ZbudujDataCzas(2026, 3, 5, 14, 7, 9) << "05.03.2026 14:07:09";
        QTest::newRow("angielski, rok sprzed 1950")
            << Angielski() << ZbudujDataCzas(1949, 12, 31, 23, 59, 59) << "12/31/1949 11:59:59 PM";
    }
    void regionalnie()
    {
        QFETCH(QLocale, lok);
        QFETCH(double, dt);
        QFETCH(QString, tekst);
        QCOMPARE(DataCzasRegionalnie(dt, lok), tekst);
        // The text just checked is read back with the same locale, so each row proves both
        // directions and that no second is lost.
        const auto odczyt = DataCzasZRegionalnego(tekst, lok);
        QVERIFY(odczyt);
        QVERIFY2(std::fabs(*odczyt - dt) < 1e-9, qPrintable(QString::number(*odczyt, 'f', 10)));
    }

    void domyslnyLokal()
    {
        // Without a locale argument both functions must use the default in force at the time of
        // the call. The second setDefault would show no effect if the first one were remembered.
        QLocale::setDefault(Polski());
        const double dt = ZbudujDataCzas(2026, 3, 5, 14, 7, 9);
        QCOMPARE(DataCzasRegionalnie(dt), QString("5.03.2026 14:07:09"));
        QLocale::setDefault(Angielski());
        QCOMPARE(DataCzasRegionalnie(dt), QString("3/5/2026 2:07:09 PM"));
        const auto odczyt = DataCzasZRegionalnego("3/5/2026 2:07:09 PM");
        QVERIFY(odczyt);
        QCOMPARE(DataCzasDoQt(*odczyt), QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
    }

    void zegarZastepczy()
    {
        {
            // The replacement clock rules only while this object lives; the inner block ends its
            // life before the last check.
            const TZegarTestowy zegar(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
            QCOMPARE(Teraz(), ZbudujDataCzas(2001, 2, 3, 4, 5, 6));
        }
        QVERIFY(Teraz() > ZbudujDataCzas(2020, 1, 1)); // the system's clock again
    }

    // Clocks in Warsaw go from 2:00 to 3:00 on 29 March 2026; a wall-clock time inside
    // that hour keeps its place in the day, its day and its weekday. Run with
    // TZ=Europe/Warsaw by its own test entry.
    void przerwaLetnia()
    {
        if (qgetenv("TZ") != "Europe/Warsaw")
            QSKIP("needs TZ=Europe/Warsaw");
        // The variable alone proves little. These three checks make sure that Qt uses the zone and
        // that its data has the change: standard time at 1:59, summer time at 3:00.
        QCOMPARE(QTimeZone::systemTimeZoneId(), QByteArray("Europe/Warsaw"));
        QVERIFY(!QTimeZone::systemTimeZone().isDaylightTime(QDateTime(QDate(2026, 3, 29), QTime(1, 59)).toUTC()));
        QVERIFY(QTimeZone::systemTimeZone().isDaylightTime(QDateTime(QDate(2026, 3, 29), QTime(3, 0)).toUTC()));

        // 2:30 never shows on a local clock that day, so a path through a local QDateTime could
        // shift it. The day count must simply hold 2.5 / 24.
        const TDateTime wPrzerwie = ZbudujDataCzas(2026, 3, 29, 2, 30);
        QCOMPARE(wPrzerwie, ZbudujDataCzas(2026, 3, 29) + 2.5 / 24);
        QCOMPARE(FormatujDataCzas(QStringLiteral("yyyy.mm.dd hh:nn:ss"), wPrzerwie, Polski()),
                 QStringLiteral("2026.03.29 02:30:00"));
        QCOMPARE(DzienKalendarzowy(wPrzerwie), DzienKalendarzowy(ZbudujDataCzas(2026, 3, 29)));
        QCOMPARE(DzienTygodnia(wPrzerwie), 0);
        QCOMPARE(FormatujDataCzas(QStringLiteral("yyyy.mm.dd hh:nn"), DodajDni(wPrzerwie, 1), Polski()),
                 QStringLiteral("2026.03.30 02:30"));
        // The hours either side of the gap are an hour of wall clock but no time apart.
        QVERIFY(std::fabs(ZbudujDataCzas(2026, 3, 29, 3) - ZbudujDataCzas(2026, 3, 29, 2) - 1.0 / 24) < 1e-9);
        // One real hour after 1:00 the clock shows 3:00, so the number grows by two hours' worth.
        QCOMPARE(DataCzasZQt(QDateTime(QDate(2026, 3, 29), QTime(1, 0)).addSecs(3600)), ZbudujDataCzas(2026, 3, 29, 3));
    }

    // Each text must give an empty result, not a guess. "46086,5" is a valid Polish number but no
    // date, and a good date followed by leftovers is refused as a whole.
    void nieczytelne_data()
    {
        QTest::addColumn<QLocale>("lok");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("pusty") << Polski() << "";
        QTest::newRow("odstępy") << Polski() << "   ";
        QTest::newRow("słowo") << Polski() << "wczoraj";
        QTest::newRow("liczba dni") << Polski() << "46086,5";
        QTest::newRow("zły dzień") << Polski() << "31.02.2026";
        QTest::newRow("zła godzina") << Polski() << "5.03.2026 25:00:00";
        QTest::newRow("format innego kraju") << Polski() << "3/5/2026 2:07:09 PM";
        QTest::newRow("resztki po dacie") << Angielski() << "3/5/2026 x";
    }
    void nieczytelne()
    {
        QFETCH(QLocale, lok);
        QFETCH(QString, tekst);
        QVERIFY(!DataCzasZRegionalnego(tekst, lok));
    }
};

// Runs the tests without a GUI application. The moc file is included after the class because the
// class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestDataCzas)
#include "tst_dataczas.moc"
