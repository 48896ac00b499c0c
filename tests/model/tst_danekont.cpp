#include <QtTest>

#include "DaneKont.h"

class TestDaneKont : public QObject {
    Q_OBJECT

    static TKontoSts Odczytany(int kasa)
    {
        TKontoSts s;
        s.CzytSts = csOdczytano;
        s.ileKasyLeft = kasa;
        s.InfoLinie = QStringList{"i"};
        s.DaneLinie = QStringList{"d"};
        return s;
    }
    static TKonto Konto(const QString &n, bool wybrane) { return TKonto{n, "", "", "x.pl", wybrane}; }

private Q_SLOTS:
    void rekordyZostajaNaMiejscach()
    {
        TDaneKont d;
        int odswiezenia = 0;
        d.OdswiezListe = [&] { ++odswiezenia; };
        d.FKonta = {Konto("b", false), Konto("a", false)}; // swapped in the editor
        d.FKontaSts = {Odczytany(1), Odczytany(2)};
        d.DopasujStatusy(false);
        QCOMPARE(d.FKontaSts[0].ileKasyLeft, 1);
        QCOMPARE(d.FKontaSts[1].ileKasyLeft, 2);
        QVERIFY(d.FKontaSts[0].InfoLinie.has_value());
        QCOMPARE(odswiezenia, 1);

        d.FKonta.append(Konto("c", true));
        d.DopasujStatusy(false);
        QCOMPARE(d.FKontaSts.size(), 3);
        QCOMPARE(d.FKontaSts[2], TKontoSts{});

        d.FKonta.resize(1);
        d.DopasujStatusy(false);
        QCOMPARE(d.FKontaSts.size(), 1);
        QCOMPARE(d.FKontaSts[0], Odczytany(1));
    }

    void resetTylkoWybranych()
    {
        TDaneKont d;
        d.FKonta = {Konto("a", true), Konto("b", false)};
        d.FKontaSts = {Odczytany(1), Odczytany(2)};
        d.DopasujStatusy(true);
        QCOMPARE(d.FKontaSts[0], TKontoSts{});
        QCOMPARE(d.FKontaSts[1], Odczytany(2));

        d.FKonta[0].Wybrane = false;
        d.FKontaSts[0] = Odczytany(3);
        d.DopasujStatusy(true);
        QCOMPARE(d.FKontaSts[0], Odczytany(3));
    }

    void zwolnienieLinii()
    {
        TDaneKont d;
        d.FKonta = {Konto("a", true), Konto("b", false)};
        d.FKontaSts = {Odczytany(1), Odczytany(2), Odczytany(3)};
        d.ZwolnijLinieWybranych();
        QVERIFY(!d.FKontaSts[0].InfoLinie && !d.FKontaSts[0].DaneLinie);
        QCOMPARE(d.FKontaSts[0].ileKasyLeft, 1);
        QVERIFY(d.FKontaSts[1].InfoLinie && d.FKontaSts[2].InfoLinie);
        d.ZwolnijLinie(2);
        QVERIFY(!d.FKontaSts[2].InfoLinie);
        d.ZwolnijLinie(3);
        d.ZwolnijLinie(-1);
        d.WyczyscSts(7);
        d.WyczyscSts(1);
        QCOMPARE(d.FKontaSts[1], TKontoSts{});
    }
};

QTEST_GUILESS_MAIN(TestDaneKont)
#include "tst_danekont.moc"
