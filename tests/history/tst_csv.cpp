#include "history/CsvHistorii.h"

#include <QtTest>

class TestCsv : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bajty_data()
    {
        QTest::addColumn<QLocale>("lok");
        QTest::addColumn<QByteArray>("kwoty");
        QTest::newRow("Polish") << QLocale(QLocale::Polish, QLocale::Poland) << QByteArray("1234,50;87;15900;600;0,29");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << QByteArray("1234.50;87;15900;600;0.29");
    }

    // A byte order mark, a heading, ";" between fields and CR LF after each line; money
    // with the locale's mark and no grouping; a failed reading's figures empty; a text
    // that holds the separator or a quote in quotes.
    void bajty()
    {
        QFETCH(QLocale, lok);
        QFETCH(QByteArray, kwoty);
        const QDateTime czas(QDate(2026, 12, 31), QTime(8, 59, 15));
        const QVector<TOdczyt> w{
            {QStringLiteral("k/jan"), QStringLiteral("Dom; \"główny\""), czas, 123450, 87, 15900, 600, 29, {}},
            {QStringLiteral("k/jan"),
             QStringLiteral("Dom"),
             czas.addSecs(3600),
             {},
             {},
             {},
             {},
             {},
             QStringLiteral("Nieprawidłowe hasło")},
        };
        QCOMPARE(CsvOdczytow(w, lok),
                 QByteArray("\xEF\xBB\xBF"
                            "czas;nazwa;saldo;dni;sek_pozostalo;sek_7dni;koszt_7dni;blad\r\n"
                            "2026-12-31 08:59:15;\"Dom; \"\"g\xC5\x82\xC3\xB3wny\"\"\";")
                     + kwoty
                     + QByteArray(";\r\n"
                                  "2026-12-31 09:59:15;Dom;;;;;;Nieprawid\xC5\x82owe has\xC5\x82o\r\n"));
    }

    void formuly_data()
    {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QByteArray>("pole");
        QTest::newRow("equals") << QStringLiteral("=1+2") << QByteArray("'=1+2");
        QTest::newRow("plus") << QStringLiteral("+48 600") << QByteArray("'+48 600");
        QTest::newRow("minus") << QStringLiteral("-2") << QByteArray("'-2");
        QTest::newRow("at") << QStringLiteral("@SUM(A1)") << QByteArray("'@SUM(A1)");
        QTest::newRow("quoted too") << QStringLiteral("=HYPERLINK(\"x\";1)")
                                    << QByteArray("\"'=HYPERLINK(\"\"x\"\";1)\"");
        QTest::newRow("inside only") << QStringLiteral("Dom=2-3") << QByteArray("Dom=2-3");
        QTest::newRow("space first") << QStringLiteral(" =1") << QByteArray(" =1");
    }

    // A name or an error a spreadsheet would run as a formula is written as text; the
    // figures beside it, a negative balance too, stay numbers.
    void formuly()
    {
        QFETCH(QString, nazwa);
        QFETCH(QByteArray, pole);
        const QLocale lok(QLocale::English, QLocale::UnitedStates);
        const QDateTime czas(QDate(2026, 12, 31), QTime(8, 59, 15));
        const QVector<TOdczyt> w{{QStringLiteral("k/jan"), nazwa, czas, -150, 0, 0, 600, 29, nazwa}};
        const QList<QByteArray> linie = CsvOdczytow(w, lok).split('\n');
        QCOMPARE(linie.value(1), "2026-12-31 08:59:15;" + pole + ";-1.50;0;0;600;0.29;" + pole + '\r');
    }
};

QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
