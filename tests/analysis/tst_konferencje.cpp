#include "support/Katalog.h"

#include "Strony.h"
#include "analysis/Analiza.h"
#include "analysis/CzasTekst.h"
#include "model/DataCzas.h"
#include "model/Przerwanie.h"
#include "model/SygnalyKonca.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <thread>

namespace {

const TDateTime gOdczyt = ZbudujDataCzas(2024, 3, 6, 23, 59, 59);

// Ten masks with wildcards that no number fits: every number of a call is tried against all.
const TMaski gDziesiecMasek(10, QStringLiteral("?*a*b*c*d*e*8?"));

// A record of the hostile page: 184,000 conference calls of one minute, each of 100 numbers.
TKontoSts Konferencje(int ile = 184000)
{
    TKontoSts sts;
    sts.DataOdczytu = gOdczyt;
    sts.CzytSts = csOdczytano;
    sts.ileDaysLeft = 30;
    const QString numer = RozmowyKonferencyjne(1, QDate(2024, 3, 6)).value(0).numer;
    sts.Pol.reserve(ile);
    for (int i = 0; i < ile; ++i)
        sts.Pol.append(TPolaczenie{gOdczyt - 0.5, numer, 60, 0});
    return sts;
}

// Conference calls where no two rows hold the same numbers.
TKontoSts Rozne(int ile)
{
    TKontoSts sts = Konferencje(0);
    for (int i = 0; i < ile; ++i)
        sts.Pol.append(TPolaczenie{gOdczyt - 0.5,
                                   RozmowyKonferencyjne(1, {}, QStringLiteral("+9%1").arg(i)).value(0).numer, 60, 0});
    return sts;
}

} // namespace

class TestKonferencje : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(Polski()); }

    // The page took 46 s to analyse and to list; the bound leaves room for a loaded machine.
    void wrogaStronaWSekundach()
    {
        TKontoSts sts = Konferencje();
        QCOMPARE(sts.Pol.front().Numer.size(), 200);
        const TMaskiNumerow maski(gDziesiecMasek);
        QElapsedTimer zegar;
        zegar.start();
        PrzeliczKonto(&sts, TKonf{}, maski);
        const std::optional<QStringList> linie = LinieRozmow(sts, TKonf{}, maski);
        const qint64 ms = zegar.elapsed();
        qInfo("184,000 conference calls, ten masks: %lld ms", ms);
        QVERIFY2(ms < 15000, qPrintable(QString::number(ms)));
        // Every one of the 100 numbers is free: a minute each.
        QCOMPARE(sts.SekNaDzien[6], 184000 * 100 * 60);
        QCOMPARE(sts.ileSecLeft, 0);
        QVERIFY(linie && linie->size() == 184000);
        QVERIFY2(linie->back().contains(TekstCzasu(60, true, true, 100, TKonf{})), qPrintable(linie->back()));
    }

    // Repeated rows and numbers are matched once; the figures stay those of each call on
    // its own, also past the count of numbers kept and when a row equals the one before.
    void powtorzeniaNieZmieniajaWyniku()
    {
        TKontoSts sts = Konferencje(0);
        const TMaski maski{QStringLiteral("+49*"), QStringLiteral("*7")};
        qint64 oczekiwane = 0;
        for (int i = 0; i < 12000; ++i) {
            // Three rows of each text; the paid "+49" numbers come back after 5000 rows.
            const int n = i / 3 % 5000;
            const QString tekst =
                QStringLiteral("+48%1+49%1").arg(n) + (n % 2 ? QStringLiteral("+1%1").arg(n) : QString());
            sts.Pol.append(TPolaczenie{gOdczyt - 0.5, tekst, 60, 0});
            oczekiwane += qint64(60) * PoliczDarmowe(tekst, maski).Mnoznik;
        }
        PrzeliczKonto(&sts, TKonf{}, maski);
        QCOMPARE(sts.SekNaDzien[6], oczekiwane);
        const std::optional<QStringList> linie = LinieRozmow(sts, TKonf{}, maski);
        QVERIFY(linie);
        for (qsizetype i = 0; i < sts.Pol.size(); i += 997) {
            const std::int32_t m = PoliczDarmowe(sts.Pol[i].Numer, maski).Mnoznik;
            QVERIFY2(linie->at(i).endsWith(TekstCzasu(60, true, true, m, TKonf{}) + QStringLiteral("  0,00")),
                     qPrintable(linie->at(i)));
        }
    }

    // An abort from another thread ends the analysis within 100 ms (the bound is looser for
    // a loaded machine); the record is left as not analysed.
    void przerwanieZInnegoWatku()
    {
        TKontoSts sts = Rozne(20000);
        const TMaskiNumerow maski(gDziesiecMasek);
        TPrzerwanie przerwanie;
        std::atomic<bool> trwa{false};
        std::atomic<bool> przerwana{false};
        std::thread praca([&] {
            try {
                for (;;) {
                    PrzeliczKonto(&sts, TKonf{}, maski, &przerwanie);
                    trwa = true;
                    (void)LinieRozmow(sts, TKonf{}, maski, &przerwanie);
                }
            } catch (const EAnalizaPrzerwana &) {
                przerwana = true;
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(trwa, 30000);
        QElapsedTimer zegar;
        zegar.start();
        przerwanie.Przerwij();
        praca.join();
        const qint64 ms = zegar.elapsed();
        qInfo("abort to the end of the analysis: %lld ms", ms);
        QVERIFY(przerwana);
        QVERIFY2(ms < 1000, qPrintable(QString::number(ms)));

        QVERIFY_THROWS_EXCEPTION(EAnalizaPrzerwana, PrzeliczKonto(&sts, TKonf{}, maski, &przerwanie));
        QVERIFY(!sts.InfoLinie);
        QVERIFY(!LinieRozmow(sts, TKonf{}, maski));
        przerwanie.Wznow();
        PrzeliczKonto(&sts, TKonf{}, maski, &przerwanie);
        QVERIFY(sts.InfoLinie);
    }

    // A signal stops an analysis before any event loop has seen it, and only while the
    // handler that saw it lives.
    void sygnalZatrzymujeAnalize()
    {
        TKontoSts sts = Konferencje(10);
        const TPrzerwanie przerwanie;
        {
            TSygnalyKonca sygnaly;
            ::raise(SIGTERM);
            QVERIFY_THROWS_EXCEPTION(EAnalizaPrzerwana, PrzeliczKonto(&sts, TKonf{}, gDziesiecMasek, &przerwanie));
            // Without a TPrzerwanie an analysis runs to its end.
            PrzeliczKonto(&sts, TKonf{}, gDziesiecMasek);
            QVERIFY(sts.InfoLinie);
        }
        PrzeliczKonto(&sts, TKonf{}, gDziesiecMasek, &przerwanie);
        QVERIFY(sts.InfoLinie);
    }
};

QTEST_GUILESS_MAIN(TestKonferencje)
#include "tst_konferencje.moc"
