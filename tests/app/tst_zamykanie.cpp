#include "Straznik.h"
#include "analysis/Maski.h"
#include "app/AboutForm.h"
#include "app/ListaRysowana.h"
#include "app/MainForm.h"
#include "app/ZamykanieSystemowe.h"
#include "components/Czcionki.h"
#include "model/Dziennik.h"
#include "model/Komunikat.h"
#include "model/ini/Ini.h"
#include "model/ini/Pliki.h"
#include "support/FakeProvider.h"
#include "support/KontaPrzykladowe.h"

#include "support/Katalog.h"
#include "support/Kontrolka.h"
#include "support/RekordyTestowe.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <QMessageBox>
#include <QTemporaryFile>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::unique_ptr<const TDaneKont> Wczytane()
{
    auto dane = std::make_unique<TDaneKont>();
    dane->WczytajKonta();
    TBrakKomunikatu cisza;
    dane->WczytajStanKont(cisza);
    return dane;
}

void ZapiszKonta(const TKonta &konta)
{
    TDaneKont dane;
    dane.UstawKonta(konta);
    dane.ZapiszKonta();
}

TKonto Konto(const QString &domena) { return KontoTestowe(QStringLiteral("Dom"), domena); }

// The real program, started in the test's directory without a display, optionally
// under a file size limit. Its standard error is kept for the test and passed on.
class TProgram {
public:
    explicit TProgram(const QStringList &argumenty = {}, rlim_t limitPliku = RLIM_INFINITY)
    {
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The errors are checked in Polish, whatever the machine's language.
        srodowisko.insert(QStringLiteral("KESTROVA_LANG"), QStringLiteral("pl"));
        FProces.setProcessEnvironment(srodowisko);
        FProces.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        if (limitPliku != RLIM_INFINITY)
            FProces.setChildProcessModifier([limitPliku] {
                const rlimit limit{limitPliku, limitPliku};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            });
        FProces.start(QStringLiteral(KESTROVA_EXE), argumenty);
    }
    ~TProgram()
    {
        if (FProces.state() != QProcess::NotRunning) {
            FProces.kill();
            FProces.waitForFinished();
        }
        std::fputs(Bledy().constData(), stderr);
    }
    bool Wystartowal() { return FProces.waitForStarted(); }
    // Its signal handlers are in place: from now on a signal closes it as the user's close does.
    bool Gotowy()
    {
        return Wystartowal() && QTest::qWaitFor([this] { return Maska("SigCgt", SIGTERM); }, 30000);
    }
    // The signal's bit in one of the masks of /proc/<pid>/status ("SigCgt", "SigIgn").
    bool Maska(const char *pole, int sygnal) const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(FProces.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return false;
        const QByteArray poczatek = QByteArray(pole) + ':';
        for (const QByteArray &linia : status.readAll().split('\n'))
            if (linia.startsWith(poczatek))
                return (linia.mid(poczatek.size()).trimmed().toULongLong(nullptr, 16) >> (sygnal - 1)) & 1;
        return false;
    }
    void Wyslij(int sygnal) const { ::kill(pid_t(FProces.processId()), sygnal); }
    bool Zakonczyl(int ms) { return FProces.waitForFinished(ms); }
    QProcess &Proces() { return FProces; }
    // Standard error so far.
    const QByteArray &Bledy()
    {
        FBledy += FProces.readAllStandardError();
        return FBledy;
    }

private:
    QProcess FProces;
    QByteArray FBledy;
};

// Standard error of this process, caught in a file while the object lives.
class TPrzechwyconeBledy {
public:
    TPrzechwyconeBledy()
    {
        FPlik.open();
        std::fflush(stderr);
        FZachowany = ::dup(2);
        ::dup2(FPlik.handle(), 2);
    }
    ~TPrzechwyconeBledy() { Przywroc(); }
    QString Tekst()
    {
        Przywroc();
        FPlik.seek(0);
        return QString::fromLocal8Bit(FPlik.readAll());
    }

private:
    void Przywroc()
    {
        if (FZachowany < 0)
            return;
        std::fflush(stderr);
        ::dup2(FZachowany, 2);
        ::close(FZachowany);
        FZachowany = -1;
    }
    QTemporaryFile FPlik;
    int FZachowany = -1;
};

