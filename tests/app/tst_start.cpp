#include "OknoObserwacji.h"
#include "Straznik.h"
#include "app/DrugiStart.h"
#include "app/PasekBledow.h"
#include "app/Zasobnik.h"
#include "app/obserwacja/Autostart.h"
#include "components/Czcionki.h"
#include "dialogs/KonfForm.h"
#include "model/BlokadaKatalogu.h"
#include "model/Dziennik.h"

#include "support/Kestrova.h"
#include "support/Kontrolka.h"
#include "support/OknoModalne.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QtTest>
#include <optional>

namespace {

// The window as the program makes it, on accounts and settings written for the test,
// its provider scripted, not yet shown.
struct TOknoStartu {
    explicit TOknoStartu(bool zasobnik)
    {
        okno.UstawZasobnikDostepny([zasobnik] { return zasobnik; });
        okno.Cykl().UstawFabrykeKlienta(serwer.Fabryka());
        serwer.Odpowiedz = [](const TZadanie &) { return QString(); };
    }
    static bool ZapiszPliki(const TKatalogTestu &kat)
    {
        TDaneKont dane;
        dane.UstawKonta({KontoObserwowane(QStringLiteral("a"))});
        dane.ZapiszKonta();
        kat.Zapisz(QFileInfo(PlikUstawien()).fileName(),
                   "[Konf]\r\nIloscProbCzytD=0\r\n[Obserwacja]\r\nCoIleMinut=30\r\n");
        return true;
    }
    TKatalogTestu kat;
    bool pliki = ZapiszPliki(kat); // before the window reads them
    TSerwerPozorny serwer;
    TMainForm okno;
};

bool IkonaWidoczna(const TMainForm &okno) { return Skladnik<TZasobnik>(okno)->Ikona()->isVisible(); }

} // namespace

// How the window starts: with the desktop, in the tray, and when started again.
class TestStart : public QObject {
    Q_OBJECT

    QTemporaryDir FRuntime;
    QTemporaryDir FKonfiguracja;

private slots:
    void initTestCase()
    {
        ZarejestrujCzcionki();
        QLocale::setDefault(Polski());
        // Private to the test, and passed on to the programs it starts.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FRuntime.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(FKonfiguracja.path()));
    }

