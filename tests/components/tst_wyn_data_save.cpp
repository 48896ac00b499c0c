/*
 * Checks how a TWynDataSave placed on a window restores its placement and chosen component
 * properties when the window is shown, and writes them to an ini file when the window closes. Two
 * small windows log their events and the callbacks into a shared list, so the tests can compare
 * the exact order of steps as well as the bytes of the file. Each test gets a fresh settings
 * folder through an environment variable, which has to be set before a window looks up its file.
 * Later tests cover folders that cannot be written, links, bad numbers, dialogs that refuse to
 * close and the save dialog's filters.
 */
#include "SkladnikTestowy.h"
#include "components/WynAkcja.h"
#include "components/WynDataSave.h"
#include "components/WynDialog.h"
#include "components/WynMemo.h"
#include "components/WynSaveDialog.h"
#include "model/ini/Ini.h"
#include "model/ini/Pliki.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include <sys/stat.h>

namespace {

// A form with its own show and close handlers that log what they saw.
class TForma : public QWidget {
public:
    // The log is kept by reference and must outlive the form. The two components are children of
    // the form and are deleted with it.
    explicit TForma(QStringList &dziennik, const QString &nazwa = QStringLiteral("Forma")) : FDziennik(dziennik)
    {
        setObjectName(nazwa);
        skladnik = new TSkladnikTestowy(this);
        zapis = new TWynDataSave(this);
        zapis->setObjectName(QStringLiteral("WynDataSave1"));
        zapis->UstawBeforeCzytajWsz([this](TWynDataSave &) { FDziennik << "BeforeCzytajWsz"; });
        zapis->UstawOnCzytajZmienne([this](TWynDataSave &, TIniPlik &ini) {
            // The default goes into the log, so an entry shows whether the key was in the file:
            // "domyslna" means it was not, "zapisana" that an earlier close wrote it.
            FDziennik << "OnCzytajZmienne " + ini.CzytajTekst("Ustawienia", "Klucz", "domyslna");
        });
        zapis->UstawAfterCzytajWsz([this](TWynDataSave &) { FDziennik << "AfterCzytajWsz"; });
        zapis->UstawBeforeZapiszWsz([this](TWynDataSave &) { FDziennik << "BeforeZapiszWsz"; });
        zapis->UstawOnZapiszZmienne([this](TWynDataSave &, TIniPlik &ini) {
            FDziennik << "OnZapiszZmienne";
            ini.ZapiszTekst("Ustawienia", "Klucz", "zapisana");
        });
        zapis->UstawAfterZapiszWsz([this](TWynDataSave &) { FDziennik << "AfterZapiszWsz"; });
        // Left 100, top 80, width 300, height 200. Tests compare with this rectangle to see that
        // nothing was restored.
        setGeometry(100, 80, 300, 200);
    }

    TSkladnikTestowy *skladnik;
    TWynDataSave *zapis;
    bool moznaZamknac = true;

protected:
    // Logs the component's value at the moment of showing, which proves whether the properties
    // were restored before the form's own handler ran.
    void showEvent(QShowEvent *) override { FDziennik << "showEvent " + QString::number(skladnik->Liczba); }
    void closeEvent(QCloseEvent *e) override
    {
        FDziennik << "closeEvent";
        // The answer given here decides about saving: a refused close must leave the file alone.
        e->setAccepted(moznaZamknac);
    }

private:
    QStringList &FDziennik;
};

class TDialog : public TWynDialog {
public:
    explicit TDialog(QStringList &dziennik) : FDziennik(dziennik)
    {
        setObjectName(QStringLiteral("KonfForm"));
        zapis = new TWynDataSave(this);
        zapis->UstawOnZapiszZmienne([this](TWynDataSave &, TIniPlik &) { FDziennik << "OnZapiszZmienne"; });
    }
    TWynDataSave *zapis;
    bool moznaZamknac = true;

protected:
    void closeEvent(QCloseEvent *e) override
    {
        FDziennik << "closeEvent";
        // Unlike TForma, an allowed close is passed on to TWynDialog, whose handler finishes the
        // dialog; a refusal never reaches it.
        if (moznaZamknac)
            TWynDialog::closeEvent(e);
        else
            e->ignore();
    }

private:
    QStringList &FDziennik;
};

} // namespace

