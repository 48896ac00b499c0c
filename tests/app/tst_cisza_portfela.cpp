#include "model/Bezpieczenstwo.h"
#include "model/DaneKont.h"
#include "model/KonfIni.h"
#include "model/ini/Ini.h"
#include "provider/PortfelSystemowy.h"

#include "support/Katalog.h"
#include "support/Kestrova.h"
#include "support/TestMilczacejSluzby.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Three accounts whose passwords are in the keyring, the setting on.
void KontaWPortfelu(const TKatalogTestu &kat)
{
    TKonta konta;
    for (const char *d : {"a.localhost", "b.localhost", "c.localhost"})
        konta << TKonto{QLatin1String(d), KodujTekst("jan"), "", QLatin1String(d), true};
    TDaneKont dane;
    dane.UstawKonta(konta);
    dane.ZapiszKonta();
    TKonf konf = KonfDomyslna;
    konf.Portfel = true;
    TIniPlik ini(kat.Sciezka(QStringLiteral("kestrova.ini")));
    ZapiszUstawienia(ini, konf, 0);
    ZapiszBezpieczenstwo(ini, konf);
    ini.Zapisz();
}

} // namespace

// The real program, the window and the check, against a Secret Service that takes every
// call and never replies. Before the deadline, three accounts took 150 s and SIGTERM was
// honoured only after 45 s.
class TestCiszaPortfela : public TTestMilczacejSluzby {
    Q_OBJECT

private slots:
    // One deadline for the whole check; every account says why it was not read.
    void sprawdzenieTrzechKont()
    {
        TKatalogTestu kat;
        KontaWPortfelu(kat);
        QElapsedTimer zegar;
        zegar.start();
        TKestrova program({QStringLiteral("--sprawdz"), QStringLiteral("--json")});
        QVERIFY(program.Koniec());
        const qint64 ms = zegar.elapsed();
        qInfo("check of three accounts: %lld ms", ms);
        QVERIFY2(ms < 3 * TPortfelSystemowy::CzasOdpowiedziMs, qPrintable(QString::number(ms)));
        QCOMPARE(program.Kod(), 2);
        const QJsonArray konta = QJsonDocument::fromJson(program.WyjscieBajty()).object()["accounts"].toArray();
        QCOMPARE(konta.size(), 3);
        for (const auto &k : konta)
            QCOMPARE(k.toObject()["error"].toString(),
                     QStringLiteral("Hasło niedostępne: portfel systemowy jest zamknięty lub niedostępny."));
    }

    void sygnalWTrakcieWywolania_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<bool>("okno");
        QTest::addColumn<bool>("konta");
        QTest::newRow("check") << QStringList{"--sprawdz"} << false << true;
        QTest::newRow("window reading at start") << QStringList{"/C"} << true << true;
        QTest::newRow("window's first start") << QStringList{} << true << false;
    }

    // SIGTERM while the program waits for the keyring ends it at once, well before the
    // deadline would have.
    void sygnalWTrakcieWywolania()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(bool, okno);
        QFETCH(bool, konta);
        TKatalogTestu kat;
        if (konta)
            KontaWPortfelu(kat);
        TKestrova program(argumenty, okno ? ZOknem() : BezEkranu());
        QVERIFY(program.Proces().waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(FSluzba->Pytal(program.Pid()), 30000);
        QElapsedTimer zegar;
        zegar.start();
        program.Wyslij(SIGTERM);
        QVERIFY(program.Koniec());
        const qint64 ms = zegar.elapsed();
        qInfo("SIGTERM to the end: %lld ms", ms);
        QVERIFY2(ms < 4000, qPrintable(QString::number(ms)));
        QVERIFY2(program.Kod() != -1, qPrintable(program.Bledy()));
    }
};

QTEST_GUILESS_MAIN(TestCiszaPortfela)
#include "tst_cisza_portfela.moc"
