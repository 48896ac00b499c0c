#include "app/obserwacja/PlanCzytania.h"

#include "support/Kontrolka.h"
#include "support/ZegarTestowy.h"

#include <QTimer>
#include <QtTest>

namespace {

constexpr TDateTime Minuta = 1.0 / 24 / 60;
const TDateTime gPoczatek = ZbudujDataCzas(2026, 12, 31, 12, 0, 0);

} // namespace

Q_DECLARE_METATYPE(TKrokPlanu)

class TestPlan : public QObject {
    Q_OBJECT

private slots:
    void krok_data()
    {
        QTest::addColumn<int>("coIle");
        QTest::addColumn<bool>("ostrzegaj"); // OstrzCzCzyt, the limit is 15 minutes
        QTest::addColumn<double>("minuty");  // since the last cycle's start; negative: clock set back
        QTest::addColumn<bool>("zajete");
        QTest::addColumn<TKrokPlanu>("krok");
        using K = TKrokPlanu;
        QTest::newRow("off") << 0 << true << 1000.0 << false << K::Czekaj;
        QTest::newRow("negative is off") << -30 << true << 1000.0 << false << K::Czekaj;
        QTest::newRow("not yet") << 30 << true << 29.9 << false << K::Czekaj;
        QTest::newRow("interval passed") << 30 << true << 30.0 << false << K::Czytaj;
        QTest::newRow("long after, a suspend") << 30 << true << 600.0 << false << K::Czytaj;
        QTest::newRow("raised to the limit: 10 of 15") << 5 << true << 10.0 << false << K::Czekaj;
        QTest::newRow("raised to the limit: 15") << 5 << true << 15.0 << false << K::Czytaj;
        QTest::newRow("exactly at the limit, the warning off") << 15 << false << 15.0 << false << K::Czytaj;
        QTest::newRow("raised with the warning off too") << 5 << false << 10.0 << false << K::Czekaj;
        QTest::newRow("due while busy") << 30 << true << 45.0 << true << K::Odloz;
        QTest::newRow("busy, not due") << 30 << true << 10.0 << true << K::Czekaj;
        QTest::newRow("clock 5 min behind: the rule would ask") << 30 << true << -5.0 << false << K::Pomin;
        QTest::newRow("clock 5 min behind, warning off") << 30 << false << -5.0 << false << K::Czytaj;
        QTest::newRow("clock 20 min behind: past the limit") << 30 << true << -20.0 << false << K::Czytaj;
        QTest::newRow("clock behind while busy") << 30 << true << -5.0 << true << K::Odloz;
    }

    void krok()
    {
        QFETCH(int, coIle);
        QFETCH(bool, ostrzegaj);
        QFETCH(double, minuty);
        QFETCH(bool, zajete);
        QFETCH(TKrokPlanu, krok);
        TObserwacja obs;
        obs.CoIleMinut = coIle;
        TKonf konf;
        konf.OstrzCzCzyt = ostrzegaj;
        QCOMPARE(KrokPlanu(obs, konf, gPoczatek, gPoczatek + minuty * Minuta, zajete), krok);
    }

    // Never read: the first tick reads.
    void pierwszeCzytanie()
    {
        TObserwacja obs;
        obs.CoIleMinut = 60;
        QCOMPARE(KrokPlanu(obs, KonfDomyslna, 0, gPoczatek, false), TKrokPlanu::Czytaj);
    }

    // The schedule counts from each cycle's start, whoever started it, and holds a due
    // tick while busy until the business ends.
    void planWCzasie()
    {
        TDaneKont dane;
        dane.UstawLastCzyt(gPoczatek);
        TObserwacja obs;
        obs.CoIleMinut = 20;
        TPlanCzytania plan(dane, obs);
        TZegarTestowy zegar(gPoczatek);
        bool zajete = false;
        QList<TDateTime> cykle;
        plan.UstawZajete([&] { return zajete; });
        plan.UstawCzytaj([&] {
            cykle << Teraz();
            dane.UstawLastCzyt(Teraz());
        });

        const QTimer *timer = Kontrolka<QTimer>(plan, "TimerObserwacji");
        plan.Uruchom();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), TPlanCzytania::OkresTykniecia);

        zegar.Ustaw(gPoczatek + 19.5 * Minuta);
        QCOMPARE(plan.Tyknij(), TKrokPlanu::Czekaj);
        zegar.Ustaw(gPoczatek + 20.2 * Minuta);
        QCOMPARE(plan.Tyknij(), TKrokPlanu::Czytaj);
        QCOMPARE(cykle, QList<TDateTime>({Teraz()}));

        // A click reads at +30: the next scheduled reading is 20 minutes after that.
        dane.UstawLastCzyt(gPoczatek + 30 * Minuta);
        zegar.Ustaw(gPoczatek + 41 * Minuta);
        QCOMPARE(plan.Tyknij(), TKrokPlanu::Czekaj);

        zegar.Ustaw(gPoczatek + 51 * Minuta);
        zajete = true;
        QCOMPARE(plan.Tyknij(), TKrokPlanu::Odloz);
        QVERIFY(plan.Odlozony());
        plan.KoniecZajetosci(); // still busy: a second dialog over the first
        QVERIFY(plan.Odlozony());
        QCOMPARE(cykle.size(), 1);
        zajete = false;
        zegar.Ustaw(gPoczatek + 53 * Minuta);
        plan.KoniecZajetosci();
        QVERIFY(!plan.Odlozony());
        QCOMPARE(cykle.size(), 2);
        QCOMPARE(cykle.last(), Teraz());
        plan.KoniecZajetosci(); // nothing held back any more
        QCOMPARE(cykle.size(), 2);

        // A suspend of three hours: the first tick after it reads, once.
        zegar.Ustaw(Teraz() + 180 * Minuta);
        QCOMPARE(plan.Tyknij(), TKrokPlanu::Czytaj);
        QCOMPARE(plan.Tyknij(), TKrokPlanu::Czekaj);
        QCOMPARE(cykle.size(), 3);

        obs.CoIleMinut = 0;
        plan.Uruchom();
        QVERIFY(!timer->isActive());
    }

    // The too-frequent rule skips a tick without reading; a later tick reads.
    void pominiecie()
    {
        TDaneKont dane;
        TObserwacja obs;
        obs.CoIleMinut = 15;
        TPlanCzytania plan(dane, obs);
        dane.UstawLastCzyt(gPoczatek);
        TZegarTestowy zegar(gPoczatek - 10 * Minuta); // the clock was set back after that start
        int cykle = 0;
        plan.UstawCzytaj([&] { ++cykle; });
        QCOMPARE(plan.Tyknij(), TKrokPlanu::Pomin);
        QVERIFY(!plan.Odlozony());
        QCOMPARE(cykle, 0);
        zegar.Ustaw(gPoczatek + 15 * Minuta);
        QCOMPARE(plan.Tyknij(), TKrokPlanu::Czytaj);
        QCOMPARE(cykle, 1);
    }
};

QTEST_GUILESS_MAIN(TestPlan)
#include "tst_plan.moc"
