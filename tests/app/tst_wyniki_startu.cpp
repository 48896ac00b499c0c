#include "OknoObserwacji.h"
#include "Straznik.h"
#include "app/PasekBledow.h"
#include "components/Czcionki.h"
#include "model/Komunikat.h"
#include "model/StanKontPlik.h"
#include "provider/StartDanych.h"

#include "support/Kontrolka.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int gRozmow = 3000;

// Account "a" read by a cycle, "b" left out of it; both with stored calls and free
// minutes no analysis gives, so that the records count as changed once read.
struct TStartZeStanem {
    TStartZeStanem()
    {
        okno.UstawZasobnikDostepny([] { return false; });
        okno.Cykl().UstawFabrykeKlienta(serwer.Fabryka());
        serwer.Odpowiedz = [](const TZadanie &z) {
            return z.Adres.endsWith(u"calls.php") ? StronaRozmow({}, QStringLiteral("3.21")) : QString();
        };
        // The queued hand-over cannot run before the event loop turns: whatever the
        // test does next, it does while the stored records are not in the window.
        okno.show();
    }
    // The files, and what a start-up in the foreground makes of them.
    bool ZapiszPliki()
    {
        TDaneKont dane;
        dane.UstawKonta({KontoObserwowane(QStringLiteral("a")), KontoObserwowane(QStringLiteral("b"), false)});
        dane.ZapiszKonta();
        kat.Zapisz(QFileInfo(PlikUstawien()).fileName(), "[Konf]\r\nIloscProbCzytD=0\r\n");
        TKontaSts sts;
        for (int k = 0; k < 2; ++k) {
            TKontoSts s;
            s.DataOdczytu = 45000 + k;
            s.CzytSts = csOdczytano;
            s.ileKasyLeft = 700 + k;
            s.ileSecLeft = -7;
            for (int i = 0; i < gRozmow; ++i)
                s.Pol.append(TPolaczenie{45000.0 - i * 0.01, QStringLiteral("+4822%1").arg(i), 60, i % 3});
            sts.append(s);
        }
        dane.UstawStatusy(sts);
        TBrakKomunikatu cisza;
        dane.ZapiszStanKont(cisza);
        zwykly.UstawKonta(dane.Konta());
        return WczytajWynikiStartu(zwykly, {}, cisza, [](const std::exception &) {}) && zwykly.StanZmieniony();
    }
    static TKontaSts Zapisane()
    {
        TDaneKont d;
        TBrakKomunikatu cisza;
        d.WczytajStanKont(cisza);
        return d.KontaSts();
    }
    TKatalogTestu kat;
    TSerwerPozorny serwer;
    TDaneKont zwykly;
    bool pliki = ZapiszPliki(); // before the window reads them
    TMainForm okno;
};

} // namespace

