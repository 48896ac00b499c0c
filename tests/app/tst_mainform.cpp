/*
 * Drives the real main window through its menus, buttons and account list, and checks what it
 * shows, which requests it sends and what it leaves on disk. A test sets up a test folder, writes
 * account, status or settings files into it where it needs them, and only then builds the window,
 * which reads them at start-up. A scripted provider stands in for the network, and its reply
 * callback runs inside the reading cycle, so tests use it to look at the window, click or close it
 * half-way. A guard object collects the texts of message boxes and supplies the answer to
 * questions. Files are checked afterwards by loading them into a fresh model, so what the window
 * holds in memory cannot hide a missing write.
 */
#include "Straznik.h"
#include "app/AboutForm.h"
#include "app/ArgumentyStartu.h"
#include "app/BitBtnWithColor.h"
#include "app/ListaRysowana.h"
#include "app/MainForm.h"
#include "app/RysujKonto.h"
#include "components/Czcionki.h"
#include "components/RaportBledu.h"
#include "components/WynAkcja.h"
#include "components/WynLabel.h"
#include "model/Komunikat.h"
#include "model/KontaPlik.h"
#include "model/StanKontPlik.h"
#include "model/ini/Ini.h"
#include "model/ini/Pliki.h"
#include "support/KontaPrzykladowe.h"

#include "support/Katalog.h"
#include "support/KlientPozorny.h"
#include "support/Kontrolka.h"
#include "support/RekordyTestowe.h"
#include "support/StronaRozmow.h"
#include "support/ZegarTestowy.h"

#include <QAction>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// The second argument turns "a" into "a.example". Tests with several accounts tell their requests
// apart by such a part of the address, as in "myaccount.a.", so names in one test must differ.
TKonto Konto(const QString &nazwa, bool wybrane = true)
{
    return KontoTestowe(nazwa, nazwa + QStringLiteral(".example"), wybrane);
}

// Writes the program's files for a start as the model writes them.
void ZapiszPliki(const TKonta &konta, const TKontaSts &sts)
{
    // Both lists are set before either file is written. The status list may be shorter than the
    // account list or empty: startZeStanem stores one record for three accounts and expects the
    // window to fill in the other two.
    TDaneKont dane;
    dane.UstawKonta(konta);
    dane.UstawStatusy(sts);
    dane.ZapiszKonta();
    TBrakKomunikatu cisza;
    dane.ZapiszStanKont(cisza);
}

// Loads both files into a new model that shares nothing with a window, so a test sees only what
// reached the disk. The accounts are loaded before their statuses, in the order ZapiszPliki writes
// them. The caller owns the result and can only read it.
std::unique_ptr<const TDaneKont> WczytanePliki()
{
    auto dane = std::make_unique<TDaneKont>();
    dane->WczytajKonta();
    TBrakKomunikatu cisza;
    dane->WczytajStanKont(cisza);
    return dane;
}

// The enabled state of four controls, taken as one value so that a whole snapshot can be compared
// with ==. The initialisers in Kontrolki, gCzytanie and gSpoczynek go by position, so a field
// moved here must be moved in all three.
struct TKontrolkiOkna {
    bool ustawienia, czytaj, billing, przerwij;
    bool operator==(const TKontrolkiOkna &) const = default;
};

TKontrolkiOkna Kontrolki(const TMainForm &o)
{
    // Reads the live state at the moment of the call. During a cycle it must therefore be called
    // from the provider's reply callback, because by the time the click returns the controls are
    // back at rest.
    return {Kontrolka<QMenu>(o, "Ustawienia1")->isEnabled(), Kontrolka<QPushButton>(o, "bbCzytajDane")->isEnabled(),
            Kontrolka<QAction>(o, "Pokabilling1")->isEnabled(),
            Kontrolka<TBitBtnWithColor>(o, "bbPrzerwij")->isEnabled()};
}

// While a cycle runs only the stop button can be used; at rest it is the other way round for all
// four controls.
const TKontrolkiOkna gCzytanie{false, false, false, true};
const TKontrolkiOkna gSpoczynek{true, true, true, false};

QStringList Teksty(const QList<QAction *> &akcje)
{
    // Separators have no useful text, so they become "-". Comparing the lists then checks where
    // the separators stand as well as the names and order of the items.
    QStringList t;
    for (const QAction *a : akcje)
        t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return t;
}

// The provider's pages for every account; calls.php lists two calls.
QString Strony(const TZadanie &z)
{
    // Any other address gets an empty body, which is enough for logging in and out: cyklNaOknie
    // answers with this function and its selected accounts still end as csOdczytano.
    return z.Adres.endsWith(u"calls.php") ? StronaRozmow(WierszePrzykladowe(2)) : QString();
}

// The window started on the accounts written for the test, shown, its /C timer stopped.
struct TOknoTestowe {
    // The comma expression writes the files and then yields true, which turns the write into the
    // initialiser of a member. That is how it gets to run before the window's constructor, which a
    // statement in the body could not do.
    explicit TOknoTestowe(const TKonta &konta) : zapisane((ZapiszPliki(konta, {}), true))
    {
        okno.show();
        // A QVERIFY here would only leave the constructor, and the test would carry on with a
        // window that never appeared. Ending the run is the sure way to stop.
        if (!QTest::qWaitForWindowExposed(&okno))
            qFatal("the window did not appear");
        // Left running, the timer would tick in the middle of a test that processes events. Tests
        // that use this struct start their readings themselves.
        Kontrolka<QTimer>(okno, "TimerParam")->stop();
    }

    // The order of these three members matters, since they are initialised as declared: first the
    // folder, then the files in it, then the window that reads them. Destruction goes the other
    // way, so the window is gone before the folder object is.
    TKatalogTestu kat;
    bool zapisane;
    TMainForm okno;
};

} // namespace

