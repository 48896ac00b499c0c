#include "history/CsvHistorii.h"
#include "history/Zestawienie.h"

#include <QtTest>

namespace {

TRozmowa R(const char *czas, const char *numer, std::int32_t sek, std::int32_t koszt)
{
    return {QStringLiteral("acme.example/jan"), QString::fromLatin1(czas), QString::fromLatin1(numer), sek, koszt};
}

// Out of time order, across a year's end, with a month without calls between two with.
const QVector<TRozmowa> gArchiwum{
    R("2027-01-01 00:00:00", "4812", 60, 10),  R("2026-12-01 10:00:00", "4812", 61, 0),
    R("2026-12-05 11:00:00", "4970", 100, 25), R("2026-12-31 23:59:59", "481+482", 30, 0),
    R("2026-12-06 09:00:00", "4813", 100, 0),  R("2026-12-07 09:00:00", "4814", 50, 0),
    R("2026-12-08 09:00:00", "4815", 50, 0),   R("2026-12-09 09:00:00", "4816", 10, 0),
    R("2026-12-10 09:00:00", "4812", 40, 0),   R("2027-03-15 12:00:00", "4970", 5, 3),
};

const TMaski gMaski{QStringLiteral("497*")};

} // namespace

class TestZestawienie : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The figures of each month by hand: paid cost is what the calls cost; free seconds are
    // those of calls that cost nothing, rounded up to the minute under per-minute charging,
    // a conference of two free numbers twice; the five numbers called longest add up
    // their calls, ties by the number.
    void miesiace()
    {
        const QVector<TMiesiac> m = ZestawienieMiesieczne(gArchiwum, KonfDomyslna, gMaski);
        QCOMPARE(m.size(), 3);
        QCOMPARE(m[0].Miesiac, QDate(2026, 12, 1));
        QCOMPARE(m[0].Rozmow, 8);
        QCOMPARE(m[0].Sek, 441);
        QCOMPARE(m[0].Koszt, 25);
        QCOMPARE(m[0].SekDarmowe, 120 + 60 + 2 * 60 + 120 + 60 + 60 + 60);
        QCOMPARE(m[0].Najdluzsze, (QVector<TNumerMiesiaca>{{QStringLiteral("4812"), 101},
                                                           {QStringLiteral("4813"), 100},
                                                           {QStringLiteral("4970"), 100},
                                                           {QStringLiteral("4814"), 50},
                                                           {QStringLiteral("4815"), 50}}));
        QCOMPARE(m[1].Miesiac, QDate(2027, 1, 1));
        QCOMPARE(m[1].Rozmow, 1);
        QCOMPARE(m[1].Koszt, 10);
        QCOMPARE(m[1].SekDarmowe, 0);
        QCOMPARE(m[1].Najdluzsze, (QVector<TNumerMiesiaca>{{QStringLiteral("4812"), 60}}));
        QCOMPARE(m[2].Miesiac, QDate(2027, 3, 1));

        TKonf sekundowo = KonfDomyslna;
        sekundowo.NaliczanieMin = false;
        QCOMPARE(ZestawienieMiesieczne(gArchiwum, sekundowo, gMaski)[0].SekDarmowe,
                 61 + 40 + 2 * 30 + 100 + 50 + 50 + 10);
        QVERIFY(ZestawienieMiesieczne({}, KonfDomyslna, gMaski).isEmpty());
    }

    // One line per month; the missing places of the five left empty.
    void csv()
    {
        const QVector<TMiesiac> m = ZestawienieMiesieczne(gArchiwum, KonfDomyslna, gMaski);
        const QList<QByteArray> linie = CsvZestawienia(m, QLocale(QLocale::Polish)).split('\n');
        QCOMPARE(linie.size(), 5);
        QCOMPARE(linie[0], QByteArray("\xEF\xBB\xBFmiesiac;rozmowy;sek;koszt;sek_darmowe;numer_1;sek_1;numer_2;sek_2;"
                                      "numer_3;sek_3;numer_4;sek_4;numer_5;sek_5\r"));
        QCOMPARE(linie[1], QByteArray("2026-12;8;441;0,25;600;4812;101;4813;100;4970;100;4814;50;4815;50\r"));
        QCOMPARE(linie[2], QByteArray("2027-01;1;60;0,10;0;4812;60;;;;;;;;\r"));
        QCOMPARE(linie[4], QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestZestawienie)
#include "tst_zestawienie.moc"