// Counts the paint events a widget receives.
class TLicznikMalowania : public QObject {
public:
    TLicznikMalowania(QWidget *widget, int &licznik) : FLicznik(licznik) { widget->installEventFilter(this); }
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
        QVERIFY(program.Gotowy());
        program.Wyslij(sygnal);
        QVERIFY(program.Zakonczyl(10000));
        QCOMPARE(program.Proces().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.Proces().exitCode(), 0);

        const auto zapisane = Wczytane();
        QCOMPARE(zapisane->Konta().size(), 1);
        QCOMPARE(zapisane->Konto(0).Betamax, QStringLiteral("example.com"));
        QVERIFY(QFile::exists(kat.Sciezka(QStringLiteral("KontaSts.kes"))));
        const TIniPlik ini(kat.Sciezka(QStringLiteral("kestrova.ini")));
        QCOMPARE(ini.Sekcje(),
                 QStringList({"MainForm", "Dane", "Konf", "Obserwacja", "Bezpieczenstwo", "Aktualizacja"}));
        QCOMPARE(ini.CzytajInt("MainForm", "MainForm.Width", 0), 208);
        QVERIFY(ini.KluczIstnieje("Aktualizacja", "Serwer"));
    }

    void sygnalPrzyRaportachStartu_data()
    {
        QTest::addColumn<bool>("zleKonta");      // Konta.kes broken: a report that waits for the window
        QTest::addColumn<QStringList>("teksty"); // in the reports, in order
        QTest::newRow("status file") << false << QStringList{"KontaSts.kes.bak"};
        QTest::newRow("two in a row") << true << QStringList{"Konta.kes.bak", "KontaSts.kes.bak"};
    }

    // Start-up reports that nobody answers give way to a signal, the first one open when it
    // comes and those after it: the program ends, their texts in standard error and in
    // the log the next start shows.
    void sygnalPrzyRaportachStartu()
    {
        QFETCH(bool, zleKonta);
        QFETCH(QStringList, teksty);
        TKatalogTestu kat;
        if (zleKonta)
            kat.Zapisz(QStringLiteral("Konta.kes"), "<Konta><a><Login>x</Login>");
        else
            ZapiszKonta({Konto(QStringLiteral("example.com"))});
        // A number longer than a record holds: the record is cut and the file kept aside.
        kat.Zapisz(QStringLiteral("KontaSts.kes"), "<X><KontoSts_0><CzytSts>2</CzytSts><Pol><p><Numer>"
                                                       + QByteArray(300, '7') + "</Numer></p></Pol></KontoSts_0></X>");
        // Qt's accessibility log names each box as it comes up.
        qputenv("QT_LOGGING_RULES", "qt.accessibility.cache.debug=true");
        TProgram program;
        qunsetenv("QT_LOGGING_RULES");
        QVERIFY(program.Gotowy());
        QVERIFY(QTest::qWaitFor([&] { return program.Bledy().contains("role=AlertMessage"); }, 30000));
        QElapsedTimer czas;
        czas.start();
        program.Wyslij(SIGTERM);
        QVERIFY(program.Zakonczyl(30000));
        qInfo("ended %lld ms after the signal", czas.elapsed());
        QVERIFY(czas.elapsed() < 10000);
        QCOMPARE(program.Proces().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.Proces().exitCode(), 0);
        QCOMPARE(program.Bledy().count("role=AlertMessage"), 1);

        QString bledy;
        for (const QString &linia : QString::fromLocal8Bit(program.Bledy()).split(u'\n'))
            if (!linia.startsWith(u"qt.accessibility"))
                bledy += linia + u'\n';
        const QString log = CzytajDziennik();
        qsizetype wBledach = 0;
        qsizetype wLogu = 0;
        for (const QString &tekst : teksty) {
            wBledach = bledy.indexOf(tekst, wBledach);
            wLogu = log.indexOf(tekst, wLogu);
            QVERIFY2(wBledach >= 0, qPrintable(tekst + u'\n' + bledy));
            QVERIFY2(wLogu >= 0, qPrintable(tekst + u'\n' + log));
        }
        QVERIFY(QFile::exists(kat.Sciezka(QStringLiteral("kestrova.ini"))));
    }

    // The program runs without core files and survives a write past the file size limit.
    void programChroniony()
    {
        TKatalogTestu kat;
        TProgram program;
        QVERIFY(program.Gotowy());
        QVERIFY(program.Maska("SigIgn", SIGXFSZ));
        QFile limity(QStringLiteral("/proc/%1/limits").arg(program.Proces().processId()));
        QVERIFY(limity.open(QIODevice::ReadOnly));
        QByteArray rdzen; // soft limit, hard limit, unit
        for (const QByteArray &linia : limity.readAll().split('\n'))
            if (linia.startsWith("Max core file size"))
                rdzen = linia.mid(18).simplified();
        QVERIFY2(rdzen.startsWith("0 "), rdzen.constData());
        program.Wyslij(SIGTERM);
        QVERIFY(program.Zakonczyl(30000));
    }

    void sygnalPrzyNieudanymZapisie_data()
    {
        QTest::addColumn<QString>("katalog");   // a directory where this file should be
        QTest::addColumn<qint64>("limitPliku"); // bytes, 0 for none
        QTest::addColumn<QString>("plik");      // a file whose save fails
        QTest::newRow("status file is a directory") << "KontaSts.kes" << qint64(0) << "KontaSts.kes";
        QTest::newRow("settings file is a directory") << "kestrova.ini" << qint64(0) << "kestrova.ini";
        // Konta.kes stands as the close would write it, so the close leaves it alone.
        QTest::newRow("file size limit") << QString() << qint64(16) << "KontaSts.kes";
    }

    // A signal's close whose saves fail waits for nobody: the errors go to standard
    // error and the program ends, keeping the files it could not replace.
    void sygnalPrzyNieudanymZapisie()
    {
        QFETCH(QString, katalog);
        QFETCH(qint64, limitPliku);
        QFETCH(QString, plik);
        TKatalogTestu kat;
        ZapiszKonta({Konto(QStringLiteral("example.com"))});
        const QByteArray konta = kat.Czytaj(QStringLiteral("Konta.kes"));
        if (!katalog.isEmpty())
            QVERIFY(QDir().mkdir(kat.Sciezka(katalog)));

        TProgram program({}, limitPliku ? rlim_t(limitPliku) : RLIM_INFINITY);
        QVERIFY(program.Gotowy());
        program.Wyslij(SIGTERM);
        QVERIFY(program.Zakonczyl(30000));
        QCOMPARE(program.Proces().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.Proces().exitCode(), 0);
        const QString bledy = QString::fromLocal8Bit(program.Bledy());
        const QString blad = QStringLiteral("Nie można zapisać pliku ") + kat.Sciezka(plik);
        QVERIFY2(bledy.contains(blad), qPrintable(bledy));
        QCOMPARE(kat.Czytaj(QStringLiteral("Konta.kes")), konta);
        // Under the limit the log cannot be written either.
        if (!limitPliku)
            QVERIFY2(CzytajDziennik().contains(blad), qPrintable(CzytajDziennik()));
    }

    // A close with nothing changed since the last one replaces none of the files it keeps:
    // each is the very file the last close left.
    void zamkniecieBezZmian()
    {
        TKatalogTestu kat;
        ZapiszKonta({Konto(QStringLiteral("example.com")), Konto(QStringLiteral("example.org"))});
        TDaneKont poprzednie;
        poprzednie.UstawStatusy({Odczytane(ZbudujDataCzas(2026, 3, 1, 8), 700, 20), TKontoSts{}});
        TBrakKomunikatu cisza;
        poprzednie.ZapiszStanKont(cisza);
        const QStringList pliki{kat.Sciezka(QStringLiteral("Konta.kes")), kat.Sciezka(QStringLiteral("KontaSts.kes")),
                                PlikUstawien()};
        const auto wezly = [&] {
            QList<ino_t> w;
            for (const QString &p : pliki) {
                struct stat st = {};
                w << (::stat(QFile::encodeName(p).constData(), &st) == 0 ? st.st_ino : ino_t(0));
            }
            return w;
        };
        const auto uruchom = [] {
            TMainForm okno;
            QSignalSpy koniec(&okno, &TMainForm::Zakonczono);
            okno.show();
            QVERIFY(QTest::qWaitForWindowExposed(&okno));
            okno.close();
            QCOMPARE(koniec.size(), 1);
        };
        uruchom();
        const QList<ino_t> poPierwszym = wezly();
        QVERIFY(!poPierwszym.contains(ino_t(0)));
        const QByteArray stan = kat.Czytaj(QStringLiteral("KontaSts.kes"));
        uruchom();
        QCOMPARE(wezly(), poPierwszym);
        QCOMPARE(kat.Czytaj(QStringLiteral("KontaSts.kes")), stan);
    }

    // The next start shows the log of a close without a person once, then drops it.
    void dziennikPrzyStarcie()
    {
        TKatalogTestu kat;
        DopiszDoDziennika(QStringLiteral("Nie można zapisać pliku X"));
        TStraznik straznik;
        {
            TMainForm okno;
            okno.show();
            QTRY_COMPARE(straznik.Teksty.size(), 1);
            QVERIFY2(straznik.Teksty[0].contains(QStringLiteral("Nie można zapisać pliku X")),
                     qPrintable(straznik.Teksty[0]));
            QVERIFY(!QFile::exists(PlikDziennika()));
            okno.close();
        }
        TMainForm drugie;
        drugie.show();
        QVERIFY(QTest::qWaitForWindowExposed(&drugie));
        QCoreApplication::processEvents();
        QCOMPARE(straznik.Teksty.size(), 1);
    }

    // The window's close shows its failed save in a box; a signal while that box
    // waits ends it, and its text and the errors after it go to standard error.
    void zamkniecieOknaZBledem()
    {
        TKatalogTestu kat;
        TZamykanieSystemowe zamykanie(*qApp);
        TMainForm okno;
        connect(&zamykanie, &TZamykanieSystemowe::Zamknij, &okno, &TMainForm::ZamknijNaZadanie);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(QDir().mkdir(PlikUstawien()));
        QVERIFY(QDir().mkdir(kat.Sciezka(QStringLiteral("KontaSts.kes"))));

        QStringList skrzynki;
        QPointer<QMessageBox> ostatnia;
        QTimer czujka;
        czujka.setInterval(10);
        connect(&czujka, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box == ostatnia)
                return;
            ostatnia = box;
            skrzynki << box->text();
            if (skrzynki.size() == 1)
                ::raise(SIGTERM);
            else
                box->reject();
        });
        czujka.start();
        TPrzechwyconeBledy stderrProgramu;
        okno.close();
        QTRY_VERIFY(okno.Zamknieta());
        const QString bledy = stderrProgramu.Tekst();

        QCOMPARE(skrzynki.size(), 1);
        QVERIFY2(skrzynki[0].contains(PlikUstawien()), qPrintable(skrzynki[0]));
        QVERIFY2(
            bledy.contains(QStringLiteral("Nie można zapisać pliku ") + kat.Sciezka(QStringLiteral("KontaSts.kes"))),
            qPrintable(bledy));
        QVERIFY2(bledy.contains(PlikUstawien()), qPrintable(bledy));
    }

    // Started with /c, reading a provider that never answers, and told to end: the
    // request under way is given up, so the program does not wait for its time limit,
    // and the account keeps the result it had: the signal failed nothing.
    void sygnalWCzasieCzytania()
    {
        TKatalogTestu kat;
        const QJsonObject konto{{"domain", "acme.localhost"}, {"login", "jan"},
                                {"password", "tajne"},        {"balance", "12.50"},
                                {"freeDays", "45"},           {"answers", QJsonObject{{"login", "hang"}}}};
        FakeProvider fp(QJsonDocument(QJsonObject{{"accounts", QJsonArray{konto}}}).toJson());
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        ZapiszKonta({Konto(fp.domain(QStringLiteral("acme.localhost")))});
        TDaneKont poprzednie;
        poprzednie.UstawStatusy({Odczytane(ZbudujDataCzas(2026, 3, 1, 8), 700, 20)});
        TBrakKomunikatu cisza;
        poprzednie.ZapiszStanKont(cisza);
        const TKontoSts przed = Wczytane()->KontaSts().value(0);

        TProgram program({QStringLiteral("/c")});
        QVERIFY(program.Wystartowal());
        QTRY_VERIFY_WITH_TIMEOUT(fp.count(QStringLiteral("POST"), QStringLiteral("/clx/index.php")) == 1, 10000);
        program.Wyslij(SIGTERM);
        QVERIFY(program.Zakonczyl(8000));
        QCOMPARE(program.Proces().exitCode(), 0);
        QCOMPARE(fp.count(QStringLiteral("GET"), QStringLiteral("/clx/calls.php")), 0);

        const auto zapisane = Wczytane();
        QCOMPARE(zapisane->Konta().size(), 1);
        QCOMPARE(zapisane->KontaSts().size(), 1);
        QCOMPARE(zapisane->Sts(0).CzytSts, csOdczytano);
        QCOMPARE(zapisane->Sts(0).BladTxt, QString());
        QCOMPARE(zapisane->Sts(0).DataOdczytu, przed.DataOdczytu);
        QCOMPARE(zapisane->Sts(0).ileKasyLeft, 700);
        const TIniPlik ini(kat.Sciezka(QStringLiteral("kestrova.ini")));
        QVERIFY(!ini.CzytajTekst("Dane", "FLastCzyt").isEmpty());
    }

    // Whatever a cycle read is on disk at its end: killed once the cycle has written,
    // the program leaves every result of its 16 accounts and the cycle's time.
    void zabityPoCyklu()
    {
        TKatalogTestu kat;
        QJsonArray kontaDostawcy;
        TKonta konta;
        for (int i = 0; i < 16; ++i) {
            const QString domena = QStringLiteral("k%1.localhost").arg(i);
            kontaDostawcy.append(QJsonObject{{"domain", domena},
                                             {"login", "jan"},
                                             {"password", "tajne"},
                                             {"balance", QStringLiteral("%1.25").arg(i + 1)},
                                             {"freeDays", QString::number(10 + i)}});
        }
        FakeProvider fp(QJsonDocument(QJsonObject{{"accounts", kontaDostawcy}}).toJson());
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        for (int i = 0; i < 16; ++i)
            konta << KontoTestowe(QStringLiteral("K%1").arg(i), fp.domain(QStringLiteral("k%1.localhost").arg(i)));
        ZapiszKonta(konta);
        const QString stan = kat.Sciezka(QStringLiteral("KontaSts.kes"));
        const QString ustawienia = kat.Sciezka(QStringLiteral("kestrova.ini"));

        TProgram program({QStringLiteral("/C")});
        QVERIFY(program.Wystartowal());
        // Nothing stood in the directory but the accounts: these are the cycle's writes.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFile::exists(stan) && !TIniPlik(ustawienia).CzytajTekst("Dane", "FLastCzyt").isEmpty(), 30000);
        program.Wyslij(SIGKILL);
        QVERIFY(program.Zakonczyl(10000));
        QCOMPARE(program.Proces().exitStatus(), QProcess::CrashExit);
        QCOMPARE(fp.count(QStringLiteral("GET"), QStringLiteral("/clx/calls.php")), 16);

        const auto zapisane = Wczytane();
        QCOMPARE(zapisane->KontaSts().size(), 16);
        for (int i = 0; i < 16; ++i) {
            QCOMPARE(zapisane->Sts(i).CzytSts, csOdczytano);
            QCOMPARE(zapisane->Sts(i).ileKasyLeft, 100 * (i + 1) + 25);
            QCOMPARE(zapisane->Sts(i).ileDaysLeft, 10 + i);
        }
        QVERIFY(!TIniPlik(ustawienia).CzytajTekst("Dane", "FLastCzyt").isEmpty());
    }

    // A write at the end of a cycle that no click started fails: no box waits, the error
    // goes to standard error and the log, and the close writes it once it can.
    void nieudanyZapisPoCyklu()
    {
        TKatalogTestu kat;
        const QJsonObject konto{{"domain", "acme.localhost"}, {"login", "jan"},
                                {"password", "tajne"},        {"balance", "12.50"},
                                {"freeDays", "45"},           {"delaysMs", QJsonObject{{"login", 3000}}}};
        FakeProvider fp(QJsonDocument(QJsonObject{{"accounts", QJsonArray{konto}}}).toJson());
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        ZapiszKonta({Konto(fp.domain(QStringLiteral("acme.localhost")))});
        const QString stan = kat.Sciezka(QStringLiteral("KontaSts.kes"));

        TProgram program({QStringLiteral("/c")});
        QVERIFY(program.Gotowy());
        // In the way once the start-up has read the directory, while the login waits.
        QTRY_VERIFY_WITH_TIMEOUT(fp.count(QStringLiteral("POST"), QStringLiteral("/clx/index.php")) == 1, 30000);
        QVERIFY(QDir().mkdir(stan));
        const QString blad = QStringLiteral("Nie można zapisać pliku ") + stan;
        QTRY_VERIFY_WITH_TIMEOUT(CzytajDziennik().contains(blad), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(QString::fromLocal8Bit(program.Bledy()).contains(blad), 30000);
        QVERIFY(QDir().rmdir(stan));
        program.Wyslij(SIGTERM);
        QVERIFY(program.Zakonczyl(10000));
        QCOMPARE(program.Proces().exitCode(), 0);
        QCOMPARE(Wczytane()->KontaSts().value(0).ileKasyLeft, 1250);
    }

    // While a request to a slow provider is under way the window stays usable: it is
    // resized and repainted, its list scrolls, a box toggles, and a close ends the cycle.
    void oknoWCzasieCzytania()
    {
        TKatalogTestu kat;
        const QJsonObject konto{{"domain", "acme.localhost"}, {"login", "jan"},
                                {"password", "tajne"},        {"balance", "12.50"},
                                {"freeDays", "45"},           {"delaysMs", QJsonObject{{"login", 3000}}}};
        FakeProvider fp(QJsonDocument(QJsonObject{{"accounts", QJsonArray{konto}}}).toJson());
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        TKonta konta(12, Konto(fp.domain(QStringLiteral("acme.localhost"))));
        ZapiszKonta(konta);

        TMainForm okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        Kontrolka<QTimer>(okno, "TimerParam")->stop();
        QSignalSpy zakonczono(&okno, &TMainForm::Zakonczono);

        struct TWCzasie {
            QString info;
            QSize obraz;
            int gora = -1;
            bool wybrane = true;
            int malowania = 0;
            bool przedOdpowiedzia = false;
        } w;
        int malowania = 0;
        TLicznikMalowania licznik(Kontrolka<TListaRysowana>(okno, "lbKonta")->viewport(), malowania);
        QTimer czujka;
        czujka.setInterval(20);
        connect(&czujka, &QTimer::timeout, this, [&] {
            if (fp.count(QStringLiteral("POST"), QStringLiteral("/clx/index.php")) == 0)
                return;
            czujka.stop();
            w.info = Kontrolka<QLabel>(okno, "lInfo")->text();
            const int przed = malowania;
            okno.resize(300, 600);
            Kontrolka<TListaRysowana>(okno, "lbKonta")->SetTopIndex(3);
            QTest::mouseClick(Kontrolka<TListaRysowana>(okno, "lbKonta")->viewport(), Qt::LeftButton, {},
                              Kontrolka<TListaRysowana>(okno, "lbKonta")->ItemRect(4).topLeft() + QPoint(8, 30));
            (void)QTest::qWaitFor([&] { return malowania > przed; }, 10000); // w.malowania tells
            w.obraz = okno.grab().size();
            w.gora = Kontrolka<TListaRysowana>(okno, "lbKonta")->TopIndex();
            w.wybrane = okno.Dane().Konto(4).Wybrane;
            w.malowania = malowania - przed;
            w.przedOdpowiedzia = fp.count(QStringLiteral("GET"), QStringLiteral("/clx/calls.php")) == 0;
            okno.close();
        });
        czujka.start();
        QTest::mouseClick(Kontrolka<QPushButton>(okno, "bbCzytajDane"), Qt::LeftButton);

        QVERIFY(w.przedOdpowiedzia); // the provider had not answered the login yet
        QCOMPARE(w.info, QStringLiteral("Logowanie..."));
        QCOMPARE(w.obraz, QSize(300, 600));
        QCOMPARE(w.gora, 3);
        QVERIFY(!w.wybrane);
        QVERIFY(w.malowania > 0);
        QVERIFY(okno.Zamknieta());
        QCOMPARE(zakonczono.count(), 1);
        QCOMPARE(fp.count(QStringLiteral("POST"), QStringLiteral("/clx/index.php")), 1);

        const auto zapisane = Wczytane();
        QCOMPARE(zapisane->Konta().size(), 12);
        QVERIFY(!zapisane->Konto(4).Wybrane);
        QCOMPARE(zapisane->KontaSts().size(), 12);
        QCOMPARE(TIniPlik(PlikUstawien()).CzytajInt("MainForm", "MainForm.Width", 0), 300);
    }

    // The program started with /C reads once start-up is through and keeps the result.
    void przelacznikC_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::newRow("/C") << QStringList{"/C"};
        QTest::newRow("/c and more") << QStringList{"/c", "x"};
    }

    void przelacznikC()
    {
        QFETCH(QStringList, argumenty);
        TKatalogTestu kat;
        const QJsonObject konto{{"domain", "acme.localhost"}, {"login", "jan"}, {"password", "tajne"}};
        FakeProvider fp(QJsonDocument(QJsonObject{{"accounts", QJsonArray{konto}}}).toJson());
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        ZapiszKonta({Konto(fp.domain(QStringLiteral("acme.localhost")))});
        TProgram program(argumenty);
        QVERIFY(program.Wystartowal());
        QTRY_VERIFY_WITH_TIMEOUT(fp.count(QStringLiteral("GET"), QStringLiteral("/clx/index.php")) == 1, 10000);
        QCOMPARE(fp.count(QStringLiteral("POST"), QStringLiteral("/clx/index.php")), 1);
        program.Wyslij(SIGTERM);
        QVERIFY(program.Zakonczyl(10000));
        QCOMPARE(Wczytane()->KontaSts().value(0).CzytSts, csOdczytano);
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

    // A window started on a stored page of conference calls of 100 numbers each, with a
    // hundred wildcard masks, honours SIGTERM at once: the analysis of the stored results
    // cost a minute, and now gives up at a signal. The reading of the 16 MB status file
    // before it looks at no signal; the bound leaves room for a loaded machine.
    void sygnalPrzyAnalizieNaStarcie()
    {
        TKatalogTestu kat;
        TDaneKont dane;
        dane.UstawKonta({Konto(QStringLiteral("acme.localhost"))});
        TKontoSts sts;
        sts.DataOdczytu = Teraz();
        sts.CzytSts = csOdczytano;
        sts.ileDaysLeft = 30;
        const QString numer = QStringLiteral("+9").repeated(100);
        sts.Pol.fill(TPolaczenie{sts.DataOdczytu - 0.01, numer, 60, 0}, 46000);
        dane.UstawStatusy({sts});
        dane.ZapiszKonta();
        TBrakKomunikatu cisza;
        dane.ZapiszStanKont(cisza);
        ZapiszMaski(TMaski(100, QStringLiteral("?*a*b*c*d*e*8?")));

        TProgram program;
        QVERIFY(program.Gotowy());
        QElapsedTimer zegar;
        zegar.start();
        program.Wyslij(SIGTERM);
        QVERIFY(program.Zakonczyl(60000));
        const qint64 ms = zegar.elapsed();
        qInfo("SIGTERM to the end: %lld ms", ms);
        QVERIFY2(ms < 15000, qPrintable(QString::number(ms)));
        QCOMPARE(program.Proces().exitStatus(), QProcess::NormalExit);
        QCOMPARE(Wczytane()->KontaSts().value(0).Pol.size(), 46000);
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
