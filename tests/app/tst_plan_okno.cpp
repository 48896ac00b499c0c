#include "OknoObserwacji.h"
#include "Straznik.h"
#include "app/AboutForm.h"
#include "components/Czcionki.h"
#include "dialogs/KonfForm.h"
#include "model/ini/Blad.h"

#include "support/Kontrolka.h"
#include "support/OknoModalne.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestPlanOkno : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ZarejestrujCzcionki();
        QLocale::setDefault(Polski());
    }

    // The schedule reads as the button does, without a question, and counts from
    // the cycle's start.
    void planCzyta()
    {
        TOknoObserwacji t({KontoObserwowane("a"), KontoObserwowane("b", false), KontoObserwowane("c")},
                          UstawieniaObserwacji);
        TStraznik straznik;
        QVERIFY(Kontrolka<QTimer>(*t.okno, "TimerObserwacji")->isActive());
        QCOMPARE(t.okno->Obserwacja().CoIleMinut, 30);
        QCOMPARE(t.Tyknij(0), TKrokPlanu::Czytaj); // never read before
        QCOMPARE(t.serwer.Ile(QStringLiteral("POST")), 2);
        QCOMPARE(t.okno->Dane().Sts(0).CzytSts, csOdczytano);
        QCOMPARE(t.okno->Dane().Sts(1).CzytSts, csNieCzytano);
        QCOMPARE(Kontrolka<QLabel>(*t.okno, "lInfo")->text(), QStringLiteral("...nic nie robie..."));
        QVERIFY(Kontrolka<QPushButton>(*t.okno, "bbCzytajDane")->isEnabled());
        const TDateTime start = t.okno->Dane().LastCzyt();
        QVERIFY(std::abs(start - Teraz()) < 1.0 / 24 / 60);

        QCOMPARE(t.Tyknij(29), TKrokPlanu::Czekaj);
        QCOMPARE(t.Tyknij(31), TKrokPlanu::Czytaj);
        QCOMPARE(t.serwer.Ile(QStringLiteral("POST")), 4);
        QCOMPARE(straznik.Teksty, QStringList());
    }

    // Where the button would ask, the schedule skips without a box.
    void pominiecieBezPytania()
    {
        TOknoObserwacji t({KontoObserwowane("a")}, UstawieniaObserwacji);
        TStraznik straznik;
        t.okno->Dane().UstawLastCzyt(Teraz() + 5.0 / 24 / 60); // the clock was set back
        QCOMPARE(t.Tyknij(0), TKrokPlanu::Pomin);
        QCOMPARE(t.serwer.Zadania.size(), 0);
        QCOMPARE(straznik.Teksty, QStringList());
    }

    // "Po zakończeniu pokaż billing" opens the view after a click, not after the schedule:
    // a dialog nobody closes would hold every later tick back.
    void billingTylkoPoKliknieciu()
    {
        TOknoObserwacji t({KontoObserwowane("a")}, UstawieniaObserwacji);
        t.okno->findChild<QAction *>(QStringLiteral("Pozakoczeniupokabilling1"))->setChecked(true);
        TStraznik straznik;
        QCOMPARE(t.Tyknij(0), TKrokPlanu::Czytaj);
        QCOMPARE(straznik.Teksty, QStringList());
        t.zegar.Ustaw(t.start + 31.0 / 24 / 60);
        QTest::mouseClick(Kontrolka<QPushButton>(*t.okno, "bbCzytajDane"), Qt::LeftButton);
        QCOMPARE(straznik.Teksty.size(), 1);
    }

    // A tick due during a cycle waits for its end and finds the interval started again.
    void odlozenieWCzasieCyklu()
    {
        TOknoObserwacji t({KontoObserwowane("a"), KontoObserwowane("b")}, UstawieniaObserwacji);
        QList<TKrokPlanu> kroki;
        const auto strony = t.serwer.Odpowiedz;
        t.serwer.Odpowiedz = [&](const TZadanie &z) {
            if (z.Metoda == u"POST" && kroki.isEmpty()) {
                kroki << t.Tyknij(45);
                t.zegar.Ustaw(t.start + 1.0 / 24 / 60);
            }
            return strony(z);
        };
        QTest::mouseClick(Kontrolka<QPushButton>(*t.okno, "bbCzytajDane"), Qt::LeftButton);
        QCOMPARE(kroki, QList<TKrokPlanu>({TKrokPlanu::Odloz}));
        QCOMPARE(t.serwer.Ile(QStringLiteral("POST")), 2);
        QVERIFY(!Skladnik<TPlanCzytania>(*t.okno)->Odlozony());
    }

    // A tick due while the settings dialog is open reads once it has closed and its
    // settings are taken; one held back by another modal box, once that box is gone.
    void odlozenieWDialogu()
    {
        TOknoObserwacji t({KontoObserwowane("a")}, UstawieniaObserwacji);
        QList<TKrokPlanu> kroki;
        int zadaniaWOknie = -1;
        PoOtwarciu<TKonfForm>([&](TKonfForm &f) {
            kroki << t.Tyknij(0);
            zadaniaWOknie = int(t.serwer.Zadania.size());
            Kontrolka<QCheckBox>(f, "cbZapBillingi")->setChecked(true);
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        Kontrolka<QAction>(*t.okno, "Konfiguracja1")->trigger();
        QCOMPARE(kroki, QList<TKrokPlanu>({TKrokPlanu::Odloz}));
        QCOMPARE(zadaniaWOknie, 0);
        QCOMPARE(t.serwer.Ile(QStringLiteral("POST")), 1);
        QVERIFY(t.okno->Dane().Konf().ZapisujLogPoCzyt);
        QVERIFY(QFileInfo(t.kat.Sciezka(QStringLiteral("Billingi"))).isDir()); // read with the new settings

        PoOtwarciu<TAboutForm>([&](TAboutForm &f) {
            kroki << t.Tyknij(40);
            f.reject();
        });
        Kontrolka<QAction>(*t.okno, "Oprogramie1")->trigger();
        QCOMPARE(kroki.last(), TKrokPlanu::Odloz);
        QTRY_COMPARE(t.serwer.Ile(QStringLiteral("POST")), 2);
    }

    // A tick held back by a dialog that a close by the system ends never reads.
    void zamkniecieZOdlozonym()
    {
        TOknoObserwacji t({KontoObserwowane("a")}, UstawieniaObserwacji);
        PoOtwarciu<TKonfForm>([&](TKonfForm &f) {
            QCOMPARE(t.Tyknij(0), TKrokPlanu::Odloz);
            f.reject();
            t.okno->ZamknijNaZadanie();
        });
        Kontrolka<QAction>(*t.okno, "Konfiguracja1")->trigger();
        QVERIFY(t.okno->Zamknieta());
        QCoreApplication::processEvents(); // the unblocked window's queued tick
        QCOMPARE(t.serwer.Zadania.size(), 0);
    }

    // Settings changed in the dialog start and stop the schedule.
    void wlaczanieWDialogu()
    {
        TOknoObserwacji t({KontoObserwowane("a")}, "[Obserwacja]\r\nCoIleMinut=0\r\n");
        QVERIFY(!Kontrolka<QTimer>(*t.okno, "TimerObserwacji")->isActive());
        PoOtwarciu<TKonfForm>([](TKonfForm &f) {
            Kontrolka<QLineEdit>(f, "eCoIleMinut")->setText(QStringLiteral("60"));
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        Kontrolka<QAction>(*t.okno, "Konfiguracja1")->trigger();
        QVERIFY(Kontrolka<QTimer>(*t.okno, "TimerObserwacji")->isActive());
        t.okno->close();
        const TIniPlik ini(PlikUstawien());
        QCOMPARE(ini.CzytajInt(QStringLiteral("Obserwacja"), QStringLiteral("CoIleMinut"), 0), 60);
    }
};

QTEST_MAIN(TestPlanOkno)
#include "tst_plan_okno.moc"