// The window shows before the stored calls are read; what it does meanwhile keeps the
// records whole.
class TestWynikiStartu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ZarejestrujCzcionki();
        QLocale::setDefault(Polski());
    }

    // The records come in through the event loop alone, as a plain start-up reads them.
    void wynikiPrzychodzaSame()
    {
        TStartZeStanem t;
        QVERIFY(t.pliki);
        QVERIFY(t.okno.WynikiWTle());
        QAction *billing = Kontrolka<QAction>(t.okno, "Pokabilling1");
        QVERIFY(!billing->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!t.okno.WynikiWTle(), 30000);
        QVERIFY(billing->isEnabled());
        QCOMPARE(std::as_const(t.okno).Dane().KontaSts(), t.zwykly.KontaSts());
        QCOMPARE(std::as_const(t.okno).Dane().StanZmieniony(), true);
    }

    // A close before the records are in waits for them and writes them whole, as the
    // plain start-up's close would.
    void zamkniecieWTrakcie()
    {
        TStartZeStanem t;
        QVERIFY(t.pliki);
        QSignalSpy koniec(&t.okno, &TMainForm::Zakonczono);
        QVERIFY(t.okno.WynikiWTle());
        QVERIFY(t.okno.close());
        QVERIFY(t.okno.Zamknieta());
        QCOMPARE(koniec.size(), 1);
        QVERIFY(!t.okno.WynikiWTle());
        TBrakKomunikatu cisza;
        QCOMPARE(t.kat.Czytaj(QStringLiteral("KontaSts.kes")), StanDoBajtow(t.zwykly.KontaSts(), cisza));
    }

    // A cycle started before the records are in reads with them: the account it leaves
    // out keeps its calls, on screen and on disk, and the late hand-over changes nothing.
    void czytanieWTrakcie()
    {
        TStartZeStanem t;
        QVERIFY(t.pliki);
        QVERIFY(t.okno.WynikiWTle());
        Kontrolka<QPushButton>(t.okno, "bbCzytajDane")->click();
        QVERIFY(!t.okno.WynikiWTle());
        QCoreApplication::sendPostedEvents();
        const TKontaSts &sts = std::as_const(t.okno).Dane().KontaSts();
        QCOMPARE(t.serwer.Ile(QStringLiteral("POST")), 1);
        QCOMPARE(sts[0].CzytSts, csOdczytano);
        QCOMPARE(sts[0].ileKasyLeft, 321);
        QVERIFY(sts[0].Pol.isEmpty());
        QCOMPARE(sts[1], t.zwykly.KontaSts()[1]);
        const TKontaSts zapisane = TStartZeStanem::Zapisane();
        QCOMPARE(zapisane.size(), 2);
        QCOMPARE(zapisane[0].ileKasyLeft, 321);
        QCOMPARE(zapisane[1].Pol, t.zwykly.KontaSts()[1].Pol);
    }

    void raportPliku_data()
    {
        QTest::addColumn<bool>("zasobnik");
        QTest::newRow("tray") << true;
        QTest::newRow("no tray") << false;
    }

    // The status file's report comes after the window has shown: a start that stays in
    // the tray still gives it to the window's line, not to a box nobody sees.
    void raportPliku()
    {
        QFETCH(bool, zasobnik);
        TKatalogTestu kat;
        TDaneKont dane;
        dane.UstawKonta({KontoObserwowane(QStringLiteral("a"))});
        dane.ZapiszKonta();
        kat.Zapisz(QStringLiteral("KontaSts.kes"),
                   "<KontaSts><KontoSts_0><CzytSts>x</CzytSts></KontoSts_0></KontaSts>");
        const TStraznik straznik;
        TMainForm okno;
        okno.UstawZasobnikDostepny([zasobnik] { return zasobnik; });
        okno.PokazNaStarcie(true);
        QTRY_VERIFY_WITH_TIMEOUT(!okno.WynikiWTle(), 30000);
        Kontrolka<QTimer>(okno, "TimerParam")->stop();
        auto *pasek = Skladnik<TPasekBledow>(okno);
        const bool wLinii =
            pasek->isVisibleTo(&okno) && pasek->findChild<QLabel *>()->text().contains(u"KontaSts.kes.bak");
        QCOMPARE(wLinii, zasobnik);
        if (zasobnik) {
            QVERIFY(okno.isHidden());
            QCOMPARE(straznik.Teksty, QStringList());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(straznik.Teksty.size(), 1, 30000);
            QVERIFY2(straznik.Teksty[0].contains(u"KontaSts.kes.bak"), qPrintable(straznik.Teksty[0]));
        }
    }

    // The records come in while a box is open over the window; the status file's own
    // report waits for its answer instead of coming up over it.
    void wynikiPodBoksem()
    {
        TKatalogTestu kat;
        TDaneKont dane;
        dane.UstawKonta({KontoObserwowane(QStringLiteral("a"))});
        dane.ZapiszKonta();
        kat.Zapisz(QStringLiteral("KontaSts.kes"),
                   "<KontaSts><KontoSts_0><CzytSts>x</CzytSts></KontoSts_0></KontaSts>");
        TMainForm okno;
        okno.UstawZasobnikDostepny([] { return false; });
        okno.show();
        // Opened before the event loop turns, so before the records can come in.
        QMessageBox pierwszy(QMessageBox::Information, QStringLiteral("Kestrova"), QStringLiteral("pierwszy"),
                             QMessageBox::Ok, &okno);
        bool wPodBoksem = false;
        QStringList potem;
        qsizetype potemPrzedOdpowiedzia = -1;
        QElapsedTimer czas;
        czas.start();
        QTimer straz;
        straz.setInterval(10);
        connect(&straz, &QTimer::timeout, [&] {
            QWidget *okienko = QApplication::activeModalWidget();
            if (okienko == &pierwszy) {
                if (okno.WynikiWTle() && czas.elapsed() < 30000)
                    return;
                wPodBoksem = !okno.WynikiWTle();
                potemPrzedOdpowiedzia = potem.size();
                pierwszy.reject();
            } else if (auto *box = qobject_cast<QMessageBox *>(okienko)) {
                potem << box->text();
                box->reject();
            }
        });
        straz.start();
        pierwszy.exec();
        QVERIFY(wPodBoksem);
        QCOMPARE(potemPrzedOdpowiedzia, 0);
        QTRY_COMPARE_WITH_TIMEOUT(potem.size(), 1, 30000);
        QVERIFY2(potem[0].contains(u"KontaSts.kes.bak"), qPrintable(potem[0]));
        QCOMPARE(std::as_const(okno).Dane().KontaSts().size(), 1);
    }
};

QTEST_MAIN(TestWynikiStartu)
#include "tst_wyniki_startu.moc"
