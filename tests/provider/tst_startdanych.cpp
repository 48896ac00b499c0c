#include "analysis/Analiza.h"
#include "model/Komunikat.h"
#include "model/StanKontPlik.h"
#include "model/ini/Blad.h"
#include "provider/StartDanych.h"

#include "support/Katalog.h"

#include <QDir>
#include <QtTest>
#include <atomic>

namespace {

const QByteArray gPlik = "KontaSts.kes";
const TMaski gMaski = {QStringLiteral("+48221000")};

// Two accounts' records of calls; the free minutes stored as 0, which the analysis
// does not give, unless `przeliczone` stores what it gives.
QByteArray Plik(bool przeliczone)
{
    TKontaSts sts;
    for (int k = 0; k < 2; ++k) {
        TKontoSts s;
        s.DataOdczytu = 45000.5 + k;
        s.CzytSts = csOdczytano;
        s.ileKasyLeft = 100 * (k + 1);
        s.ileDaysLeft = 20;
        for (int i = 0; i < 50; ++i)
            s.Pol.append(TPolaczenie{45000.0 - i * 0.1, QStringLiteral("+4822%1").arg(1000 + i), 30 + i, i % 2});
        sts.append(s);
    }
    if (przeliczone)
        PrzeliczWszystkie(sts, TKonf{}, gMaski);
    TBrakKomunikatu cisza;
    return StanDoBajtow(sts, cisza);
}

struct TWynik {
    bool Zrobione = false;
    TKontaSts Sts;
    bool Zmieniony = false;
    QStringList Raporty;
    QMap<QString, QByteArray> Pliki; // the data directory afterwards
};

void Dane(TDaneKont &d, int konta, bool zapisuj)
{
    TKonta lista;
    for (int i = 0; i < konta; ++i)
        lista.append(TKonto{QStringLiteral("k%1").arg(i), {}, {}, QStringLiteral("acme.localhost")});
    d.UstawKonta(lista);
    d.Konf().ZapisujStanKont = zapisuj;
}

enum class TSposob { WPierwszymPlanie, WTle, WczesnieWTle };

// One start-up's reading over `plik` (absent when null): in the foreground, on the
// worker once the settings are in, or on the worker started before them.
void Start(const QByteArray &plik, int konta, bool zapisuj, TSposob sposob, TWynik &w)
{
    TKatalogTestu kat;
    if (!plik.isNull())
        kat.Zapisz(gPlik, plik);
    TDaneKont d;
    Dane(d, konta, zapisuj);
    const TRaportBledu raport = [&](const std::exception &e) { w.Raporty << TekstBledu(e); };
    if (sposob != TSposob::WPierwszymPlanie) {
        TWynikiWTle tlo;
        if (sposob == TSposob::WczesnieWTle) {
            tlo.Czytaj();
            // Nothing is taken in before the settings say what comes of the reading.
            QVERIFY(!tlo.Trwa());
            QVERIFY(!tlo.Przejmij(d, raport));
        }
        std::atomic<bool> gotowe{false};
        const bool zaczete = tlo.Rozpocznij(d, gMaski, [&] { gotowe = true; });
        QCOMPARE(tlo.Trwa(), zaczete);
        w.Zrobione = tlo.Przejmij(d, raport);
        QCOMPARE(w.Zrobione, zaczete);
        QCOMPARE(gotowe.load(), zaczete);
        QVERIFY(!tlo.Trwa());
        QVERIFY(!tlo.Przejmij(d, raport));
    } else {
        TBrakKomunikatu cisza;
        w.Zrobione = WczytajWynikiStartu(d, gMaski, cisza, raport);
    }
    // The two runs read in directories of their own.
    const QString sciezka = QFileInfo(kat.Sciezka(gPlik)).path();
    for (QString &r : w.Raporty)
        r.replace(sciezka, QStringLiteral("<katalog>"));
    w.Sts = d.KontaSts();
    w.Zmieniony = d.StanZmieniony();
    const QDir katalog(sciezka);
    for (const QString &nazwa : katalog.entryList(QDir::Files))
        w.Pliki[nazwa] = kat.Czytaj(nazwa);
}

} // namespace

