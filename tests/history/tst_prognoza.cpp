#include "history/BazaHistorii.h"
#include "history/Prognoza.h"

#include <QTemporaryDir>

#include <QtTest>

namespace {

const QDateTime gTeraz(QDate(2027, 1, 15), QTime(12, 0));

// Readings of a balance in cents at so many days before now, oldest first.
QVector<TOdczyt> Seria(const QList<std::pair<double, int>> &punkty)
{
    QVector<TOdczyt> w;
    for (const auto &[dni, saldo] : punkty) {
        TOdczyt o;
        o.Czas = gTeraz.addSecs(-qint64(dni * 86400));
        o.Saldo = saldo;
        o.Dni = 20;
        w << o;
    }
    return w;
}

TOdczyt Nieudany(double dni)
{
    TOdczyt o;
    o.Czas = gTeraz.addSecs(-qint64(dni * 86400));
    o.Blad = QStringLiteral("Przekroczony czas");
    return o;
}

} // namespace

class TestPrognoza : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void prognoza_data()
    {
        QTest::addColumn<QVector<TOdczyt>>("odczyty");
        QTest::addColumn<int>("rodzaj");
        QTest::addColumn<QDate>("data");
        const int maleje = TPrognoza::Maleje, nieMaleje = TPrognoza::NieMaleje, brak = TPrognoza::Brak;
        // A euro a day from 30 euros down to 10 euros now: ten days left.
        QList<std::pair<double, int>> staly;
        for (int d = 20; d >= 0; --d)
            staly << std::pair{double(d), 1000 + 100 * d};
        QTest::newRow("stały spadek") << Seria(staly) << maleje << QDate(2027, 1, 25);
        // The same fall with a top-up of 50 euros ten days ago: still ten days left of
        // the 60 euros now, not a rising trend.
        QList<std::pair<double, int>> doplata;
        for (int d = 20; d >= 0; --d)
            doplata << std::pair{double(d), 1000 + 100 * d + (d < 10 ? 5000 : 0)};
        QTest::newRow("doładowanie pominięte") << Seria(doplata) << maleje << QDate(2027, 3, 16);
        QTest::newRow("płasko") << Seria({{20, 500}, {10, 500}, {0, 500}}) << nieMaleje << QDate();
        QTest::newRow("same doładowania") << Seria({{20, 500}, {10, 900}, {0, 1500}}) << nieMaleje << QDate();
        QTest::newRow("dwa odczyty to za mało") << Seria({{10, 2000}, {0, 1000}}) << brak << QDate();
        QTest::newRow("trzy odczyty w ciągu doby to za mało")
            << Seria({{0.9, 2000}, {0.5, 1500}, {0, 1000}}) << brak << QDate();
        QTest::newRow("brak odczytów") << QVector<TOdczyt>() << brak << QDate();
        // Only the last 30 days count: the older readings would make it rise.
        QTest::newRow("starsze niż 30 dni pominięte")
            << Seria({{60, 100}, {40, 200}, {20, 3000}, {10, 2000}, {0, 1000}}) << maleje << QDate(2027, 1, 25);
        QTest::newRow("puste saldo: dziś") << Seria({{2, 200}, {1, 100}, {0, 0}}) << maleje << QDate(2027, 1, 15);
        QVector<TOdczyt> zBledami = Seria({{20, 3000}, {10, 2000}});
        zBledami << Nieudany(5) << Seria({{0, 1000}});
        QTest::newRow("nieudane odczyty pominięte") << zBledami << maleje << QDate(2027, 1, 25);
    }

    void prognoza()
    {
        QFETCH(QVector<TOdczyt>, odczyty);
        QFETCH(int, rodzaj);
        QFETCH(QDate, data);
        const TPrognoza p = PrognozaSalda(odczyty, gTeraz);
        QCOMPARE(int(p.Rodzaj), rodzaj);
        QCOMPARE(p.Data, data);
    }

    void tekst()
    {
        QCOMPARE(TekstPrognozy({TPrognoza::Maleje, QDate(2027, 2, 14)}),
                 QStringLiteral("Przy obecnym zużyciu saldo wystarczy do ok. 2027.02.14"));
        QCOMPARE(TekstPrognozy({TPrognoza::NieMaleje, {}}), QStringLiteral("Saldo nie maleje"));
        QCOMPARE(TekstPrognozy({}), QString());
    }

    // The free calls end as the account list shows it: the last good reading's day
    // plus its days; a failure after it changes nothing, no days left gives none.
    void koniecDarmowych()
    {
        QVector<TOdczyt> w = Seria({{3, 900}, {1, 800}});
        w[1].Dni = 45;
        w << Nieudany(0);
        QCOMPARE(KoniecDarmowychRozmow(w), gTeraz.date().addDays(-1 + 45));
        w[1].Dni = 0;
        QCOMPARE(KoniecDarmowychRozmow(w), std::nullopt);
        QCOMPARE(KoniecDarmowychRozmow({Nieudany(0)}), std::nullopt);
    }

    // What the tray shows: the forecast of the account's own rows; nothing when the
    // history cannot be read.
    void tekstKonta()
    {
        QTemporaryDir dir;
        const TKonto konto{QStringLiteral("Dom"), KodujTekst(QStringLiteral("jan")), QString(),
                           QStringLiteral("acme.example"), true};
        QVector<TOdczyt> w = Seria({{20, 3000}, {10, 2000}, {0, 1000}});
        for (TOdczyt &o : w) {
            o.Konto = KluczKonta(konto);
            o.Nazwa = konto.Nazwa;
        }
        THistoria historia(dir.filePath(QStringLiteral("historia.sqlite")));
        historia.Dopisz(w);
        QCOMPARE(TekstPrognozyKonta(historia, konto, gTeraz),
                 QStringLiteral("Przy obecnym zużyciu saldo wystarczy do ok. 2027.01.25"));
        THistoria brak(dir.filePath(QStringLiteral("nie/ma/katalogu/historia.sqlite")));
        QCOMPARE(TekstPrognozyKonta(brak, konto, gTeraz), QString());
    }
};

QTEST_GUILESS_MAIN(TestPrognoza)
#include "tst_prognoza.moc"