// Stands in for the desktop's handler of a URL scheme.
class TOdbiorcaAdresow : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Adresy;
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so it has to stay a slot
    // taking a QUrl, and the string "Otworz" in pomoc has to change with it.
    void Otworz(const QUrl &adres) { Adresy << adres; }
};

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the one with the same name. The class has no fields: each test that opens
// a window makes its own folder, so no test relies on files left by another.
class TestMainForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once before the first test, so every window below is built with these fonts and
        // this default locale.
        ZarejestrujCzcionki();
        QLocale::setDefault(Polski());
    }

    void pierwszyStart()
    {
        // A start in a folder without any files: the window must come up with defaults and no
        // message, and closing it must create the files.
        TKatalogTestu kat;
        TStraznik straznik;
        {
            // The inner block destroys the window before the files are looked at, so the checks
            // below it see the final state on disk.
            TMainForm okno;
            const QString tytul = QStringLiteral("Kestrova v") + QStringLiteral(KESTROVA_WERSJA);
            QCOMPARE(okno.windowTitle(), tytul);
            QCOMPARE(TytulProgramu(), tytul);
            QCOMPARE(okno.size(), QSize(208, 491));
            QCOMPARE(Kontrolka<TListaRysowana>(okno, "lbKonta")->Count(), 0);
            QCOMPARE(Kontrolka<TListaRysowana>(okno, "lbKonta")->ItemHeight(), 72);
            QCOMPARE(Kontrolka<QLabel>(okno, "lInfo")->text(), QStringLiteral("...nic nie robie..."));
            // Checked before show(): the billing stays disabled until the results step has run,
            // and the timer is idle until then too. Both are expected to have changed after the
            // wait below.
            QVERIFY(!Kontrolka<QAction>(okno, "Pokabilling1")->isEnabled());
            QVERIFY(!Kontrolka<TBitBtnWithColor>(okno, "bbPrzerwij")->isEnabled());
            QVERIFY(!Kontrolka<QTimer>(okno, "TimerParam")->isActive());
            QCOMPARE(okno.Dane().Konf(), KonfDomyslna);

            okno.show();
            QVERIFY(QTest::qWaitForWindowExposed(&okno));
            // The results step ran (ZapisujStanKont is on by default) and the timer waits for /C.
            QTRY_VERIFY_WITH_TIMEOUT(!okno.WynikiWTle(), 30000);
            QVERIFY(Kontrolka<QAction>(okno, "Pokabilling1")->isEnabled());
            QVERIFY(Kontrolka<QTimer>(okno, "TimerParam")->isActive());
            QCOMPARE(Kontrolka<QTimer>(okno, "TimerParam")->interval(), 1000);
            // close() returns true only if the window accepted the event. Zamknieta is checked as
            // well because a close can be accepted while the shutdown is still waiting, as it is
            // during a reading.
            QVERIFY(okno.close());
            QVERIFY(okno.Zamknieta());
        }
        QCOMPARE(straznik.Teksty, QStringList());
        // The mask 0x0077 covers the read, write and execute bits of the group (0x0070) and of
        // others (0x0007). A file readable by everybody would leave 0x0044 here and fail; the
        // owner's bits are not looked at.
        QCOMPARE(QFile::permissions(kat.Sciezka(QStringLiteral("Konta.kes"))) & 0x0077, QFileDevice::Permissions());
        const auto zapisane = WczytanePliki();
        // The status file has to exist even though it holds no records. Without this line a
        // missing file could pass as an empty list below.
        QVERIFY(QFile::exists(kat.Sciezka(QStringLiteral("KontaSts.kes"))));
        QCOMPARE(zapisane->Konta().size(), 0);
        QCOMPARE(zapisane->KontaSts().size(), 0);
        const TIniPlik ini(PlikUstawien());
        // The list is compared whole, so an added, missing or reordered section fails the test.
        QCOMPARE(ini.Sekcje(),
                 QStringList({"MainForm", "Dane", "Konf", "Obserwacja", "Bezpieczenstwo", "Aktualizacja"}));
        // The same 208 as the width checked on the open window; the fallback of 0 would show up if
        // the key were missing.
        QCOMPARE(ini.CzytajInt("MainForm", "MainForm.Width", 0), 208);
        QVERIFY(ini.Klucze("MainForm").contains(QStringLiteral("Pozakoczeniupokabilling1.Checked")));
        QCOMPARE(ini.CzytajInt("Konf", "IloscProbCzytD", 0), 5);
    }

    void uklad()
    {
        TKatalogTestu kat;
        TMainForm okno;
        // The other tests find controls by these object names, and some names are also keys in the
        // settings file, such as "Pozakoczeniupokabilling1.Checked". Their odd spelling therefore
        // has to stay. QVERIFY2 prints the name that was not found.
        for (const char *nazwa : {"MainMenu1",
                                  "Ustawienia1",
                                  "Konfiguracja1",
                                  "Konta1",
                                  "Maskinanumeryptne1",
                                  "N1",
                                  "Pozakoczeniupokabilling1",
                                  "Pokabilling1",
                                  "Pomoc1",
                                  "Sprawdczyjestnowszawersja1",
                                  "N3",
                                  "Otwrzplikczytaj1",
                                  "N2",
                                  "Oprogramie1",
                                  "Panel1",
                                  "Panel2",
                                  "Panel3",
                                  "Panel4",
                                  "Panel5",
                                  "WynLabel1",
                                  "bbCzytajDane",
                                  "lbKonta",
                                  "lInfo",
                                  "bbPrzerwij",
                                  "WynDataSave1",
                                  "TimerParam"})
            QVERIFY2(okno.findChild<QObject *>(QLatin1String(nazwa)), nazwa);
        QCOMPARE(Teksty(Kontrolka<QMenuBar>(okno, "MainMenu1")->actions()),
                 QStringList({"Ustawienia", "Pokaż billing", "Pomoc"}));
        QCOMPARE(Teksty(Kontrolka<QMenu>(okno, "Ustawienia1")->actions()),
                 QStringList({"Konfiguracja", "Konta", "Maski na numery płatne", "-", "Po zakończeniu pokaż billing"}));
        QCOMPARE(Teksty(Kontrolka<QMenu>(okno, "Pomoc1")->actions()),
                 QStringList({"Sprawdź czy jest nowsza wersja", "-", "Otwórz plik \"czytaj\"", "-", "O programie"}));
        QVERIFY(Kontrolka<TWynAkcja>(okno, "Pozakoczeniupokabilling1")->isCheckable());
        QVERIFY(!Kontrolka<TWynAkcja>(okno, "Pozakoczeniupokabilling1")->isChecked());

        // Sizes are checked only once the window is on screen, when the layout has given the
        // panels their final geometry.
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QCOMPARE(Kontrolka<TWynLabel>(okno, "WynLabel1")->height(), 27);
        QCOMPARE(Kontrolka<TWynLabel>(okno, "WynLabel1")->text(), QStringLiteral("Autor: Zespół Kestrova"));
        QCOMPARE(Kontrolka<QFrame>(okno, "Panel5")->height(), 27);
        QCOMPARE(Kontrolka<QFrame>(okno, "Panel3")->height(), 28);
        QCOMPARE(Kontrolka<QFrame>(okno, "Panel4")->width(), 78);
        QCOMPARE(Kontrolka<TBitBtnWithColor>(okno, "bbPrzerwij")->size(), QSize(75, 21));
        QCOMPARE(Kontrolka<TBitBtnWithColor>(okno, "bbPrzerwij")->Color(), QColor(255, 0, 0));
        // The button's x is its left margin, so a width of the panel less twice that x means equal
        // margins on both sides. For example, with x = 4 in a panel 120 wide the button must be
        // 112 wide.
        QCOMPARE(Kontrolka<QPushButton>(okno, "bbCzytajDane")->width(),
                 Kontrolka<QFrame>(okno, "Panel5")->width() - 2 * Kontrolka<QPushButton>(okno, "bbCzytajDane")->x());
        okno.resize(300, 400);
        // The layout may follow the resize only after some events are processed, so this
        // comparison is retried until it holds or times out.
        QTRY_COMPARE(Kontrolka<QPushButton>(okno, "bbCzytajDane")->width(),
                     Kontrolka<QFrame>(okno, "Panel5")->width()
                         - 2 * Kontrolka<QPushButton>(okno, "bbCzytajDane")->x());
        // The two positions are brought into window coordinates before they are compared, because
        // x() counts from each panel's own parent. The left edge of Panel5 must lie 4 pixels to
        // the right of that of Panel2.
        QCOMPARE(Kontrolka<QFrame>(okno, "Panel2")->mapTo(&okno, QPoint()).x() + 4,
                 Kontrolka<QFrame>(okno, "Panel5")->mapTo(&okno, QPoint()).x());
    }

    void startZeStanem()
    {
        // One stored record for three accounts: the start must load it, add empty records for the
        // other two and recompute the derived figures.
        TKatalogTestu kat;
        TKontoSts s;
        s.DataOdczytu = Teraz() - 0.5;
        s.CzytSts = csOdczytano;
        s.ileKasyLeft = 250;
        s.ileDaysLeft = 20;
        s.Pol = {{Teraz() - 1, QStringLiteral("0048221234567"), 600, 0}};
        ZapiszPliki({Konto("a"), Konto("b"), Konto("c")}, {s});
        kat.Zapisz(QFileInfo(PlikUstawien()).fileName(), "[MainForm]\r\nPozakoczeniupokabilling1.Checked=True\r\n");

        TStraznik straznik;
        TMainForm okno;
        QCOMPARE(okno.Dane().KontaSts().size(), 3);
        // The constructor already makes a record for each account but does not take over the
        // stored ones. That happens after show(), in the results step awaited below.
        QCOMPARE(okno.Dane().Sts(0).CzytSts, csNieCzytano);
        QVERIFY(!Kontrolka<QAction>(okno, "Pokabilling1")->isEnabled());
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QTRY_VERIFY_WITH_TIMEOUT(!okno.WynikiWTle(), 30000);
        QVERIFY(Kontrolka<QAction>(okno, "Pokabilling1")->isEnabled());
        QVERIFY(Kontrolka<TWynAkcja>(okno, "Pozakoczeniupokabilling1")->isChecked());
        QCOMPARE(Kontrolka<TListaRysowana>(okno, "lbKonta")->Count(), 3);
        // The stored record and its figures recomputed; the records the file lacked, empty.
        QCOMPARE(okno.Dane().KontaSts().size(), 3);
        // The reference is taken only after the background step has finished, so it points at the
        // final record and not at the empty one seen earlier.
        const TKontoSts &wczytany = okno.Dane().Sts(0);
        QCOMPARE(wczytany.CzytSts, csOdczytano);
        QCOMPARE(wczytany.ileKasyLeft, 250);
        QVERIFY(wczytany.InfoLinie.has_value());
        // The record was stored without this field being set, so the value proves a recalculation:
        // 300 free minutes are 18000 seconds, less the one call of 600 seconds leaves 17400.
        QCOMPARE(wczytany.ileSecLeft, 300 * 60 - 600);
        QCOMPARE(okno.Dane().Sts(1), TKontoSts{});
        QCOMPARE(okno.Dane().Sts(2), TKontoSts{});
        QCOMPARE(straznik.Teksty, QStringList());
    }

    // The line above the list names the account to call from, follows the selection and
    // goes away when no account qualifies.
    void najlepszeKonto()
    {
        TKatalogTestu kat;
        // The free seconds are recomputed from the calls at the start.
        TKontoSts a = Odczytane(Teraz() - 0.5, 250, 20);
        // b is copied before a gets its call, so the two records differ in that call alone: a has
        // used 600 of its 300 × 60 seconds and has 290 minutes left, while b keeps all 300.
        const TKontoSts b = a;
        a.Pol = {{Teraz() - 1, QStringLiteral("0048221234567"), 600, 0}};
        ZapiszPliki({Konto("a"), Konto("b")}, {a, b});
        TMainForm okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        Kontrolka<QTimer>(okno, "TimerParam")->stop();
        // The line depends on the recomputed seconds, so it may be read only after the results
        // step is done.
        QTRY_VERIFY_WITH_TIMEOUT(!okno.WynikiWTle(), 30000);
        auto *linia = Kontrolka<QLabel>(okno, "lNajlepsze");
        QCOMPARE(linia->text(), QStringLiteral("Dzwoń z: b — 300 min darmowych"));
        QVERIFY(linia->isVisible());
        auto *lista = Kontrolka<TListaRysowana>(okno, "lbKonta");
        // Space unticks the selected account. With b out of the running a is next best, and once a
        // is unticked too no account qualifies and the line is hidden.
        lista->SetItemIndex(1);
        QTest::keyClick(lista, Qt::Key_Space);
        QCOMPARE(linia->text(), QStringLiteral("Dzwoń z: a — 290 min darmowych"));
        lista->SetItemIndex(0);
        QTest::keyClick(lista, Qt::Key_Space);
        QVERIFY(!linia->isVisible());
    }

    void bezZapisuStanu()
    {
        // With ZapisujStanKont=0 the window must neither load the stored statuses nor keep their
        // file, while the accounts file is written as usual.
        TKatalogTestu kat;
        TKontoSts s;
        s.CzytSts = csOdczytano;
        s.DataOdczytu = Teraz();
        ZapiszPliki({Konto("a")}, {s});
        kat.Zapisz(QFileInfo(PlikUstawien()).fileName(), "[Konf]\r\nZapisujStanKont=0\r\n");
        {
            TMainForm okno;
            okno.show();
            QVERIFY(QTest::qWaitForWindowExposed(&okno));
            QVERIFY(!Kontrolka<QAction>(okno, "Pokabilling1")->isEnabled());
            QCOMPARE(okno.Dane().KontaSts().size(), 1);
            // The file on disk said csOdczytano, so csNieCzytano here shows that the record was
            // made anew and not loaded.
            QCOMPARE(okno.Dane().Sts(0).CzytSts, csNieCzytano);
            QVERIFY(okno.close());
        }
        // ZapiszPliki created this file before the start, so its absence means that the window
        // removed it, not just that nothing was written.
        QVERIFY(!QFile::exists(kat.Sciezka(QStringLiteral("KontaSts.kes"))));
        QCOMPARE(WczytanePliki()->Konta().size(), 1);
    }

    // Only /C as the first argument, in any letter case, asks for a reading at start-up.
    void argumentyStartu_data()
    {
        // The rows for near misses pin down the rule: the first argument must match as a whole
        // ("/CC" fails), a dash does not replace the slash, and an empty first argument still
        // takes the first place, so the "/C" after it is ignored.
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<bool>("czyta");
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("/C") << QStringList{"/C"} << true;
        QTest::newRow("/c") << QStringList{"/c"} << true;
        QTest::newRow("/C and more") << QStringList{"/C", "x"} << true;
        QTest::newRow("/X") << QStringList{"/X"} << false;
        QTest::newRow("/C second") << QStringList{"x", "/C"} << false;
        QTest::newRow("/CC") << QStringList{"/CC"} << false;
        QTest::newRow("-c") << QStringList{"-c"} << false;
        QTest::newRow("empty first") << QStringList{"", "/C"} << false;
    }

    void argumentyStartu()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(bool, czyta);
        QCOMPARE(CzytajNaStarcie(argumenty), czyta);
    }

    // Without /C the start-up timer fires once, stops, and no request goes out.
    void startBezPrzelacznika()
    {
        TKatalogTestu kat;
        ZapiszPliki({Konto("a")}, {});
        TMainForm okno;
        TSerwerPozorny serwer;
        // Installed before the window is shown, so that a request sent by mistake would land in
        // serwer.Zadania, where the test sees it, and not on the network.
        okno.Cykl().UstawFabrykeKlienta(serwer.Fabryka());
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        const QTimer *timer = Kontrolka<QTimer>(okno, "TimerParam");
        // The spy has to be attached before the first tick, and the interval is 1000 ms. As the
        // timer fires only once, a tick missed here would leave the wait below to run out.
        QSignalSpy tykniecia(timer, &QTimer::timeout);
        QTRY_COMPARE_WITH_TIMEOUT(tykniecia.count(), 1, 30000);
        QVERIFY(!timer->isActive());
        QCOMPARE(serwer.Zadania.size(), 0);
        QCOMPARE(okno.Dane().Sts(0).CzytSts, csNieCzytano);
    }

    // A file that cannot be read is reported once and start-up goes on.
    void bledyStartu_data()
    {
        // One row per file read at start-up. The masks file is not among those ZapiszPliki writes,
        // so a directory takes its name; the other two are replaced by broken text.
        QTest::addColumn<QString>("plik");
        QTest::addColumn<bool>("katalog"); // a directory in place of the file
        QTest::newRow("accounts file") << QStringLiteral("Konta.kes") << false;
        QTest::newRow("masks file") << QStringLiteral("NrLista.kes") << true;
        QTest::newRow("status file") << QStringLiteral("KontaSts.kes") << false;
    }

    void bledyStartu()
    {
        QFETCH(QString, plik);
        QFETCH(bool, katalog);
        TKatalogTestu kat;
        ZapiszPliki({Konto("a")}, {});
        if (katalog) {
            QVERIFY(QDir(kat.Sciezka(QString())).mkdir(plik));
        } else {
            QFile::remove(kat.Sciezka(plik));
            // The outer Konta and Konto_0 elements are never closed, so the text breaks off in the
            // middle of the document and cannot be read as complete XML.
            kat.Zapisz(plik, "<Konta><Konto_0><Nazwa>x</Nazwa>");
        }
        TStraznik straznik;
        TMainForm okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // Waits for both conditions, since the message and the end of the background step need not
        // come in a fixed order. A second message already present would keep the size from being 1
        // and let the wait time out.
        QTRY_VERIFY_WITH_TIMEOUT(!okno.WynikiWTle() && straznik.Teksty.size() == 1, 30000);
        QVERIFY2(straznik.Teksty[0].contains(plik), qPrintable(straznik.Teksty[0]));
        QCOMPARE(Kontrolka<QLabel>(okno, "lInfo")->text(), TekstStatusu(0));
        // No fixed number is expected, because the broken accounts file changes how many accounts
        // there are. What must hold in each row is that the list, the accounts and the statuses
        // agree.
        QCOMPARE(Kontrolka<TListaRysowana>(okno, "lbKonta")->Count(), int(okno.Dane().Konta().size()));
        QCOMPARE(okno.Dane().KontaSts().size(), okno.Dane().Konta().size());
        QVERIFY(Kontrolka<QTimer>(okno, "TimerParam")->isActive());
        QVERIFY(Kontrolka<QAction>(okno, "Pokabilling1")->isEnabled());
    }

    void znacznikBillinguMiedzyUruchomieniami()
    {
        // Both passes share one folder, so the second starts from the settings the first left
        // behind. The mark goes from off to on in the first pass and from on to off in the second,
        // which covers storing either value.
        TKatalogTestu kat;
        for (bool zaznacz : {true, false}) {
            {
                // This window is closed and destroyed before the next one starts, so the mark can
                // travel only through the settings file.
                TMainForm okno;
                okno.show();
                QVERIFY(QTest::qWaitForWindowExposed(&okno));
                QCOMPARE(Kontrolka<TWynAkcja>(okno, "Pozakoczeniupokabilling1")->isChecked(), !zaznacz);
                Kontrolka<TWynAkcja>(okno, "Pozakoczeniupokabilling1")->trigger();
                QCOMPARE(Kontrolka<TWynAkcja>(okno, "Pozakoczeniupokabilling1")->isChecked(), zaznacz);
                okno.close();
            }
            TMainForm nastepne;
            nastepne.show();
            QVERIFY(QTest::qWaitForWindowExposed(&nastepne));
            QCOMPARE(Kontrolka<TWynAkcja>(nastepne, "Pozakoczeniupokabilling1")->isChecked(), zaznacz);
            nastepne.close();
        }
    }

    // One cycle through the button on the real controls, with a scripted provider.
    void cyklNaOknie()
    {
        TOknoTestowe t({Konto("a"), Konto("b", false), Konto("c")});
        TMainForm &okno = t.okno;
        // Account b is not selected and gets an old error that is easy to recognise. The cycle
        // must leave the whole record as it is, neither resetting nor reading it.
        TKontoSts niewybrane;
        niewybrane.CzytSts = csBlad;
        niewybrane.BladTxt = QStringLiteral("stary");
        okno.Dane().Sts(1) = niewybrane;
        Kontrolka<TListaRysowana>(okno, "lbKonta")->SetItemIndex(1);

        TSerwerPozorny serwer;
        QList<TKontrolkiOkna> wCzasie;
        QStringList etykiety;
        // Called for each request while the cycle is running, which makes it the place to catch
        // the controls and the status line in mid-reading.
        serwer.Odpowiedz = [&](const TZadanie &z) {
            wCzasie << Kontrolki(okno);
            etykiety << Kontrolka<QLabel>(okno, "lInfo")->text();
            return Strony(z);
        };
        okno.Cykl().UstawFabrykeKlienta(serwer.Fabryka());
        const TDateTime teraz = ZbudujDataCzas(2026, 3, 5, 12);
        // Holds the time still while it exists, so the reading time stored by the cycle can be
        // compared exactly and does not depend on how long the cycle took.
        const TZegarTestowy zegar(teraz);
        // The click returns only when the cycle is over, so the checks can follow without waiting.
        QTest::mouseClick(Kontrolka<QPushButton>(okno, "bbCzytajDane"), Qt::LeftButton);

        // Two selected accounts with three requests each, for login, call list and logout.
        // Requests for the unselected b would bring the number to 9.
        QCOMPARE(serwer.Zadania.size(), 6);
        for (const TKontrolkiOkna &k : wCzasie)
            QVERIFY(k == gCzytanie);
        QCOMPARE(etykiety.mid(0, 3), QStringList({"Logowanie...", "Pobieranie listy rozmów...", "Wylogowywanie..."}));
        QVERIFY(Kontrolki(okno) == gSpoczynek);
        QCOMPARE(Kontrolka<QLabel>(okno, "lInfo")->text(), QStringLiteral("...nic nie robie..."));
        QCOMPARE(Kontrolka<TListaRysowana>(okno, "lbKonta")->ItemIndex(), 1);
        QCOMPARE(okno.Dane().Sts(0).CzytSts, csOdczytano);
        QCOMPARE(okno.Dane().Sts(1), niewybrane);
        QCOMPARE(okno.Dane().Sts(2).CzytSts, csOdczytano);
        QCOMPARE(okno.Dane().LastCzyt(), teraz);
    }

    void przerwanie()
    {
        TOknoTestowe t({Konto("a"), Konto("b"), Konto("c")});
        TMainForm &okno = t.okno;
        TSerwerPozorny serwer;
        serwer.Odpowiedz = [&](const TZadanie &z) {
            // The stop button is clicked from inside the reply to b's login. At that point a is
            // finished, b is under way and c has not been started, so one run covers all three
            // cases.
            if (z.Adres.contains(u"myaccount.b.") && z.Metoda == u"POST")
                QTest::mouseClick(Kontrolka<TBitBtnWithColor>(okno, "bbPrzerwij"), Qt::LeftButton);
            return Strony(z);
        };
        okno.Cykl().UstawFabrykeKlienta(serwer.Fabryka());
        QTest::mouseClick(Kontrolka<QPushButton>(okno, "bbCzytajDane"), Qt::LeftButton);
        QVERIFY(okno.Przerwano());
        QCOMPARE(okno.Dane().Sts(0).CzytSts, csOdczytano);
        // The interrupted account and the one never started end up alike, with csBlad and
        // "Przerwano". Closing the window differs here: zamkniecieWCzasieCzytania expects the old
        // records to stay.
        for (int i : {1, 2}) {
            QCOMPARE(okno.Dane().Sts(i).CzytSts, csBlad);
            QCOMPARE(okno.Dane().Sts(i).BladTxt, QStringLiteral("Przerwano"));
        }
        // One login for a and one for b; a third would mean that the cycle went on to c after the
        // stop.
        QCOMPARE(serwer.Ile(QStringLiteral("POST")), 2);
        // The click gave up the request under way.
        QCOMPARE(serwer.Zakonczone, 1);
        QVERIFY(Kontrolki(okno) == gSpoczynek);
    }

    // A box clicked while the cycle runs decides whether the cycle reads that account.
    void wyborWCzasieCzytania()
    {
        TOknoTestowe t({Konto("a"), Konto("b"), Konto("c", false)});
        TMainForm &okno = t.okno;
        TSerwerPozorny serwer;
        serwer.Odpowiedz = [&](const TZadanie &z) {
            // During a's login the marks of the two later accounts are swapped: b is unticked and
            // c is ticked. The point (8, 30) lies inside the box, whose limits are tested in
            // klikniecie.
            if (z.Adres.contains(u"myaccount.a.") && z.Metoda == u"POST") {
                for (int i : {1, 2})
                    QTest::mouseClick(Kontrolka<TListaRysowana>(okno, "lbKonta")->viewport(), Qt::LeftButton, {},
                                      Kontrolka<TListaRysowana>(okno, "lbKonta")->ItemRect(i).topLeft()
                                          + QPoint(8, 30));
            }
            return Strony(z);
        };
        okno.Cykl().UstawFabrykeKlienta(serwer.Fabryka());
        QTest::mouseClick(Kontrolka<QPushButton>(okno, "bbCzytajDane"), Qt::LeftButton);
        QVERIFY(!okno.Dane().Konto(1).Wybrane);
        QVERIFY(okno.Dane().Konto(2).Wybrane);
        QCOMPARE(okno.Dane().Sts(0).CzytSts, csOdczytano);
        QCOMPARE(okno.Dane().Sts(1).CzytSts, csNieCzytano); // reset at the start, then skipped
        QCOMPARE(okno.Dane().Sts(2).CzytSts, csOdczytano);
        // The logins of a and c. This confirms that b was skipped before anything was sent for it.
        QCOMPARE(serwer.Ile(QStringLiteral("POST")), 2);
    }

    void zbytCzeste_data()
    {
        QTest::addColumn<bool>("tak");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }

    void zbytCzeste()
    {
        QFETCH(bool, tak);
        TOknoTestowe t({Konto("a")});
        TMainForm &okno = t.okno;
        // Times are counted in days, so 5.0 / 24 / 60 is five minutes. That falls short of the 15
        // named in the question, and the click has to ask first.
        const TDateTime ostatnio = Teraz() - 5.0 / 24 / 60;
        okno.Dane().UstawLastCzyt(ostatnio);
        TSerwerPozorny serwer;
        serwer.Odpowiedz = Strony;
        okno.Cykl().UstawFabrykeKlienta(serwer.Fabryka());
        TStraznik straznik;
        straznik.Tak = tak;
        QTest::mouseClick(Kontrolka<QPushButton>(okno, "bbCzytajDane"), Qt::LeftButton);
        // The question is asked once in both rows; only the answer differs. On "no" nothing is
        // requested and the time of the last reading stays, on "yes" both change, which is why the
        // two checks below compare with !tak.
        QCOMPARE(straznik.Teksty, QStringList(PytanieZbytCzeste(15)));
        QCOMPARE(serwer.Zadania.isEmpty(), !tak);
        QCOMPARE(okno.Dane().LastCzyt() == ostatnio, !tak);
    }

    // Closing while an account is being read: the settings are written at once, the
    // cycle stops at its next look at the flag, and only then may the program end. The
    // accounts the close kept from being read keep what they had, no "Przerwano".
    void zamkniecieWCzasieCzytania()
    {
        TKatalogTestu kat;
        ZapiszPliki({Konto("a"), Konto("b")},
                    {Odczytane(ZbudujDataCzas(2026, 3, 1, 8), 500, 30), Blad(ZbudujDataCzas(2026, 3, 1, 8), "odmowa")});
        // Loaded back from the file because a time written as text may differ slightly from the
        // value it was made from. Comparing file with file keeps the check on DataOdczytu exact.
        const TKontaSts przed = WczytanePliki()->KontaSts(); // as the file's text gives the times back
        {
            TMainForm okno;
            QSignalSpy zakonczono(&okno, &TMainForm::Zakonczono);
            okno.show();
            QVERIFY(QTest::qWaitForWindowExposed(&okno));
            Kontrolka<QTimer>(okno, "TimerParam")->stop();
            Kontrolka<TWynAkcja>(okno, "Pozakoczeniupokabilling1")->setChecked(true);
            TSerwerPozorny serwer;
            // Neither starting value can pass the checks below, so the test also fails if the
            // reply callback never runs.
            int zakonczonoWCzasie = -1;
            bool zapisaneWCzasie = false;
            serwer.Odpowiedz = [&](const TZadanie &z) {
                if (z.Metoda == u"POST") {
                    // Closes the window from inside a request. The signal count is taken straight
                    // afterwards: Zakonczono must not have been sent yet, as the cycle is still on
                    // the call stack, but the files must already be there.
                    okno.close();
                    zakonczonoWCzasie = int(zakonczono.count());
                    zapisaneWCzasie =
                        QFile::exists(kat.Sciezka(QStringLiteral("KontaSts.kes"))) && QFile::exists(PlikUstawien());
                }
                return Strony(z);
            };
            okno.Cykl().UstawFabrykeKlienta(serwer.Fabryka());
            QTest::mouseClick(Kontrolka<QPushButton>(okno, "bbCzytajDane"), Qt::LeftButton);
            QCOMPARE(zakonczonoWCzasie, 0);
            QVERIFY(zapisaneWCzasie);
            QCOMPARE(zakonczono.count(), 1);
            // Only the first login went out. The close stops the cycle before a's call list is
            // requested and before b is started.
            QCOMPARE(serwer.Zadania.size(), 1);
            QVERIFY(okno.Zamknieta());
        }
        const auto zapisane = WczytanePliki();
        QCOMPARE(zapisane->Konta().size(), 2);
        QCOMPARE(zapisane->KontaSts().size(), 2);
        // a was interrupted in its reading and b was never reached, yet both must keep their
        // earlier result: a its figures and b its old error "odmowa".
        for (int i : {0, 1}) {
            const TKontoSts &s = zapisane->Sts(i);
            QCOMPARE(s.CzytSts, przed[i].CzytSts);
            QCOMPARE(s.BladTxt, przed[i].BladTxt);
            QCOMPARE(s.DataOdczytu, przed[i].DataOdczytu);
            QCOMPARE(s.ileKasyLeft, przed[i].ileKasyLeft);
        }
    }

    // A write at the end of a click-started cycle fails: the standard error box says
    // so, and the close writes the results once it can.
    void nieudanyZapisPoKliknieciu()
    {
        TOknoTestowe t({Konto("a")});
        TMainForm &okno = t.okno;
        TSerwerPozorny serwer;
        serwer.Odpowiedz = Strony;
        okno.Cykl().UstawFabrykeKlienta(serwer.Fabryka());
        const QString stan = t.kat.Sciezka(QStringLiteral("KontaSts.kes"));
        // A directory under the file's name makes the write fail without touching any permissions.
        // The file written at set-up has to go first, since mkdir fails when the name is taken.
        QVERIFY(QFile::remove(stan) && QDir().mkdir(stan));
        TStraznik straznik;
        QTest::mouseClick(Kontrolka<QPushButton>(okno, "bbCzytajDane"), Qt::LeftButton);
        QCOMPARE(straznik.Teksty.size(), 1);
        QVERIFY2(straznik.Teksty[0].contains(QStringLiteral("Nie można zapisać pliku ") + stan),
                 qPrintable(straznik.Teksty[0]));
        // rmdir removes only an empty directory, so this also shows that the failed write put
        // nothing inside it. From here on the file can be written again.
        QVERIFY(QDir().rmdir(stan));
        okno.close();
        QTRY_VERIFY(okno.Zamknieta());
        // Still the one message from the cycle: the write on closing succeeded and had nothing to
        // report.
        QCOMPARE(straznik.Teksty.size(), 1);
        // value(0) gives a default record when the list is empty, so a missing result fails the
        // comparison and does not index past the end.
        QCOMPARE(WczytanePliki()->KontaSts().value(0).CzytSts, csOdczytano);
    }

    // The close writes the status file only when the records changed since it was last
    // written or read: neither after a cycle, which wrote it, nor after a start that
    // read it whole. A stand-in for the file shows whether the close wrote.
    void zamkniecieBezZmian()
    {
        TOknoTestowe t({Konto("a"), Konto("b")});
        TSerwerPozorny serwer;
        serwer.Odpowiedz = Strony;
        t.okno.Cykl().UstawFabrykeKlienta(serwer.Fabryka());
        // Runs the cycle directly, without the button. It writes the status file itself, and the
        // records then match the disk.
        t.okno.CzytajDane(false, true);
        const QByteArray poCyklu = t.kat.Czytaj(QStringLiteral("KontaSts.kes"));
        QCOMPARE(WczytanePliki()->KontaSts().value(1).CzytSts, csOdczytano);
        // Text the window would never write itself. If it is still there after the close, the
        // close left the file alone.
        t.kat.Zapisz(QStringLiteral("KontaSts.kes"), "stoi");
        t.okno.close();
        QTRY_VERIFY(t.okno.Zamknieta());
        QCOMPARE(t.kat.Czytaj(QStringLiteral("KontaSts.kes")), QByteArray("stoi"));

        // The real content goes back so that a second window can load it. The check on record 1
        // then makes sure that it was read, because with an unread file the last part would prove
        // nothing.
        t.kat.Zapisz(QStringLiteral("KontaSts.kes"), poCyklu);
        TMainForm drugie;
        drugie.show();
        QVERIFY(QTest::qWaitForWindowExposed(&drugie));
        Kontrolka<QTimer>(drugie, "TimerParam")->stop();
        QCOMPARE(drugie.Dane().KontaSts().value(1).CzytSts, csOdczytano);
        t.kat.Zapisz(QStringLiteral("KontaSts.kes"), "stoi");
        drugie.close();
        QTRY_VERIFY(drugie.Zamknieta());
        QCOMPARE(t.kat.Czytaj(QStringLiteral("KontaSts.kes")), QByteArray("stoi"));
    }

    void klikniecie_data()
    {
        // The box covers x from 4 to 19 and y from 26 to 41 within an item, edges included. Two
        // rows click its opposite corners, and four click one pixel outside each side: x = 20, y =
        // 42, x = 3 and y = 25.
        QTest::addColumn<int>("pozycja");
        QTest::addColumn<QPoint>("punkt"); // within the item
        QTest::addColumn<int>("przycisk");
        QTest::addColumn<bool>("zmienia");
        QTest::newRow("box top-left") << 0 << QPoint(4, 26) << int(Qt::LeftButton) << true;
        QTest::newRow("box bottom-right") << 0 << QPoint(19, 41) << int(Qt::LeftButton) << true;
        QTest::newRow("right of the box") << 0 << QPoint(20, 30) << int(Qt::LeftButton) << false;
        QTest::newRow("below the box") << 0 << QPoint(10, 42) << int(Qt::LeftButton) << false;
        QTest::newRow("left of the box") << 0 << QPoint(3, 30) << int(Qt::LeftButton) << false;
        QTest::newRow("above the box") << 0 << QPoint(10, 25) << int(Qt::LeftButton) << false;
        QTest::newRow("right button") << 0 << QPoint(10, 30) << int(Qt::RightButton) << false;
        QTest::newRow("second item's box") << 1 << QPoint(10, 30) << int(Qt::LeftButton) << true;
        QTest::newRow("second item, name band") << 1 << QPoint(10, 5) << int(Qt::LeftButton) << false;
    }

    void klikniecie()
    {
        QFETCH(int, pozycja);
        QFETCH(QPoint, punkt);
        QFETCH(int, przycisk);
        QFETCH(bool, zmienia);
        TOknoTestowe t({Konto("a"), Konto("b"), Konto("c")});
        TMainForm &okno = t.okno;
        okno.Dane().Sts(pozycja).CzytSts = csCzytanie; // the counter in place of the box changes nothing
        // Mouse events go to the viewport, whose coordinates run on over all items. With an item
        // height of 72, the point (10, 30) of item 1 becomes (10, 102).
        QTest::mouseClick(Kontrolka<TListaRysowana>(okno, "lbKonta")->viewport(), Qt::MouseButton(przycisk), {},
                          punkt + QPoint(0, pozycja * WysokoscPozycji));
        // All three accounts start ticked, so a flag may be off only for the item clicked, and
        // only when the row expects a change. This also catches a click that hits the wrong item.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(okno.Dane().Konto(i).Wybrane, !(zmienia && i == pozycja));
    }

    void klikniecieZaOstatnim()
    {
        TOknoTestowe t({Konto("a")});
        TMainForm &okno = t.okno;
        // This is where the box of a second item would be if there were one. The click must not
        // fall back to the last account, nor select anything.
        QTest::mouseClick(Kontrolka<TListaRysowana>(okno, "lbKonta")->viewport(), Qt::LeftButton, {},
                          QPoint(10, WysokoscPozycji + 30));
        QVERIFY(okno.Dane().Konto(0).Wybrane);
        QCOMPARE(Kontrolka<TListaRysowana>(okno, "lbKonta")->ItemIndex(), -1);
    }

    void spacja()
    {
        TOknoTestowe t({Konto("a"), Konto("b"), Konto("c")});
        TMainForm &okno = t.okno;
        // Nothing is selected yet, so Space has no account to act on and every mark must stay.
        // Keys are sent to the list itself, unlike the mouse clicks, which go to its viewport.
        QTest::keyClick(Kontrolka<TListaRysowana>(okno, "lbKonta"), Qt::Key_Space);
        for (const TKonto &k : okno.Dane().Konta())
            QVERIFY(k.Wybrane);
        Kontrolka<TListaRysowana>(okno, "lbKonta")->SetItemIndex(2);
        QTest::keyClick(Kontrolka<TListaRysowana>(okno, "lbKonta"), Qt::Key_Space);
        QVERIFY(!okno.Dane().Konto(2).Wybrane);
        // The arrow moves the selection from 2 to 1. Space is then pressed twice on that item to
        // show that it switches the mark both off and on again.
        QTest::keyClick(Kontrolka<TListaRysowana>(okno, "lbKonta"), Qt::Key_Up);
        QTest::keyClick(Kontrolka<TListaRysowana>(okno, "lbKonta"), Qt::Key_Space);
        QVERIFY(!okno.Dane().Konto(1).Wybrane);
        QTest::keyClick(Kontrolka<TListaRysowana>(okno, "lbKonta"), Qt::Key_Space);
        QVERIFY(okno.Dane().Konto(1).Wybrane);
        QVERIFY(okno.Dane().Konto(0).Wybrane);
        // The flags go out with the accounts file when the window closes.
        okno.close();
        const auto zapisane = WczytanePliki();
        QCOMPARE(zapisane->Konta().size(), 3);
        QVERIFY(zapisane->Konto(0).Wybrane && zapisane->Konto(1).Wybrane && !zapisane->Konto(2).Wybrane);
    }

    void pomoc()
    {
        TKatalogTestu kat;
        TMainForm okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));

        // The guide of the program's language.
        TOdbiorcaAdresow odbiorca;
        // The handler takes over file addresses, so the guide is recorded and not opened in a
        // browser.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &odbiorca, "Otworz");
        // The variable is changed while the window is open, so the menu item has to work out the
        // language at each click. Polish leads to the file beside the program, English to the one
        // in the "en" folder.
        for (const char *jezyk : {"pl", "en"}) {
            qputenv("KESTROVA_LANG", jezyk);
            Kontrolka<QAction>(okno, "Otwrzplikczytaj1")->trigger();
        }
        // The variable and the handler belong to the whole process, so both are put back before
        // they can affect later tests.
        qunsetenv("KESTROVA_LANG");
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        const QDir katalog(QCoreApplication::applicationDirPath());
        QCOMPARE(odbiorca.Adresy, QList<QUrl>({QUrl::fromLocalFile(katalog.filePath("czytaj.html")),
                                               QUrl::fromLocalFile(katalog.filePath("en/czytaj.html"))}));

        // The footer and the menu item open the same modal box.
        TStraznik straznik;
        QTest::mouseClick(Kontrolka<TWynLabel>(okno, "WynLabel1"), Qt::LeftButton);
        QCOMPARE(straznik.Teksty, QStringList("O programie"));
        Kontrolka<QAction>(okno, "Oprogramie1")->trigger();
        QCOMPARE(straznik.Teksty, QStringList({"O programie", "O programie"}));

        TAboutForm o;
        QCOMPARE(o.objectName(), QStringLiteral("AboutForm"));
        QCOMPARE(Kontrolka<QLabel>(o, "LabelNazwa")->text(), QStringLiteral("Kestrova"));
        QCOMPARE(Kontrolka<QLabel>(o, "LabelWersja")->text(), QStringLiteral("v") + QStringLiteral(KESTROVA_WERSJA));
        QVERIFY(o.windowFlags() & Qt::WindowStaysOnTopHint);
        // Window types share bits, for instance Qt::Tool contains those of Qt::Dialog. The type is
        // therefore cut out with the mask and compared whole, while the hints around it can be
        // tested bit by bit.
        QCOMPARE(o.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(!(o.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // No address is set: its rows are left out, and a click opens nothing.
        o.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o));
        for (const char *nazwa : {"Label1", "Label2", "Label3", "Label4"})
            QVERIFY2(!Kontrolka<QLabel>(o, nazwa)->isVisible(), nazwa);
        QVERIFY(Kontrolka<QLabel>(o, "LabelAutor")->isVisible());
        TOdbiorcaAdresow poczta;
        // All three schemes are caught, so an address opened by mistake would appear in poczta and
        // not start a mail program or a browser.
        for (const char *schemat : {"mailto", "http", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(schemat), &poczta, "Otworz");
        // The handlers are called directly because their labels are hidden and cannot be clicked.
        o.Label2Click();
        o.Label4Click();
        for (const char *schemat : {"mailto", "http", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(schemat));
        QCOMPARE(poczta.Adresy, QList<QUrl>());
    }

    // The list below the last item is the list's background, also after accounts went.
    void tloPodOstatnim()
    {
        TOknoTestowe t({Konto("a"), Konto("b")});
        TMainForm &okno = t.okno;
        const QColor tlo = Kontrolka<TListaRysowana>(okno, "lbKonta")->Tlo();
        // Draws the list's viewport into an image and reports whether every pixel from row y0 up
        // to, but not including, y1 has the background colour. A negative y1 means down to the
        // bottom edge.
        auto tloOd = [&](int y0, int y1 = -1) {
            const QImage obraz = Kontrolka<TListaRysowana>(okno, "lbKonta")->viewport()->grab().toImage();
            for (int y = y0; y < (y1 < 0 ? obraz.height() : y1); ++y)
                for (int x = 0; x < obraz.width(); ++x)
                    if (obraz.pixelColor(x, y) != tlo)
                        return false;
            return true;
        };
        // A check on the check itself: the area from the second item down must contain something
        // other than background, or the positive results below would mean little.
        QVERIFY(!tloOd(WysokoscPozycji));
        QVERIFY(tloOd(2 * WysokoscPozycji));
        // Drops the last account, b. The statuses are matched to the shorter list before
        // WypelnijListe shows it, and the area b occupied must then be plain background.
        okno.Dane().UstawKonta(okno.Dane().Konta().first(okno.Dane().Konta().size() - 1));
        okno.Dane().DopasujStatusy(false);
        okno.WypelnijListe();
        QVERIFY(tloOd(WysokoscPozycji));
        // With none left, no item stays drawn above the hint that takes their place.
        okno.Dane().UstawKonta({});
        okno.Dane().DopasujStatusy(false);
        okno.WypelnijListe();
        const auto *lista = Kontrolka<TListaRysowana>(okno, "lbKonta");
        const auto *opis = Kontrolka<QLabel>(okno, "lPustaLista");
        QVERIFY(opis->isVisible());
        // Only the rows above the hint are examined, as its own text is not background. mapTo
        // gives the top of the label in the viewport's coordinates, the same ones the image uses,
        // and requires the viewport to be an ancestor of the label.
        QVERIFY(tloOd(0, opis->mapTo(lista->viewport(), QPoint(0, 0)).y()));
    }
};

// Supplies main(), which creates the application object and runs the class. The .moc file has to
// be included here because the classes with Q_OBJECT are defined in this source and not in a
// header.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