    // The entry follows the check box when OK is pressed, and only then.
    void autostartWDialogu()
    {
        TOknoObserwacji t({KontoObserwowane("a")}, UstawieniaObserwacji);
        const QString plik = PlikAutostartu();
        QVERIFY(plik.startsWith(FKonfiguracja.path()));
        const auto zaznacz = [&](bool wlaczony, const char *przycisk) {
            PoOtwarciu<TKonfForm>([=](TKonfForm &f) {
                Kontrolka<QCheckBox>(f, "cbAutostart")->setChecked(wlaczony);
                Kontrolka<QPushButton>(f, przycisk)->click();
            });
            Kontrolka<QAction>(*t.okno, "Konfiguracja1")->trigger();
        };
        zaznacz(true, "bbAnuluj");
        QVERIFY(!QFile::exists(plik));
        zaznacz(true, "bbOK");
        QVERIFY(t.okno->Obserwacja().Autostart);
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("\nExec=" + QFile::encodeName(ProgramAutostartu()) + " --zasobnik\n"));
        zaznacz(false, "bbAnuluj");
        QVERIFY(QFile::exists(plik));
        zaznacz(false, "bbOK");
        QVERIFY(!QFile::exists(plik));
        QVERIFY(!t.okno->Obserwacja().Autostart);
    }

    // A failed write says so and leaves the setting as the disk has it.
    void autostartBlad()
    {
        TOknoObserwacji t({KontoObserwowane("a")}, UstawieniaObserwacji);
        QDir(FKonfiguracja.path()).rmdir(QStringLiteral("autostart"));
        QFile zawada(FKonfiguracja.filePath(QStringLiteral("autostart")));
        QVERIFY(zawada.open(QIODevice::WriteOnly));
        zawada.close();
        // Answers the error's box, once the dialog is through.
        std::optional<TStraznik> straznik;
        PoOtwarciu<TKonfForm>([&](TKonfForm &f) {
            Kontrolka<QCheckBox>(f, "cbAutostart")->setChecked(true);
            straznik.emplace();
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        Kontrolka<QAction>(*t.okno, "Konfiguracja1")->trigger();
        QVERIFY(zawada.remove());
        QVERIFY(straznik);
        QCOMPARE(straznik->Teksty.size(), 1);
        QVERIFY(!t.okno->Obserwacja().Autostart);
    }

    void ukrytyStart_data()
    {
        QTest::addColumn<bool>("zasobnik");
        QTest::newRow("tray") << true;
        QTest::newRow("no tray") << false;
    }

    // Hidden in the tray when its icon is shown, else open as ever; the start-up has
    // run either way.
    void ukrytyStart()
    {
        QFETCH(bool, zasobnik);
        TOknoStartu t(zasobnik);
        t.okno.PokazNaStarcie(true);
        QCOMPARE(t.okno.isVisible(), !zasobnik);
        QCOMPARE(IkonaWidoczna(t.okno), zasobnik);
        QCOMPARE(t.okno.Obserwacja().CoIleMinut, 30);
        QVERIFY(Kontrolka<QTimer>(t.okno, "TimerObserwacji")->isActive());
        QCOMPARE(t.okno.Dane().Konta().size(), 1);

        // The session's close reaches a window that never left the tray, and it writes.
        UsunPlik(PlikUstawien());
        t.okno.ZamknijNaZadanie();
        QTRY_VERIFY_WITH_TIMEOUT(t.okno.Zamknieta(), 30000);
        QCOMPARE(TIniPlik(PlikUstawien()).CzytajInt(QStringLiteral("Obserwacja"), QStringLiteral("CoIleMinut"), 0), 30);
    }

    void raportyStartu_data()
    {
        QTest::addColumn<bool>("zasobnik");
        QTest::newRow("tray") << true;
        QTest::newRow("no tray") << false;
    }

    // What the start reports (here the log of an unattended run) waits in the window's
    // line when the window starts in the tray, where no box would be seen; an open
    // window shows its box as ever. The line outlives a good reading, not a dismissal.
    void raportyStartu()
    {
        QFETCH(bool, zasobnik);
        TOknoStartu t(zasobnik);
        DopiszDoDziennika(QStringLiteral("historia zablokowana"));
        const TStraznik straznik;
        t.okno.PokazNaStarcie(true);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(PlikDziennika()), 30000);
        auto *pasek = Skladnik<TPasekBledow>(t.okno);
        const auto wLinii = [&] {
            return pasek->isVisibleTo(&t.okno)
                   && pasek->findChild<QLabel *>()->text().contains(QStringLiteral("historia zablokowana"));
        };
        if (!zasobnik) {
            QCOMPARE(straznik.Teksty.size(), 1);
            QVERIFY(straznik.Teksty.constFirst().contains(QStringLiteral("historia zablokowana")));
            QVERIFY(!wLinii());
            return;
        }
        QCOMPARE(straznik.Teksty, QStringList());
        QVERIFY(wLinii());
        Kontrolka<QTimer>(t.okno, "TimerParam")->stop();
        // Read as a second start's /C reads: no click.
        QVERIFY(t.okno.DrugiStart(false, true));
        QTRY_VERIFY_WITH_TIMEOUT(t.serwer.Ile(QStringLiteral("POST")) == 1 && !t.okno.Zajete(), 30000);
        QVERIFY(wLinii());
        pasek->findChild<QToolButton *>()->click();
        QVERIFY(t.okno.DrugiStart(false, true));
        QTRY_VERIFY_WITH_TIMEOUT(t.serwer.Ile(QStringLiteral("POST")) == 2 && !t.okno.Zajete(), 30000);
        QVERIFY(!pasek->isVisibleTo(&t.okno));
        QCOMPARE(straznik.Teksty, QStringList());
    }

    // The real program started again brings the window back from the tray and ends
    // with status 0, having written nothing; /C makes the window read.
    void drugiStart()
    {
        TOknoStartu t(true);
        TBlokadaKatalogu blokada;
        QVERIFY(blokada.Zajmij());
        TSerwerStartow serwer;
        QVERIFY(serwer.Uruchom());
        serwer.UstawObsluge([&](const TDrugiStart &s) { return t.okno.DrugiStart(s.Pokaz, s.Czytaj); });
        t.okno.PokazNaStarcie(true);
        Kontrolka<QTimer>(t.okno, "TimerParam")->stop();
        QVERIFY(!t.okno.isVisible());
        const QStringList pliki = PlikiKatalogu(t.kat.Sciezka({}));

        QElapsedTimer czas;
        czas.start();
        TKestrova drugi({}, ZOknem());
        // The window answers from this event loop, which the wait keeps turning.
        QTRY_VERIFY_WITH_TIMEOUT(drugi.Proces().state() == QProcess::NotRunning, 30000);
        qInfo("second start: %lld ms", czas.elapsed());
        QCOMPARE(drugi.Kod(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(t.okno.isVisible() && QApplication::activeWindow() == &t.okno, 30000);
        QCOMPARE(PlikiKatalogu(t.kat.Sciezka({})), pliki);
        QCOMPARE(t.serwer.Zadania.size(), 0);

        // From the tray again, and asked to read: shown and read, as /C at start does.
        t.okno.hide();
        TKestrova czytaj({QStringLiteral("/C")}, ZOknem());
        QTRY_COMPARE_WITH_TIMEOUT(t.serwer.Ile(QStringLiteral("POST")), 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(czytaj.Proces().state() == QProcess::NotRunning, 30000);
        QCOMPARE(czytaj.Kod(), 0);
        QVERIFY(t.okno.isVisible());

        // A start for the tray leaves the window where it is.
        t.okno.hide();
        TKestrova doZasobnika({QStringLiteral("--zasobnik")}, ZOknem());
        QTRY_VERIFY_WITH_TIMEOUT(doZasobnika.Proces().state() == QProcess::NotRunning, 30000);
        QCOMPARE(doZasobnika.Kod(), 0);
        QCoreApplication::processEvents();
        QVERIFY(!t.okno.isVisible());
    }

    // /C asked while a dialog is open reads once it has closed; a closing window refuses.
    void czytanieOdlozone()
    {
        TOknoStartu t(false);
        t.okno.PokazNaStarcie(false);
        Kontrolka<QTimer>(t.okno, "TimerParam")->stop();
        qsizetype wDialogu = -1;
        PoOtwarciu<TKonfForm>([&](TKonfForm &f) {
            QVERIFY(t.okno.DrugiStart(true, true));
            QCoreApplication::processEvents();
            wDialogu = t.serwer.Zadania.size();
            f.reject();
        });
        Kontrolka<QAction>(t.okno, "Konfiguracja1")->trigger();
        QCOMPARE(wDialogu, 0);
        QTRY_COMPARE_WITH_TIMEOUT(t.serwer.Ile(QStringLiteral("POST")), 1, 30000);
        t.okno.close();
        QVERIFY(!t.okno.DrugiStart(true, true));
    }
};

QTEST_MAIN(TestStart)
#include "tst_start.moc"
