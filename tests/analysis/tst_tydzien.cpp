/*
 * Checks PoliczTydzien, which sums the free seconds and the cost of the calls in the week before a
 * reading. Each row gives calls placed relative to gOdczyt; Odczyt wraps them in a successful
 * reading, and the test compares the two sums.
 */
#include "analysis/Tydzien.h"
#include "model/DataCzas.h"

#include <QtTest>

namespace {

const TDateTime gOdczyt = ZbudujDataCzas(2024, 3, 6, 10, 0, 0);

TKontoSts Odczyt(const TPolKonta &pol)
{
    TKontoSts sts;
    sts.DataOdczytu = gOdczyt;
    sts.CzytSts = csOdczytano;
    sts.ileDaysLeft = 30;
    sts.Pol = pol;
    return sts;
}

} // namespace

class TestTydzien : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tydzien_data()
    {
        QTest::addColumn<TPolKonta>("pol");
        QTest::addColumn<bool>("minutowe");
        QTest::addColumn<int>("darmowe");
        QTest::addColumn<int>("koszt");
        const QString jeden = QStringLiteral("+48221234567");
        const QString dwa = QStringLiteral("+48221+48222");
        QTest::newRow("darmowa, zaokrąglona do minuty") << TPolKonta{{gOdczyt, jeden, 61, 0}} << true << 120 << 0;
        QTest::newRow("darmowa, co do sekundy") << TPolKonta{{gOdczyt, jeden, 61, 0}} << false << 61 << 0;
        QTest::newRow("płatna liczy się w koszcie, nie w darmowych")
            << TPolKonta{{gOdczyt, jeden, 60, 29}} << true << 0 << 29;
        // Whole calendar days decide, not hours: the first call falls on 29 February at 00:24 and
        // counts, the second on 28 February at 19:36 and does not, though only 4.8 hours lie
        // between them. Its cost of 5 must stay out too.
        QTest::newRow("szósty dzień wstecz liczy się, siódmy nie")
            << TPolKonta{{DodajDni(gOdczyt, -6) - 0.4, jeden, 60, 0}, {DodajDni(gOdczyt, -7) + 0.4, jeden, 60, 5}}
            << true << 60 << 0;
        // 125 seconds round up to 180, and two numbers make 360; the cost of 10 is not doubled.
        QTest::newRow("dwa numery: darmowa razy liczba darmowych, koszt zostaje")
            << TPolKonta{{gOdczyt, dwa, 125, 10}} << true << 360 << 10;
        QTest::newRow("rozmowa z datą po odczycie liczy się")
            << TPolKonta{{DodajDni(gOdczyt, 1), jeden, 60, 0}} << true << 60 << 0;
    }
    void tydzien()
    {
        QFETCH(TPolKonta, pol);
        QFETCH(bool, minutowe);
        TKonf konf;
        konf.NaliczanieMin = minutowe;
        const TTydzien t = PoliczTydzien(Odczyt(pol), konf, TMaski{});
        // QTEST fetches the expected value from the named column itself; the cast matches that
        // column's int type.
        QTEST(int(t.SekDarmowe), "darmowe");
        QTEST(int(t.Koszt), "koszt");
    }
};

QTEST_GUILESS_MAIN(TestTydzien)
#include "tst_tydzien.moc"