class TstWynDataSave : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FKatalog;
    // Shared by all windows of a test, so a test that looks at one phase only clears it first.
    QStringList FDziennik;

    // Asked anew at each call, because init() moves the settings folder for every test.
    QString Ini() const { return PlikUstawien(); }
    QByteArray Plik() const
    {
        QFile f(Ini());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // QVERIFY returns from this helper only; the failure is recorded, but the calling test runs
    // on.
    void ZapiszIni(const QByteArray &tekst) const
    {
        QFile f(Ini());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(tekst);
    }
    // Mind the order: top comes before left, the reverse of QRect. The rectangle QRect(100, 80,
    // 300, 200) is written as Geometria("Forma", 300, 200, 80, 100, 0). Every %1 is replaced by
    // the name in one go.
    static QByteArray Geometria(const char *nazwa, int w, int h, int top, int left, int stan)
    {
        return QStringLiteral("%1.Width=%2\r\n%1.Height=%3\r\n%1.Top=%4\r\n%1.Left=%5\r\n%1.State=%6\r\n")
            .arg(QLatin1String(nazwa))
            .arg(w)
            .arg(h)
            .arg(top)
            .arg(left)
            .arg(stan)
            .toLatin1();
    }

private slots:
    // Runs before each test and each data row. Assigning a new folder deletes the previous one
    // with its files, so no settings leak from one test into the next.
    void init()
    {
        FKatalog = std::make_unique<QTemporaryDir>();
        qputenv("KESTROVA_DIR", FKatalog->path().toLocal8Bit());
        // Polish writes decimals with a comma, yet the file is expected to hold 1.5 with a point:
        // the stored form must not depend on the locale.
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        FDziennik.clear();
    }

    void domyslne()
    {
        QWidget forma;
        forma.setObjectName(QStringLiteral("MainForm"));
        TWynDataSave z(&forma);
        QVERIFY(z.Aktywny() && z.AutoNazwaPlikuIni() && z.AutoSekcjaIni() && z.ZachowajPozFormy()
                && z.ZachowajSizeFormy());
        QCOMPARE(z.NazwaPlikuIni(), PlikUstawien());
        QCOMPARE(z.SekcjaIni(), QStringLiteral("MainForm"));
        QVERIFY(z.Wlasciwosci().isEmpty());
        QCOMPARE(z.TypDzialania(), TWynDataSave::tData);

        // With the Auto flags on, stored names give way to the derived ones.
        z.UstawNazwePlikuIni(QStringLiteral("/inny.ini"));
        z.UstawSekcjeIni(QStringLiteral("Inna"));
        QCOMPARE(z.NazwaPlikuIni(), PlikUstawien());
        QCOMPARE(z.SekcjaIni(), QStringLiteral("MainForm"));
        // Once the automatic name is off, a section set by hand counts.
        z.UstawAutoSekcjeIni(false);
        z.UstawSekcjeIni(QStringLiteral("Inna"));
        QCOMPARE(z.SekcjaIni(), QStringLiteral("Inna"));

        z.UstawAutoNazwePlikuIni(false);
        z.UstawNazwePlikuIni(QStringLiteral("/inny.ini"));
        z.UstawAutoNazwePlikuIni(true);
        // Switching to tLanguage turns the flags off but leaves the file name, which is still the
        // derived one because the automatic name was turned back on just before.
        z.UstawTypDzialania(TWynDataSave::tLanguage);
        QVERIFY(!z.Aktywny() && !z.AutoNazwaPlikuIni() && !z.ZachowajPozFormy() && !z.ZachowajSizeFormy());
        QCOMPARE(z.NazwaPlikuIni(), PlikUstawien()); // keeps its last value
        z.UstawTypDzialania(TWynDataSave::tData);
        // Going back to tData does not turn the flags on again; whoever switches the type has to
        // set them.
        QVERIFY(!z.Aktywny());
    }

    void pierwszeUruchomienie()
    {
        TForma f(FDziennik);
        f.show();
        QCOMPARE(f.geometry(), QRect(100, 80, 300, 200));
        // Without a file the callbacks still run, all of them before the form's own show handler,
        // and the form keeps its designed geometry.
        QCOMPARE(FDziennik,
                 QStringList({"BeforeCzytajWsz", "OnCzytajZmienne domyslna", "AfterCzytajWsz", "showEvent 0"}));
        FDziennik.clear();
        QVERIFY(f.close());
        // Saving starts only after the form's own close handler has agreed.
        QCOMPARE(FDziennik, QStringList({"closeEvent", "BeforeZapiszWsz", "OnZapiszZmienne", "AfterZapiszWsz"}));
        QCOMPARE(Plik(),
                 "[Forma]\r\n" + Geometria("Forma", 300, 200, 80, 100, 0) + "[Ustawienia]\r\nKlucz=zapisana\r\n");
    }

    void wlasciwosciWObieStrony()
    {
        {
            TForma f(FDziennik);
            // Mixes in names the component must cope with: the wrong letter case is written out as
            // the real name, while an unknown component and an entry without a dot are skipped
            // without an error.
            f.zapis->UstawWlasciwosci({"skladnik.liczba", "Skladnik.Duza", "Skladnik.Znak", "Skladnik.Kolor",
                                       "Skladnik.Flaga", "Skladnik.Opcje", "Skladnik.Rzecz", "Skladnik.Pojedyncza",
                                       "Skladnik.Tekst", "Skladnik.Wariant", "Skladnik.Barwa", "Nieznany.Liczba",
                                       "BezKropki"});
            TSkladnikTestowy &s = *f.skladnik;
            s.Liczba = 42;
            // Too large for 32 bits, so a conversion through int on either path would show.
            s.Duza = -5000000000;
            s.Znak = 'K';
            s.Kolor = TSkladnikTestowy::kZielony;
            s.Flaga = true;
            s.Opcje = TSkladnikTestowy::oB | TSkladnikTestowy::oC;
            s.Rzecz = 1.5;
            s.Pojedyncza = 0.25f;
            // The outer spaces do not survive: the file holds the bare word in single Windows-1250
            // bytes, and the second form reads it back trimmed.
            s.Tekst = QStringLiteral(" Zażółć ");
            s.Wariant = QStringLiteral("w");
            // A colour is not among the types that get saved. No line appears for it below, and
            // the second form keeps its red.
            s.Barwa = Qt::blue;
            f.show();
            QVERIFY(f.close());
        }
        QCOMPARE(Plik(), "[Forma]\r\n" + Geometria("Forma", 300, 200, 80, 100, 0)
                             + "Skladnik.Liczba=42\r\nSkladnik.Duza=-5000000000\r\nSkladnik.Znak=K\r\n"
                               "Skladnik.Kolor=kZielony\r\nSkladnik.Flaga=True\r\nSkladnik.Opcje=[oB,oC]\r\n"
                               "Skladnik.Rzecz=1.5\r\nSkladnik.Pojedyncza=0.25\r\nSkladnik.Tekst=Za\xbf\xf3\xb3\xe6\r\n"
                               "Skladnik.Wariant=w\r\n[Ustawienia]\r\nKlucz=zapisana\r\n");

        TForma f(FDziennik);
        f.zapis->UstawWlasciwosci({"Skladnik.Liczba", "Skladnik.Duza", "Skladnik.Znak", "Skladnik.Kolor",
                                   "Skladnik.Flaga", "Skladnik.Opcje", "Skladnik.Rzecz", "Skladnik.Pojedyncza",
                                   "Skladnik.Tekst", "Skladnik.Wariant", "Skladnik.Barwa"});
        // The first form logged into the same list, so its entries have to go before the order is
        // compared.
        FDziennik.clear();
        f.show();
        const TSkladnikTestowy &s = *f.skladnik;
        QCOMPARE(s.Liczba, 42);
        QCOMPARE(s.Duza, -5000000000);
        QCOMPARE(s.Znak, 'K');
        QCOMPARE(s.Kolor, TSkladnikTestowy::kZielony);
        QCOMPARE(s.Flaga, true);
        QCOMPARE(s.Opcje, TSkladnikTestowy::oB | TSkladnikTestowy::oC);
        QCOMPARE(s.Rzecz, 1.5);
        QCOMPARE(s.Pojedyncza, 0.25f);
        QCOMPARE(s.Tekst, QStringLiteral("Zażółć"));
        QCOMPARE(s.Wariant, QVariant(QStringLiteral("w")));
        QCOMPARE(s.Barwa, QColor(Qt::red));
        // The form's own show handler sees the restored values and settings.
        QCOMPARE(FDziennik,
                 QStringList({"BeforeCzytajWsz", "OnCzytajZmienne zapisana", "AfterCzytajWsz", "showEvent 42"}));
    }

    void kluczaBrakWPliku()
    {
        ZapiszIni("[Forma]\r\nskladnik.LICZBA=7\r\n");
        TForma f(FDziennik);
        // A value other than zero, so that a missing key read as 0 would be noticed.
        f.skladnik->Rzecz = 3;
        f.zapis->UstawWlasciwosci({"Skladnik.Liczba", "Skladnik.Rzecz"});
        f.show();
        QCOMPARE(f.skladnik->Liczba, 7);                  // the key found whatever its letter case
        QCOMPARE(f.skladnik->Rzecz, 3.0);                 // no key, no change
        QCOMPARE(f.geometry(), QRect(100, 80, 300, 200)); // no placement keys either
    }

    void zmaksymalizowaneOkno()
    {
        {
            TForma f(FDziennik);
            f.show();
            // This is the rectangle to be saved. Maximizing changes geometry(), but the file must
            // get the normal one with State=2, or the window could not shrink back after the next
            // start.
            f.setGeometry(120, 90, 320, 240);
            f.showMaximized();
            QVERIFY(f.isMaximized());
            // The window system may apply the new size later, hence the waiting check.
            QTRY_VERIFY(f.geometry() != QRect(120, 90, 320, 240));
            QVERIFY(f.close());
        }
        QVERIFY(Plik().startsWith("[Forma]\r\n" + Geometria("Forma", 320, 240, 90, 120, 2)));
        TForma f(FDziennik);
        f.show();
        QVERIFY(f.isMaximized());
        QTRY_VERIFY(f.geometry() != QRect(120, 90, 320, 240));
        // The maximized window must already know its normal rectangle, which showNormal() then
        // brings back.
        QCOMPARE(f.normalGeometry(), QRect(120, 90, 320, 240));
        f.showNormal();
        QTRY_COMPARE(f.geometry(), QRect(120, 90, 320, 240));
    }

    void rozmiarIPolozenie_data()
    {
        QTest::addColumn<bool>("stalyRozmiar");
        QTest::addColumn<bool>("pozycja");
        QTest::addColumn<bool>("rozmiar");
        QTest::addColumn<QRect>("oczekiwana");
        QTest::addColumn<bool>("zapisane");
        QTest::newRow("fixed border, position only") << true << true << false << QRect(40, 30, 300, 200) << true;
        // On a sizeable window, keeping the position brings the stored size back as well: 250 x
        // 150 instead of 300 x 200. The fixed window in the row above takes only the position.
        QTest::newRow("sizeable, position only") << false << true << false << QRect(40, 30, 250, 150) << true;
        // Here the stored left 40 and top 30 are ignored and the form stays at 100, 80.
        QTest::newRow("sizeable, size only") << false << false << true << QRect(100, 80, 250, 150) << true;
        // With both flags off no placement key is read or written, though properties and callbacks
        // go on working.
        QTest::newRow("both off") << false << false << false << QRect(100, 80, 300, 200) << false;
    }
    void rozmiarIPolozenie()
    {
        QFETCH(bool, stalyRozmiar);
        QFETCH(bool, pozycja);
        QFETCH(bool, rozmiar);
        QFETCH(QRect, oczekiwana);
        QFETCH(bool, zapisane);
        // There is no Ustawienia section here, so the read callback has to log its default.
        ZapiszIni("[Forma]\r\n" + Geometria("Forma", 250, 150, 30, 40, 0) + "Skladnik.Liczba=5\r\n");
        TForma f(FDziennik);
        if (stalyRozmiar)
            f.setFixedSize(300, 200);
        f.zapis->UstawZachowajPozFormy(pozycja);
        f.zapis->UstawZachowajSizeFormy(rozmiar);
        f.zapis->UstawWlasciwosci({"Skladnik.Liczba"});
        f.show();
        QCOMPARE(f.geometry(), oczekiwana);
        QCOMPARE(f.skladnik->Liczba, 5);
        QVERIFY(FDziennik.contains("OnCzytajZmienne domyslna"));

        // The old file already holds placement keys; it has to go, or they would still be found
        // after a close that writes none.
        QFile::remove(Ini());
        f.skladnik->Liczba = 6;
        QVERIFY(f.close());
        const QByteArray plik = Plik();
        QCOMPARE(plik.contains("Forma.Width=") && plik.contains("Forma.Height=") && plik.contains("Forma.Top=")
                     && plik.contains("Forma.Left=") && plik.contains("Forma.State="),
                 zapisane);
        // When nothing should be saved, the comparison above proves only that one of the five keys
        // is missing; this one makes sure of Width.
        QCOMPARE(plik.contains("Forma.Width"), zapisane);
        QVERIFY(plik.contains("Skladnik.Liczba=6"));
        QVERIFY(plik.contains("Klucz=zapisana"));
    }

    void odmowaZamkniecia()
    {
        TForma f(FDziennik);
        f.moznaZamknac = false;
        f.show();
        FDziennik.clear();
        QVERIFY(!f.close());
        QVERIFY(f.isVisible());
        // A refused close triggers none of the save callbacks, not even BeforeZapiszWsz.
        QCOMPARE(FDziennik, QStringList({"closeEvent"}));
        QVERIFY(!QFile::exists(Ini()));
    }

    void nieaktywny()
    {
        ZapiszIni("[Forma]\r\n" + Geometria("Forma", 250, 150, 30, 40, 0) + "[Ustawienia]\r\nKlucz=z pliku\r\n");
        const QByteArray przed = Plik();
        TForma f(FDziennik);
        // Inactive means no reading and no writing: the stored 250 x 150 is ignored, no callback
        // runs and the file keeps every byte.
        f.zapis->UstawAktywny(false);
        f.show();
        QCOMPARE(f.geometry(), QRect(100, 80, 300, 200));
        QVERIFY(f.close());
        QCOMPARE(FDziennik, QStringList({"showEvent 0", "closeEvent"}));
        QCOMPARE(Plik(), przed);
    }

    void katalogBezZapisu()
    {
        TForma f(FDziennik);
        // Has to come before the name is set, because a stored name gives way to the derived one
        // while the flag is on.
        f.zapis->UstawAutoNazwePlikuIni(false);
        const QString nazwa = FKatalog->filePath(QStringLiteral("brak/kestrova.ini"));
        f.zapis->UstawNazwePlikuIni(nazwa);
        f.show();
        FDziennik.clear();
        QVERIFY(f.close());
        // In a folder that cannot be written, the callbacks around the save still run but
        // OnZapiszZmienne is left out, and the user gets no message.
        QCOMPARE(FDziennik, QStringList({"closeEvent", "BeforeZapiszWsz", "AfterZapiszWsz"}));
        QVERIFY(!QFile::exists(nazwa));
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QMessageBox *>(w));
    }

    void sondaNieZostawiaPlikow()
    {
        // The first probe name is taken. The probe must move on to another name, leave this file
        // where it is and remove its own afterwards.
        QFile zajety(FKatalog->filePath(QStringLiteral("Temp0.tmp")));
        QVERIFY(zajety.open(QIODevice::WriteOnly));
        zajety.close();
        TForma f(FDziennik);
        f.show();
        QVERIFY(f.close());
        QVERIFY(QFile::exists(Ini()));
        QCOMPARE(QDir(FKatalog->path()).entryList(QDir::Files),
                 QStringList({"Temp0.tmp", QFileInfo(Ini()).fileName()}));
    }

    // Every probe name taken: the folder counts as not writable rather than being searched on.
    void sondaOgraniczona()
    {
        // Takes Temp0.tmp to Temp999.tmp. Since the save is then given up, the search covers no
        // name beyond these thousand.
        for (int n = 0; n < 1000; ++n) {
            QFile zajety(FKatalog->filePath(QStringLiteral("Temp%1.tmp").arg(n)));
            QVERIFY(zajety.open(QIODevice::WriteOnly));
        }
        TForma f(FDziennik);
        f.show();
        FDziennik.clear();
        QVERIFY(f.close());
        QCOMPARE(FDziennik, QStringList({"closeEvent", "BeforeZapiszWsz", "AfterZapiszWsz"}));
        QVERIFY(!QFile::exists(Ini()));
        QCOMPARE(QDir(FKatalog->path()).entryList(QDir::Files).size(), 1000);
    }

    // The settings file as a link, to a file or to a directory: the write replaces the
    // link with a private file of its own and leaves the target alone.
    void zapisNieIdziePrzezDowiazanie_data()
    {
        QTest::addColumn<QString>("cel");
        QTest::newRow("do pliku") << "plik";
        QTest::newRow("do katalogu") << "katalog";
    }
    void zapisNieIdziePrzezDowiazanie()
    {
        QFETCH(QString, cel);
        QTemporaryDir obcy;
        QVERIFY(QDir(obcy.path()).mkdir("katalog"));
        QFile plik(obcy.filePath("plik"));
        // Nine bytes: seven for "[Forma]" and two for the line end.
        QVERIFY(plik.open(QIODevice::WriteOnly) && plik.write("[Forma]\r\n") == 9);
        plik.close();
        QVERIFY(QFile::link(obcy.filePath(cel), Ini()));
        TForma f(FDziennik);
        f.show();
        // With the mask at zero, the 0600 checked below can only come from the mode the writer
        // asks for. The old mask is put back before any QVERIFY, as a failing one returns at once
        // and would leave it changed for later tests.
        const mode_t stara = ::umask(0);
        const bool zamknieta = f.close();
        ::umask(stara);
        QVERIFY(zamknieta);
        QVERIFY(!QFileInfo(Ini()).isSymLink());
        QVERIFY(Plik().contains("Klucz=zapisana"));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(Ini()).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, 0600u);
        QVERIFY(plik.open(QIODevice::ReadOnly));
        QCOMPARE(plik.readAll(), QByteArray("[Forma]\r\n"));
        // Hidden entries are included so that a temporary file left in the linked directory would
        // be found too.
        QVERIFY(QDir(obcy.filePath("katalog")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    void bladLiczbyKonczyOdczyt()
    {
        ZapiszIni("[Forma]\r\nSkladnik.Rzecz=abc\r\nSkladnik.Liczba=9\r\n");
        TForma f(FDziennik);
        // The order matters: the bad number comes first, and Liczba after it must stay 0 although
        // the file has a valid 9.
        f.zapis->UstawWlasciwosci({"Skladnik.Rzecz", "Skladnik.Liczba"});
        QString komunikat;
        // Queued before show(), because the error box opens inside show() and runs an event loop
        // of its own; without this handler the test would wait for a click.
        QTimer::singleShot(0, this, [&] {
            if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                komunikat = m->text();
                m->accept();
            }
        });
        f.show();
        QCOMPARE(komunikat, QStringLiteral("'abc' nie jest poprawną wartością zmiennoprzecinkową"));
        QCOMPARE(f.skladnik->Liczba, 0);
        // The failure also skips OnCzytajZmienne and AfterCzytajWsz, but the form is shown all the
        // same.
        QCOMPARE(FDziennik, QStringList({"BeforeCzytajWsz", "showEvent 0"}));
    }

    void nazwaFormyOdswiezana()
    {
        TForma f(FDziennik);
        // The form is renamed after its TWynDataSave was created; both the section and the key
        // prefix must follow the new name.
        f.setObjectName(QStringLiteral("Nowa"));
        f.show();
        QVERIFY(f.close());
        QVERIFY(Plik().startsWith("[Nowa]\r\nNowa.Width=300\r\n"));
    }

    void dialogPytaPrzedKoncem()
    {
        TDialog d(FDziennik);
        d.moznaZamknac = false;
        d.show();
        // accept() has to pass through the close handler: when that refuses, the dialog stays open
        // and nothing is saved.
        d.accept();
        QVERIFY(d.isVisible());
        QVERIFY(!QFile::exists(Ini()));

        d.moznaZamknac = true;
        d.accept();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // One closeEvent per attempt, and a single save, from the attempt that went through.
        QCOMPARE(FDziennik, QStringList({"closeEvent", "closeEvent", "OnZapiszZmienne"}));
        QVERIFY(Plik().startsWith("[KonfForm]\r\nKonfForm.Width="));
    }

    void dialogWracaNaSwojeMiejsce()
    {
        // A fixed dialog keeps its designed size but comes back where it was, not centred.
        ZapiszIni("[KonfForm]\r\n" + Geometria("KonfForm", 500, 400, 33, 44, 0));
        TDialog d(FDziennik);
        d.setFixedSize(200, 150);
        // Of the stored placement only left 44 and top 33 are used; the 500 x 400 is ignored in
        // favour of the fixed 200 x 150.
        d.zapis->UstawZachowajSizeFormy(false);
        d.show();
        QCOMPARE(d.geometry(), QRect(44, 33, 200, 150));
    }

    void dialogZamknietyOknemPytaRaz()
    {
        TDialog d(FDziennik);
        bool odrzucony = false;
        connect(&d, &QDialog::rejected, this, [&] { odrzucony = true; });
        // Fires inside the event loop of exec(), when the dialog is already open. QDialog's own
        // close handling calls reject(), so closing and rejecting can lead into each other; the
        // log must still show one question and one save.
        QTimer::singleShot(0, &d, [&] { d.close(); });
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QVERIFY(odrzucony);
        QCOMPARE(FDziennik, QStringList({"closeEvent", "OnZapiszZmienne"}));

        FDziennik.clear();
        // Escape reaches reject() without a close event at first, yet it must ask and save just as
        // the window's close button does.
        QTimer::singleShot(0, &d, [&] { QTest::keyClick(&d, Qt::Key_Escape); });
        QCOMPARE(d.exec(), int(QDialog::Rejected));
        QCOMPARE(FDziennik, QStringList({"closeEvent", "OnZapiszZmienne"}));
    }

    void skladnikiZNazwamiWlasciwosci()
    {
        {
            // Declared before the form, so that it outlives the reference the form holds.
            QStringList dziennik;
            TForma f(dziennik, QStringLiteral("DaneForm"));
            auto *akcja = new TWynAkcja(QStringLiteral("Po zakończeniu pokaż billing"), &f);
            akcja->setObjectName(QStringLiteral("Pozakoczeniupokabilling1"));
            akcja->setCheckable(true);
            akcja->setChecked(true);
            // The splitter decides the height of its panes. The memo can get 120 of the 200 pixels
            // because the empty second pane takes up the rest.
            auto *podzial = new QSplitter(Qt::Vertical, &f);
            podzial->setGeometry(0, 0, 300, 200);
            auto *memo = new TWynMemo(podzial);
            memo->setObjectName(QStringLiteral("MemoInfo"));
            podzial->addWidget(memo);
            podzial->addWidget(new QWidget(podzial));
            auto *sd = new TWynSaveDialog(&f);
            sd->setObjectName(QStringLiteral("sd"));
            sd->UstawInitialDir(QStringLiteral("/home/u/billingi"));
            // The letter case of these names differs from the real ones; the file must carry the
            // object's own name and the property's declared spelling, in the order of this list.
            f.zapis->UstawWlasciwosci({"Pozakoczeniupokabilling1.checked", "memoinfo.height", "sd.InitialDir"});
            f.show();
            memo->UstawHeight(120);
            QCOMPARE(memo->height(), 120);
            QVERIFY(f.close());
        }
        const QByteArray plik = Plik();
        QVERIFY(plik.contains(
            "\r\nPozakoczeniupokabilling1.Checked=True\r\nMemoInfo.Height=120\r\nsd.InitialDir=/home/u/billingi\r\n"));
    }

    void filtrZapisu()
    {
        // Descriptions and patterns alternate between the bars, and each pair becomes one Qt
        // filter: "Pliki tekstowe|*.txt" turns into "Pliki tekstowe (*.txt)".
        QCOMPARE(TWynSaveDialog::FiltryQt(QStringLiteral("Pliki tekstowe|*.txt|Wszystkie pliki|*.*")),
                 QStringList({"Pliki tekstowe (*.txt)", "Wszystkie pliki (*.*)"}));
        TWynSaveDialog sd;
        sd.UstawInitialDir(FKatalog->path());
        sd.UstawDefaultExt(QStringLiteral("txt"));
        sd.UstawFilter(QStringLiteral("Pliki tekstowe|*.txt"));
        QTimer::singleShot(0, this, [&] {
            if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                d->selectFile(FKatalog->filePath(QStringLiteral("sub/lista")));
                // QFileDialog makes accept() protected, so it is called through QDialog, where it
                // is public; being virtual, the file dialog's version still runs.
                static_cast<QDialog *>(d)->accept();
            }
        });
        // The timer handler runs only once Execute() starts its event loop, so the folder exists
        // by the time a file in it is selected.
        QDir(FKatalog->path()).mkdir(QStringLiteral("sub"));
        QVERIFY(sd.Execute(nullptr));
        // The name was chosen without an extension and gets the default one; afterwards InitialDir
        // moves to the folder of the chosen file.
        QCOMPARE(sd.FileName(), FKatalog->filePath(QStringLiteral("sub/lista.txt")));
        QCOMPARE(sd.InitialDir(), FKatalog->filePath(QStringLiteral("sub")));
    }
};

QTEST_MAIN(TstWynDataSave)
#include "tst_wyn_data_save.moc"
