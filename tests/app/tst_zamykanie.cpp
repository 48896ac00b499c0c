#include "AboutForm.h"
#include "Czcionki.h"
#include "FakeProvider.h"
#include "Ini.h"
#include "Komunikat.h"
#include "KontaPrzykladowe.h"
#include "ListaRysowana.h"
#include "MainForm.h"
#include "Pliki.h"
#include "ZamykanieSystemowe.h"

#include "../model/Katalog.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <csignal>

namespace {

TDaneKont Wczytane()
{
    TDaneKont dane;
    dane.WczytajKonta();
    TBrakKomunikatu cisza;
    dane.WczytajStanKont(cisza);
    return dane;
}

void ZapiszKonta(const TKonta &konta)
{
    TDaneKont dane;
    dane.FKonta = konta;
    dane.ZapiszKonta();
}

TKonto Konto(const QString &domena)
{
    return KontoTestowe(QStringLiteral("Dom"), domena);
}

// The real program, started in the test's directory without a display.
class TProgram {
public:
    explicit TProgram(const QStringList &argumenty = {})
    {
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        FProces.setProcessEnvironment(srodowisko);
        FProces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProces.start(QStringLiteral(KESTROVA_EXE), argumenty);
    }
    ~TProgram()
    {
        if (FProces.state() != QProcess::NotRunning) {
            FProces.kill();
            FProces.waitForFinished();
        }
    }
    bool Wystartowal() { return FProces.waitForStarted(); }
    void Wyslij(int sygnal) const { ::kill(pid_t(FProces.processId()), sygnal); }
    bool Zakonczyl(int ms) { return FProces.waitForFinished(ms); }
    QProcess &Proces() { return FProces; }

private:
    QProcess FProces;
};

// Counts the paint events a widget receives.
class TLicznikMalowania : public QObject {
public:
    TLicznikMalowania(QWidget *widget, int &licznik)
        : FLicznik(licznik)
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        FLicznik += e->type() == QEvent::Paint;
        return false;
    }

private:
    int &FLicznik;
};

} // namespace

