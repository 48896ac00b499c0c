/*
 * Drives the billing window through its named controls: the tab bar tc, the panes MemoInfo and
 * MemoDane, the action Zapisz1 and the save dialog sd. init gives each test its own directory and
 * four sample accounts; a test hands account and status lists to a form, changes tabs or saves,
 * and then compares the panes, the saved bytes or the settings file. Saving and PokazBilling open
 * modal windows that block the caller, so whatever answers them has to be set up before the call.
 */
#include "analysis/Analiza.h"
#include "components/PasekZakladek.h"
#include "components/WynMemo.h"
#include "components/WynSaveDialog.h"
#include "dialogs/DaneForm.h"
#include "model/DaneKont.h"
#include "model/ini/Cp1250.h"
#include "model/ini/Pliki.h"
#include "support/Angielski.h"
#include "support/Kontrolka.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// login and pass go in encoded. The plain login shows up again where the name is blank: the tab of
// such an account reads "voipdiscount.com (jan)".
TKonto Konto(const QString &nazwa)
{
    TKonto k;
    k.Nazwa = nazwa;
    k.login = KodujTekst(QStringLiteral("jan"));
    k.pass = KodujTekst(QStringLiteral("tajne"));
    k.Betamax = QStringLiteral("voipdiscount.com");
    return k;
}

const QStringList gInfo{QStringLiteral("Stan konta:        12,34 €"), QStringLiteral("Zostało minut:     250")};
const QStringList gDane{QStringLiteral("2026.12.30 10:15:00  +48221234567   0:05:12  0,00 €"),
                        QStringLiteral("2026.12.30 11:00:00  +48601234567   0:01:00  0,12 € płatne")};

// Four accounts: read, aborted, read without calls, never analysed.
void Wypelnij(TDaneKont &d)
{
    // The accounts are set first because the Sts calls below fill the records by account index.
    // The last name is only blanks, so its tab label has to be made from other fields.
    d.UstawKonta({Konto(QStringLiteral("Dom")), Konto(QStringLiteral("Praca")), Konto(QStringLiteral("Babcia")),
                  Konto(QStringLiteral("  "))});
    d.Sts(0).CzytSts = csOdczytano;
    d.Sts(0).InfoLinie = gInfo;
    d.Sts(0).DaneLinie = gDane;
    d.Sts(1).CzytSts = csBlad;
    d.Sts(1).BladTxt = QStringLiteral("Przerwano");
    d.Sts(2).CzytSts = csOdczytano;
    d.Sts(2).InfoLinie = QStringList{QStringLiteral("Brak rozmów")};
    // An empty list is not the same as a missing one: here the calls were read and there were
    // none. A DaneLinie without a value means the lines have not been built.
    d.Sts(2).DaneLinie = QStringList{};
}

QStringList Linie(const TWynMemo *m)
{
    const QString t = m->toPlainText();
    // Splitting an empty string gives one empty entry, so empty text is turned into an empty list,
    // which can be compared with an account that has no lines.
    return t.isEmpty() ? QStringList() : t.split(u'\n');
}

// Answers the next file dialog with `plik`.
void WybierzPlik(const QString &plik)
{
    // A zero timer fires when events are next processed, here in the loop of the dialog that the
    // caller opens right afterwards. plik is captured by value since this function has returned by
    // then.
    QTimer::singleShot(0, [plik] {
        if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            d->selectFile(plik);
            // accept is protected in QFileDialog and public in QDialog. The cast makes the call
            // possible, and being virtual it still runs the file dialog's own version.
            static_cast<QDialog *>(d)->accept();
        }
    });
}

// Closes the next file dialog unanswered, noting the folder it opened in and the file it offered.
void ZamknijDialogPliku(QString &katalog, QString &plik)
{
    // The strings are captured by reference and filled while the dialog is open, so they must
    // outlive the call that opens it. They keep their old values if no file dialog appears.
    QTimer::singleShot(0, [&katalog, &plik] {
        if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            katalog = d->directory().absolutePath();
            plik = d->selectedFiles().value(0);
            d->reject();
        }
    });
}