// The stored results read on a worker thread come out as those of the plain start-up.
class TestStartDanych : public QObject {
    Q_OBJECT

private slots:
    void jakWPierwszymPlanie_data()
    {
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<int>("konta");
        QTest::addColumn<bool>("zapisuj");
        QTest::addColumn<bool>("zmieniony");
        const QByteArray zly = Plik(true).replace("<CzasTrw>30</CzasTrw>", "<CzasTrw>x9</CzasTrw>");
        QTest::newRow("brak pliku") << QByteArray() << 2 << true << true;
        QTest::newRow("przeliczony") << Plik(true) << 2 << true << false;
        QTest::newRow("minuty do przeliczenia") << Plik(false) << 2 << true << true;
        QTest::newRow("mniej rekordów niż kont") << Plik(true) << 3 << true << true;
        QTest::newRow("więcej rekordów niż kont") << Plik(true) << 1 << true << false;
        QTest::newRow("wartość, która się nie zamienia") << zly << 2 << true << true;
        QTest::newRow("nieznany element")
            << Plik(true).replace("<CzytSts>", "<Uwagi>u</Uwagi><CzytSts>") << 2 << true << true;
        QTest::newRow("niedomknięty") << Plik(true).chopped(20) << 2 << true << true;
        QTest::newRow("czytanie w toku") << Plik(true).replace("<CzytSts>2</CzytSts>", "<CzytSts>1</CzytSts>") << 2
                                         << true << false;
        QTest::newRow("stan nie zapisywany") << Plik(false) << 2 << false << true;
        // The reading started early leaves no copy aside and no report.
        QTest::newRow("nie zapisywany, z błędem") << zly << 2 << false << true;
    }
    void jakWPierwszymPlanie()
    {
        QFETCH(QByteArray, plik);
        QFETCH(int, konta);
        QFETCH(bool, zapisuj);
        QFETCH(bool, zmieniony);
        TWynik zwykly;
        Start(plik, konta, zapisuj, TSposob::WPierwszymPlanie, zwykly);
        QCOMPARE(zwykly.Zmieniony, zmieniony);
        for (const TSposob sposob : {TSposob::WTle, TSposob::WczesnieWTle}) {
            TWynik wTle;
            Start(plik, konta, zapisuj, sposob, wTle);
            QCOMPARE(wTle.Zrobione, zwykly.Zrobione);
            QCOMPARE(wTle.Sts.size(), zwykly.Sts.size());
            for (qsizetype i = 0; i < zwykly.Sts.size(); ++i)
                QVERIFY2(wTle.Sts[i] == zwykly.Sts[i], qPrintable(QString::number(i)));
            QCOMPARE(wTle.Zmieniony, zwykly.Zmieniony);
            QCOMPARE(wTle.Raporty, zwykly.Raporty);
            QCOMPARE(wTle.Pliki, zwykly.Pliki);
        }
        // Each row shows what it is meant to: records of calls, analysed.
        if (zapisuj && !plik.isNull() && zwykly.Raporty.isEmpty()) {
            QCOMPARE(zwykly.Sts.size(), std::max(konta, 2));
            QVERIFY(!zwykly.Sts[0].Pol.isEmpty());
            QVERIFY(zwykly.Sts[0].InfoLinie.has_value());
        }
    }

    // The owner going away while the worker reads waits for it and leaves the file alone.
    void koniecWlasciciela()
    {
        TKatalogTestu kat;
        const QByteArray plik = Plik(false);
        kat.Zapisz(gPlik, plik);
        TDaneKont d;
        Dane(d, 2, true);
        {
            TWynikiWTle tlo;
            QVERIFY(tlo.Rozpocznij(d, {}, {}));
        }
        QCOMPARE(kat.Czytaj(gPlik), plik);
        QCOMPARE(d.KontaSts(), TKontaSts(2));
    }

    // A window gone before its settings were read leaves a faulty file where it is,
    // with no copy aside; a reading dropped for them starts afresh when they change.
    void koniecPrzedUstawieniami()
    {
        TKatalogTestu kat;
        const QByteArray zly = Plik(true).replace("<CzasTrw>30</CzasTrw>", "<CzasTrw>x9</CzasTrw>");
        kat.Zapisz(gPlik, zly);
        {
            TWynikiWTle tlo;
            tlo.Czytaj();
        }
        QCOMPARE(QDir(QFileInfo(kat.Sciezka(gPlik)).path()).entryList(QDir::Files),
                 QStringList{QString::fromLatin1(gPlik)});

        kat.Zapisz(gPlik, Plik(false));
        TDaneKont d;
        Dane(d, 2, false);
        TWynikiWTle tlo;
        tlo.Czytaj();
        QVERIFY(!tlo.Rozpocznij(d, gMaski, {}));
        QVERIFY(!tlo.Trwa());
        d.Konf().ZapisujStanKont = true;
        QVERIFY(tlo.Rozpocznij(d, gMaski, {}));
        QVERIFY(tlo.Trwa());
        QVERIFY(tlo.Przejmij(d, [](const std::exception &e) { QFAIL(e.what()); }));
        QCOMPARE(d.KontaSts().size(), 2);
        QVERIFY(d.Sts(0).InfoLinie.has_value());
        QVERIFY(d.StanZmieniony());
    }
};

QTEST_GUILESS_MAIN(TestStartDanych)
#include "tst_startdanych.moc"