class TestZamykanie : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ZarejestrujCzcionki();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    }

    void sygnalProgramowi_data()
    {
        QTest::addColumn<int>("sygnal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    // The real program closes as the user's close does: every file written, exit 0.
    void sygnalProgramowi()
    {
        QFETCH(int, sygnal);
        TKatalogTestu kat;
        ZapiszKonta({Konto(QStringLiteral("example.com"))});
        TProgram program;
        QVERIFY(program.Wystartowal());
        QTest::qWait(1500); // past start-up: the settings are read and the window shown
        program.Wyslij(sygnal);
        QVERIFY(program.Zakonczyl(10000));
        QCOMPARE(program.Proces().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.Proces().exitCode(), 0);

        const TDaneKont zapisane = Wczytane();
        QCOMPARE(zapisane.FKonta.size(), 1);
        QCOMPARE(zapisane.FKonta[0].Betamax, QStringLiteral("example.com"));
        QVERIFY(QFile::exists(kat.Sciezka(QStringLiteral("KontaSts.kes"))));
        const TIniPlik ini(kat.Sciezka(QStringLiteral("kestrova.ini")));
        QCOMPARE(ini.Sekcje(), QStringList({"MainForm", "Dane", "Konf", "Aktualizacja"}));
        QCOMPARE(ini.CzytajInt("MainForm", "MainForm.Width", 0), 208);
        QVERIFY(ini.KluczIstnieje("Aktualizacja", "Serwer"));
    }

    // Started with /c, reading a provider that never answers, and told to end: the
    // request under way is given up, so the program does not wait for its time limit.
    void sygnalWCzasieCzytania()
    {
        TKatalogTestu kat;
        const QJsonObject konto{{"domain", "acme.localhost"}, {"login", "jan"}, {"password", "tajne"},
                                {"balance", "12.50"}, {"freeDays", "45"},
                                {"answers", QJsonObject{{"login", "hang"}}}};
        FakeProvider fp(QJsonDocument(QJsonObject{{"accounts", QJsonArray{konto}}}).toJson());
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        ZapiszKonta({Konto(fp.domain(QStringLiteral("acme.localhost")))});

        TProgram program({QStringLiteral("/c")});
        QVERIFY(program.Wystartowal());
        QTRY_VERIFY_WITH_TIMEOUT(fp.count(QStringLiteral("POST"), QStringLiteral("/clx/index.php")) == 1, 10000);
        program.Wyslij(SIGTERM);
        QVERIFY(program.Zakonczyl(8000));
        QCOMPARE(program.Proces().exitCode(), 0);
        QCOMPARE(fp.count(QStringLiteral("GET"), QStringLiteral("/clx/calls.php")), 0);

        const TDaneKont zapisane = Wczytane();
        QCOMPARE(zapisane.FKonta.size(), 1);
        QCOMPARE(zapisane.FKontaSts.size(), 1);
        // Stored while being read: it comes back as never read, with its attempt's time.
        QCOMPARE(zapisane.FKontaSts[0].CzytSts, csNieCzytano);
        QVERIFY(zapisane.FKontaSts[0].DataOdczytu > 0);
        const TIniPlik ini(kat.Sciezka(QStringLiteral("kestrova.ini")));
        QVERIFY(!ini.CzytajTekst("Dane", "FLastCzyt").isEmpty());
    }

    // While a request to a slow provider is under way the window stays usable: it is
    // resized and repainted, its list scrolls, a box toggles, and a close ends the cycle.
    void oknoWCzasieCzytania()
    {
        TKatalogTestu kat;
        const QJsonObject konto{{"domain", "acme.localhost"}, {"login", "jan"}, {"password", "tajne"},
                                {"balance", "12.50"}, {"freeDays", "45"},
                                {"delaysMs", QJsonObject{{"login", 3000}}}};
        FakeProvider fp(QJsonDocument(QJsonObject{{"accounts", QJsonArray{konto}}}).toJson());
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        TKonta konta(12, Konto(fp.domain(QStringLiteral("acme.localhost"))));
        ZapiszKonta(konta);

        TMainForm okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        okno.TimerParam->stop();
        QSignalSpy zakonczono(&okno, &TMainForm::Zakonczono);

        struct TWCzasie {
            QString info;
            QSize obraz;
            int gora = -1;
            bool wybrane = true;
            int malowania = 0;
            bool przedOdpowiedzia = false;
            qint64 ms = -1;
        } w;
        QElapsedTimer zegar;
        int malowania = 0;
        TLicznikMalowania licznik(okno.lbKonta->viewport(), malowania);
        QTimer czujka;
        czujka.setInterval(20);
        connect(&czujka, &QTimer::timeout, this, [&] {
            if (fp.count(QStringLiteral("POST"), QStringLiteral("/clx/index.php")) == 0)
                return;
            czujka.stop();
            w.info = okno.lInfo->text();
            const int przed = malowania;
            okno.resize(300, 600);
            okno.lbKonta->SetTopIndex(3);
            QTest::mouseClick(okno.lbKonta->viewport(), Qt::LeftButton, {},
                              okno.lbKonta->ItemRect(4).topLeft() + QPoint(8, 30));
            QTest::qWait(200);
            w.obraz = okno.grab().size();
            w.gora = okno.lbKonta->TopIndex();
            w.wybrane = okno.FDane.FKonta[4].Wybrane;
            w.malowania = malowania - przed;
            w.przedOdpowiedzia = fp.count(QStringLiteral("GET"), QStringLiteral("/clx/calls.php")) == 0;
            w.ms = zegar.elapsed();
            okno.close();
        });
        czujka.start();
        zegar.start();
        QTest::mouseClick(okno.bbCzytajDane, Qt::LeftButton);

        QVERIFY(w.przedOdpowiedzia);
        QVERIFY2(w.ms < 2500, qPrintable(QString::number(w.ms))); // the provider answers after 3 s
        QCOMPARE(w.info, QStringLiteral("Logowanie..."));
        QCOMPARE(w.obraz, QSize(300, 600));
        QCOMPARE(w.gora, 3);
        QVERIFY(!w.wybrane);
        QVERIFY(w.malowania > 0);
        QVERIFY(okno.Zamknieta());
        QCOMPARE(zakonczono.count(), 1);
        QCOMPARE(fp.count(QStringLiteral("POST"), QStringLiteral("/clx/index.php")), 1);
        QVERIFY(zegar.elapsed() < 15000);

        const TDaneKont zapisane = Wczytane();
        QCOMPARE(zapisane.FKonta.size(), 12);
        QVERIFY(!zapisane.FKonta[4].Wybrane);
        QCOMPARE(zapisane.FKontaSts.size(), 12);
        QCOMPARE(TIniPlik(PlikUstawien()).CzytajInt("MainForm", "MainForm.Width", 0), 300);
    }

    // Only /C as the first argument, in any letter case, starts a reading.
    void przelacznikC_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<bool>("czyta");
        QTest::newRow("/C") << QStringList{"/C"} << true;
        QTest::newRow("/C and more") << QStringList{"/C", "x"} << true;
        QTest::newRow("/X") << QStringList{"/X"} << false;
        QTest::newRow("/C second") << QStringList{"x", "/C"} << false;
    }

    void przelacznikC()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(bool, czyta);
        TKatalogTestu kat;
        const QJsonObject konto{{"domain", "acme.localhost"}, {"login", "jan"}, {"password", "tajne"}};
        FakeProvider fp(QJsonDocument(QJsonObject{{"accounts", QJsonArray{konto}}}).toJson());
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        ZapiszKonta({Konto(fp.domain(QStringLiteral("acme.localhost")))});
        TProgram program(argumenty);
        QVERIFY(program.Wystartowal());
        if (czyta)
            QTRY_VERIFY_WITH_TIMEOUT(fp.count(QStringLiteral("GET"), QStringLiteral("/clx/index.php")) == 1, 10000);
        else
            QTest::qWait(2500); // the timer fires a second after start-up
        QCOMPARE(fp.count(QStringLiteral("POST"), QStringLiteral("/clx/index.php")), czyta ? 1 : 0);
        program.Wyslij(SIGTERM);
        QVERIFY(program.Zakonczyl(10000));
        QCOMPARE(Wczytane().FKontaSts.value(0).CzytSts, czyta ? csOdczytano : csNieCzytano);
    }

    // A signal while a modal dialog is open rejects it and closes the window.
    void sygnalPrzyOknieDialogowym()
    {
        TKatalogTestu kat;
        TZamykanieSystemowe zamykanie(*qApp);
        TMainForm okno;
        connect(&zamykanie, &TZamykanieSystemowe::Zamknij, &okno, &TMainForm::ZamknijNaZadanie);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        bool dialogByl = false;
        QTimer::singleShot(50, this, [&] {
            dialogByl = qobject_cast<TAboutForm *>(QApplication::activeModalWidget()) != nullptr;
            ::raise(SIGTERM);
        });
        okno.PokazOProgramie(); // returns once the signal has rejected the box
        QVERIFY(dialogByl);
        QVERIFY(okno.Zamknieta());
        QVERIFY(!okno.isVisible());
        QVERIFY(QFile::exists(kat.Sciezka(QStringLiteral("Konta.kes"))));
        QVERIFY(QFile::exists(PlikUstawien()));
    }

    // A request before the window has finished its start-up waits for it.
    void sygnalPrzedPokazaniem()
    {
        TKatalogTestu kat;
        TZamykanieSystemowe zamykanie(*qApp);
        TMainForm okno;
        QSignalSpy zakonczono(&okno, &TMainForm::Zakonczono);
        connect(&zamykanie, &TZamykanieSystemowe::Zamknij, &okno, &TMainForm::ZamknijNaZadanie);
        ::raise(SIGHUP);
        QTRY_VERIFY(zamykanie.Zadane());
        QVERIFY(!okno.Zamknieta());
        QVERIFY(!QFile::exists(PlikUstawien()));
        okno.show();
        QTRY_VERIFY(okno.Zamknieta());
        QCOMPARE(zakonczono.count(), 1);
        QVERIFY(QFile::exists(PlikUstawien()));
    }
};

QTEST_MAIN(TestZamykanie)
#include "tst_zamykanie.moc"