// Answers the next message box once it is there, keeping its text.
class TOdpowiedzNaKomunikat {
public:
    // Polls every 10 ms, because a single zero timer would fire while the file dialog is still the
    // active modal widget and would find no message box. The object has to live through the whole
    // call that shows the box; the timer is destroyed with it, so the lambda cannot run on a dead
    // this.
    TOdpowiedzNaKomunikat()
    {
        FCzekaj.setInterval(10);
        QObject::connect(&FCzekaj, &QTimer::timeout, [this] {
            if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                FCzekaj.stop();
                Tekst = m->text();
                m->accept();
            }
        });
        FCzekaj.start();
    }
    // Stays empty if no box came, which makes the contains checks in the tests fail.
    QString Tekst;

private:
    QTimer FCzekaj;
};

} // namespace

class TstDaneForm : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> FKatalog;
    // The forms read these lists in place, so this object must outlive each form built from it;
    // init replaces it between tests, when those forms are gone.
    std::unique_ptr<TDaneKont> FDane;

    // Returns the settings file as raw bytes, so that the CR LF line ends can be checked too. A
    // file that cannot be opened gives an empty array, and the contains checks then fail.
    QByteArray Ini() const
    {
        QFile f(PlikUstawien());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    // Runs before each test and each data row. The environment variable is set before any form
    // exists, so window state and save folder start from a new, empty directory and not from the
    // test before.
    void init()
    {
        FKatalog = std::make_unique<QTemporaryDir>();
        qputenv("KESTROVA_DIR", FKatalog->path().toLocal8Bit());
        FDane = std::make_unique<TDaneKont>();
        Wypelnij(*FDane);
    }

    // Every account has its tab in sight, the first at the left: that is the account the
    // text areas show at first.
    void pierwszaZakladkaWidoczna()
    {
        TDaneForm f;
        f.UstawDane(FDane->Konta(), FDane->KontaSts());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const TPasekZakladek *tc = Kontrolka<TPasekZakladek>(f, "tc");
        QCOMPARE(tc->currentIndex(), 0);
        // Two pixels from the left edge at half height: tab 0 there means the bar has not been
        // scrolled.
        QCOMPARE(tc->tabAt(QPoint(2, tc->height() / 2)), 0);
        for (int i = 0; i < tc->count(); ++i)
            QVERIFY2(tc->rect().contains(tc->tabRect(i)), qPrintable(tc->tabText(i)));
    }

    void zakladkiKont()
    {
        TDaneForm f;
        QCOMPARE(Kontrolka<TPasekZakladek>(f, "tc")->count(), 0);
        f.UstawDane(FDane->Konta(), FDane->KontaSts());
        QCOMPARE(Kontrolka<TPasekZakladek>(f, "tc")->count(), 4);
        QCOMPARE(Kontrolka<TPasekZakladek>(f, "tc")->tabText(0), QStringLiteral("Dom"));
        QCOMPARE(Kontrolka<TPasekZakladek>(f, "tc")->tabText(3), QStringLiteral("voipdiscount.com (jan)"));
        QCOMPARE(Kontrolka<TPasekZakladek>(f, "tc")->currentIndex(), 0);
        f.show();
        QTRY_COMPARE(Kontrolka<TPasekZakladek>(f, "tc")->height(),
                     Kontrolka<TPasekZakladek>(f, "tc")->sizeHint().height());
        QVERIFY(Kontrolka<TPasekZakladek>(f, "tc")->height() > 0);
        QVERIFY(Kontrolka<TPasekZakladek>(f, "tc")->tabRect(3).right() < Kontrolka<TPasekZakladek>(f, "tc")->width());
        QCOMPARE(Linie(Kontrolka<TWynMemo>(f, "MemoInfo")), gInfo);
        QCOMPARE(Linie(Kontrolka<TWynMemo>(f, "MemoDane")), gDane);

        // Each switch replaces both panes.
        Kontrolka<TPasekZakladek>(f, "tc")->setCurrentIndex(1);
        // The aborted account has no InfoLinie, so its error text fills the upper pane.
        QCOMPARE(Linie(Kontrolka<TWynMemo>(f, "MemoInfo")), QStringList{QStringLiteral("Przerwano")});
        QCOMPARE(Kontrolka<TWynMemo>(f, "MemoDane")->toPlainText(), QString());
        Kontrolka<TPasekZakladek>(f, "tc")->setCurrentIndex(2);
        QCOMPARE(Linie(Kontrolka<TWynMemo>(f, "MemoInfo")), QStringList{QStringLiteral("Brak rozmów")});
        QCOMPARE(Kontrolka<TWynMemo>(f, "MemoDane")->toPlainText(), QString());
        Kontrolka<TPasekZakladek>(f, "tc")->setCurrentIndex(3);
        QCOMPARE(Kontrolka<TWynMemo>(f, "MemoInfo")->toPlainText(), QString());
        QCOMPARE(Kontrolka<TWynMemo>(f, "MemoDane")->toPlainText(), QString());
        Kontrolka<TPasekZakladek>(f, "tc")->setCurrentIndex(0);
        QCOMPARE(Linie(Kontrolka<TWynMemo>(f, "MemoDane")), gDane);

        // The view reads the arrays in place; rebuilding shows their present state.
        FDane->Sts(0).BladTxt = QStringLiteral("Przerwano");
        FDane->Sts(0).InfoLinie.reset();
        FDane->Sts(0).DaneLinie.reset();
        FDane->UstawKonta(FDane->Konta().first(3));
        f.ZbudujZakladki();
        QCOMPARE(Kontrolka<TPasekZakladek>(f, "tc")->count(), 3);
        QCOMPARE(Linie(Kontrolka<TWynMemo>(f, "MemoInfo")), QStringList{QStringLiteral("Przerwano")});
        QCOMPARE(Kontrolka<TWynMemo>(f, "MemoDane")->toPlainText(), QString());

        QVERIFY(Kontrolka<TWynMemo>(f, "MemoInfo")->isReadOnly() && Kontrolka<TWynMemo>(f, "MemoDane")->isReadOnly());
        QCOMPARE(Kontrolka<TWynMemo>(f, "MemoInfo")->font().family(), QStringLiteral("Courier New"));
    }

    // The window's tab keys show the panes of the account they select, from either pane;
    // with thousands of accounts the last is one key away and its tab in sight.
    void klawiszeZakladek()
    {
        TDaneForm f;
        f.UstawDane(FDane->Konta(), FDane->KontaSts());
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        TWynMemo *dane = Kontrolka<TWynMemo>(f, "MemoDane");
        dane->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(dane->hasFocus());
        // The four keys walk from account 0 to 1 and 2 and back to 0: Ctrl+Tab and Ctrl+PageDown
        // go forward, Ctrl+Shift+Tab and Ctrl+PageUp go back. They are sent to the pane, which
        // must still have the focus at the end.
        QTest::keyClick(dane, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(Linie(Kontrolka<TWynMemo>(f, "MemoInfo")), QStringList{QStringLiteral("Przerwano")});
        QTest::keyClick(dane, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(Linie(Kontrolka<TWynMemo>(f, "MemoInfo")), QStringList{QStringLiteral("Brak rozmów")});
        QTest::keyClick(dane, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(dane, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(Linie(dane), gDane);
        QCOMPARE(QApplication::focusWidget(), dane);

        TPasekZakladek *tc = Kontrolka<TPasekZakladek>(f, "tc");
        TKonta konta = FDane->Konta();
        TKontaSts sts = FDane->KontaSts();
        for (int i = 4; i < 5000; ++i) {
            konta << Konto(QStringLiteral("Konto %1").arg(i));
            // Copied out first, so that nothing refers into the list while append may move its
            // elements. The records repeat accounts 0, 1 and 2 in turn.
            const TKontoSts wzor = sts[i % 3];
            sts.append(wzor);
        }
        // 4999 % 3 is 1, so this is a copy of the aborted record; with InfoLinie set, that line is
        // expected in the pane and not the error text.
        sts[4999].InfoLinie = QStringList{QStringLiteral("Ostatnie")};
        FDane->UstawKonta(konta);
        FDane->UstawStatusy(sts);
        f.ZbudujZakladki();
        QCOMPARE(tc->count(), 5000);
        tc->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(tc->hasFocus());
        QTest::keyClick(tc, Qt::Key_End);
        QCOMPARE(tc->tabText(tc->currentIndex()), QStringLiteral("Konto 4999"));
        QCOMPARE(Linie(Kontrolka<TWynMemo>(f, "MemoInfo")), QStringList{QStringLiteral("Ostatnie")});
        QVERIFY(tc->rect().contains(tc->tabRect(4999)));
        // Goes to account 4998, and 4998 % 3 = 0, so its record carries the lines of the first
        // account.
        QTest::keyClick(tc, Qt::Key_Left);
        QCOMPARE(Linie(Kontrolka<TWynMemo>(f, "MemoInfo")), gInfo);
        QTest::keyClick(tc, Qt::Key_Home);
        QCOMPARE(Linie(dane), gDane);
        QCOMPARE(tc->tabAt(QPoint(2, tc->height() / 2)), 0);
    }

    // A record analysed without its call lines gets them, with the given masks, when its
    // tab is shown.
    void linieBudowaneNaZadanie()
    {
        TKontoSts &sts = FDane->Sts(0);
        // Dates are day numbers with the time as a fraction: 45357.25 prints as 2024.03.06
        // 06:00:00, and the reading at 45357.5 is noon of that day.
        sts.DataOdczytu = 45357.5;
        sts.ileDaysLeft = 5;
        sts.Pol = {TPolaczenie{45357.25, QStringLiteral("+481+482"), 60, 0},
                   TPolaczenie{45357.3, QStringLiteral("+48"), 5, 9}};
        QStringList widziane;
        // The form gets the address of maski. The array behind the loop lives until the loop ends,
        // and the form is destroyed at the end of each pass, so the pointer stays valid.
        for (const TMaski &maski : {TMaski{}, TMaski{QStringLiteral("+482")}}) {
            PrzeliczKonto(&sts, FDane->Konf(), maski);
            // The analysis leaves the optional empty, so the two lines checked below have to be
            // built by the form for its first tab.
            QVERIFY(!sts.DaneLinie);
            TDaneForm f;
            f.UstawDane(FDane->Konta(), FDane->KontaSts(), &FDane->Konf(), &maski);
            const QStringList linie = Linie(Kontrolka<TWynMemo>(f, "MemoDane"));
            QCOMPARE(linie.size(), 2);
            QVERIFY(linie[0].startsWith(QStringLiteral("2024.03.06 06:00:00  +481+482")));
            widziane << linie[0];
        }
        // One of the two numbers is paid under the mask: the call counts once, not twice.
        QVERIFY2(widziane[0] != widziane[1], qPrintable(widziane.join(u'|')));
    }

    void bezKont()
    {
        FDane->UstawKonta({});
        TDaneForm f;
        f.UstawDane(FDane->Konta(), FDane->KontaSts());
        QCOMPARE(Kontrolka<TPasekZakladek>(f, "tc")->count(), 0);
        QCOMPARE(Kontrolka<TWynMemo>(f, "MemoInfo")->toPlainText(), QString());
        QCOMPARE(Kontrolka<TWynMemo>(f, "MemoDane")->toPlainText(), QString());
    }

    void zapis_data()
    {
        QTest::addColumn<int>("zakladka");
        QTest::addColumn<QByteArray>("tresc");
        QByteArray dwie;
        // Each line ends in CR LF, the last one too. An account without calls and one whose
        // reading was aborted both give a file of zero bytes.
        for (const QString &l : gDane)
            dwie += KodujCp1250(l) + "\r\n";
        QTest::newRow("rozmowy") << 0 << dwie;
        QTest::newRow("bez rozmów") << 2 << QByteArray();
        QTest::newRow("nieodczytane") << 1 << QByteArray();
    }

    void zapis()
    {
        QFETCH(int, zakladka);
        QFETCH(QByteArray, tresc);
        const QString plik = FKatalog->filePath(QStringLiteral("lista.txt"));
        // The old content is longer than the new: bytes left over from it would show if the file
        // were not cut to length.
        ZapiszPlik(plik, "stara zawartość, dłuższa niż nowa\r\n\r\n\r\n");
        TDaneForm f;
        f.UstawDane(FDane->Konta(), FDane->KontaSts());
        Kontrolka<TPasekZakladek>(f, "tc")->setCurrentIndex(zakladka);
        WybierzPlik(plik);
        Kontrolka<QAction>(f, "Zapisz1")->trigger();
        QFile wynik(plik);
        QVERIFY(wynik.open(QIODevice::ReadOnly));
        QCOMPARE(wynik.readAll(), tresc);
        // Makes sure the sample really contains the special bytes, € as 0x80 and ł as 0xB3, unless
        // it is empty. The literal is split after \xb3 because a hex escape takes each hex digit
        // that follows, and the a of "atne" is one.
        QVERIFY(tresc.isEmpty()
                || (tresc.contains("\x80")
                    && tresc.contains("p\xb3"
                                      "atne")));
    }

    // The saved file is the same bytes whatever the language of the window: the call
    // lines as the analysis builds them for the shown tab, CP1250, CR LF.
    void zapisBezZaleznosciOdJezyka()
    {
        TKontoSts &sts = FDane->Sts(0);
        sts.DataOdczytu = 45357.5;
        sts.Pol = {TPolaczenie{45357.25, QStringLiteral("+48221234567"), 312, 0},
                   TPolaczenie{45357.3, QStringLiteral("+4860"), 65, 12}};
        const TMaski maski{QStringLiteral("+4860")};
        PrzeliczKonto(&sts, FDane->Konf(), maski);
        QByteArray pliki[2];
        for (const bool angielski : {false, true}) {
            // Made before the form and kept for the whole pass, so the window is built in the
            // language under test. The title check confirms that; otherwise two equal files would
            // prove nothing.
            const TAngielski tlumacz(angielski);
            QVERIFY(tlumacz.Gotowe());
            const QString plik = FKatalog->filePath(angielski ? QStringLiteral("en.txt") : QStringLiteral("pl.txt"));
            TDaneForm f;
            f.UstawDane(FDane->Konta(), FDane->KontaSts(), &FDane->Konf(), &maski);
            QCOMPARE(f.windowTitle(), angielski ? QStringLiteral("Billing") : QStringLiteral("Lista rozmów"));
            WybierzPlik(plik);
            Kontrolka<QAction>(f, "Zapisz1")->trigger();
            QFile wynik(plik);
            QVERIFY(wynik.open(QIODevice::ReadOnly));
            pliki[angielski] = wynik.readAll();
        }
        QVERIFY2(pliki[0].startsWith("2024.03.06 06:00:00  +48221234567  "), pliki[0].constData());
        QCOMPARE(pliki[0].count("\r\n"), 2);
        QCOMPARE(pliki[1], pliki[0]);
    }

    void zapisAnulowany()
    {
        TDaneForm f;
        f.UstawDane(FDane->Konta(), FDane->KontaSts());
        QTimer::singleShot(0, [] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                d->reject();
        });
        Kontrolka<QAction>(f, "Zapisz1")->trigger();
        // Looked at while the form is still open, since closing it would write the settings.
        QVERIFY(QDir(FKatalog->path()).entryList(QDir::Files).isEmpty());
    }

    // A failed write is reported, the window stays, and the save dialog keeps the
    // folder of the last save that worked, also in the settings file.
    void bladZapisu()
    {
        // A folder that does not exist makes the write fail. (Not /proc: the file
        // dialog would read its files for their icons, and some never answer.)
        const QString plik = FKatalog->filePath(QStringLiteral("brak/lista.txt"));
        {
            TDaneForm f;
            f.UstawDane(FDane->Konta(), FDane->KontaSts());
            Kontrolka<TWynSaveDialog>(f, "sd")->UstawInitialDir(FKatalog->path());
            f.show();
            WybierzPlik(plik);
            // The error box comes after the file dialog: answered once it is there.
            const TOdpowiedzNaKomunikat odpowiedz;
            Kontrolka<QAction>(f, "Zapisz1")->trigger();
            QVERIFY2(odpowiedz.Tekst.contains(QStringLiteral("lista.txt")), qPrintable(odpowiedz.Tekst));
            QVERIFY(f.isVisible());
            QVERIFY(!QFileInfo::exists(plik));
            QCOMPARE(Kontrolka<TWynSaveDialog>(f, "sd")->InitialDir(), FKatalog->path());
            QVERIFY(f.close());
        }
        // Read after the form is closed and gone. The CR LF on both sides makes it match a whole
        // line.
        QVERIFY2(Ini().contains("\r\nsd.InitialDir=" + FKatalog->path().toUtf8() + "\r\n"), Ini().constData());
    }

    // After a failed save the next dialog offers the folder and the file of the last save
    // that worked; one whose folder lies in /sys (as a settings file may still hold it)
    // opens in the home folder with the name alone.
    void poNieudanymZapisie()
    {
        const QString dobry = FKatalog->filePath(QStringLiteral("a.txt"));
        TDaneForm f;
        f.UstawDane(FDane->Konta(), FDane->KontaSts());
        f.show();
        TWynSaveDialog *sd = Kontrolka<TWynSaveDialog>(f, "sd");
        WybierzPlik(dobry);
        Kontrolka<QAction>(f, "Zapisz1")->trigger();
        QVERIFY(QFileInfo::exists(dobry));
        {
            // The block ends its life before the next dialogs open, so its timer does not poll
            // during them.
            const TOdpowiedzNaKomunikat odpowiedz;
            WybierzPlik(QStringLiteral("/sys/x.txt"));
            Kontrolka<QAction>(f, "Zapisz1")->trigger();
            QVERIFY2(odpowiedz.Tekst.contains(QStringLiteral("/sys/x.txt")), qPrintable(odpowiedz.Tekst));
        }
        QCOMPARE(sd->FileName(), dobry);
        QCOMPARE(sd->InitialDir(), FKatalog->path());
        QString katalog, plik;
        ZamknijDialogPliku(katalog, plik);
        Kontrolka<QAction>(f, "Zapisz1")->trigger();
        QCOMPARE(katalog, FKatalog->path());
        QCOMPARE(plik, dobry);

        sd->UstawInitialDir(QStringLiteral("/sys/kernel"));
        sd->UstawFileName(QStringLiteral("/sys/kernel/x.txt"));
        ZamknijDialogPliku(katalog, plik);
        Kontrolka<QAction>(f, "Zapisz1")->trigger();
        QCOMPARE(katalog, QDir::homePath());
        QCOMPARE(plik, QDir::home().filePath(QStringLiteral("x.txt")));
    }

    void stanOknaMiedzyUruchomieniami()
    {
        const QString podkatalog = FKatalog->filePath(QStringLiteral("billingi"));
        QVERIFY(QDir().mkpath(podkatalog));
        {
            TDaneForm f;
            f.UstawDane(FDane->Konta(), FDane->KontaSts());
            f.show();
            // The height without stored settings; 150 below has to differ from it to show that the
            // value came back from the file.
            QCOMPARE(Kontrolka<TWynMemo>(f, "MemoInfo")->height(), 89);
            f.resize(450, 420);
            f.move(40, 50);
            QTRY_COMPARE(f.height(), 420);
            Kontrolka<TWynMemo>(f, "MemoInfo")->UstawHeight(150);
            QCOMPARE(Kontrolka<TWynMemo>(f, "MemoInfo")->height(), 150);
            WybierzPlik(podkatalog + QStringLiteral("/a.txt"));
            Kontrolka<QAction>(f, "Zapisz1")->trigger();
            QVERIFY(f.close());
        }
        const QByteArray ini = Ini();
        QVERIFY2(ini.contains("[DaneForm]\r\n"), ini.constData());
        QVERIFY2(ini.contains("\r\nMemoInfo.Height=150\r\n"), ini.constData());
        QVERIFY2(ini.contains("\r\nsd.InitialDir=" + podkatalog.toUtf8() + "\r\n"), ini.constData());

        // The first form is destroyed by now, so size, position, pane height and save folder have
        // to reach this one through the settings file.
        TDaneForm f;
        f.UstawDane(FDane->Konta(), FDane->KontaSts());
        f.show();
        QTRY_COMPARE(f.size(), QSize(450, 420));
        QCOMPARE(f.pos(), QPoint(40, 50));
        QTRY_COMPARE(Kontrolka<TWynMemo>(f, "MemoInfo")->height(), 150);
        QCOMPARE(Kontrolka<TWynSaveDialog>(f, "sd")->InitialDir(), podkatalog);
    }

    // At the first size the longest call line fits on one line of the call list: a
    // 12-digit number, a call of ten hours charged by the second, the highest cost the
    // column holds.
    void pierwszaSzerokosc()
    {
        TDaneKont d;
        d.UstawKonta({Konto(QStringLiteral("Dom"))});
        TKontoSts &s = d.Sts(0);
        s.CzytSts = csOdczytano;
        s.DataOdczytu = Teraz();
        s.ileDaysLeft = 30;
        // 10 * 3600 + 59 * 60 + 59 = 39599 seconds, or 10:59:59, with two digits in each part. The
        // call starts twelve hours before now.
        s.Pol = {TPolaczenie{Teraz() - 0.5, QStringLiteral("+481234567890"), 10 * 3600 + 59 * 60 + 59, 99999}};
        d.Konf().NaliczanieMin = false;
        const TMaski maski;
        PrzeliczKonto(&s, d.Konf(), maski);
        const std::optional<QStringList> linie = LinieRozmow(s, d.Konf(), maski);
        QVERIFY(linie);
        // Pins the line to 65 characters, so a change of the columns is noticed here and the width
        // check goes on measuring the full line.
        QCOMPARE(linie->constFirst().size(), 65);
        TDaneForm f;
        f.UstawDane(d.Konta(), d.KontaSts(), &d.Konf(), &maski);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QTextBlock linia = Kontrolka<TWynMemo>(f, "MemoDane")->document()->firstBlock();
        QCOMPARE(linia.layout()->lineCount(), 1);
        QVERIFY(linia.layout()->lineAt(0).naturalTextWidth()
                <= Kontrolka<TWynMemo>(f, "MemoDane")->viewport()->width());
        // Lines still wrap at the width: a narrower window breaks the same line.
        f.resize(300, f.height());
        QTRY_VERIFY(Kontrolka<TWynMemo>(f, "MemoDane")->document()->firstBlock().layout()->lineCount() > 1);
    }

    void pokazBillingModalnie()
    {
        int zakladek = -1;
        // Runs inside the loop of PokazBilling, which blocks until the form closes. That keeps the
        // capture by reference valid, and -1 left in zakladek would mean the window was not found.
        QTimer::singleShot(0, [&] {
            if (auto *f = qobject_cast<TDaneForm *>(QApplication::activeModalWidget())) {
                zakladek = Kontrolka<TPasekZakladek>(*f, "tc")->count();
                f->close();
            }
        });
        PokazBilling(nullptr, *FDane);
        QCOMPARE(zakladek, 4);
        // Closing by the window's button keeps its state as well.
        QVERIFY(Ini().contains("[DaneForm]"));
    }
};

QTEST_MAIN(TstDaneForm)
#include "tst_daneform.moc"
