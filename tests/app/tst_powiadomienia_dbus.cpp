#include "OknoObserwacji.h"
#include "Straznik.h"
#include "app/PasekBledow.h"
#include "app/PowiadomieniaDBus.h"
#include "app/Zasobnik.h"
#include "components/Czcionki.h"
#include "model/Dziennik.h"
#include "support/FakeProvider.h"
#include "support/Kontrolka.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString gUsluga = QStringLiteral("org.freedesktop.Notifications");
const QString gSciezka = QStringLiteral("/org/freedesktop/Notifications");

struct TOdebrane {
    QString aplikacja, ikona, tytul, tresc;
    QStringList akcje;
    QString wpisPulpitu; // the "desktop-entry" hint
    int szerokoscObrazu = 0;
    uint id = 0;
};

// historia.sqlite held by another program: a transaction that keeps every writer out.
class TBlokadaHistorii {
public:
    TBlokadaHistorii()
    {
        QSqlDatabase baza = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FNazwa);
        baza.setDatabaseName(PlikHistorii());
        if (!baza.open() || !QSqlQuery(baza).exec(QStringLiteral("BEGIN EXCLUSIVE")))
            qFatal("the history could not be locked");
    }
    ~TBlokadaHistorii()
    {
        QSqlDatabase::database(FNazwa).close();
        QSqlDatabase::removeDatabase(FNazwa);
    }
    TBlokadaHistorii(const TBlokadaHistorii &) = delete;
    TBlokadaHistorii &operator=(const TBlokadaHistorii &) = delete;

private:
    const QString FNazwa = QStringLiteral("blokada");
};

QString Wczoraj(const char *wzor) { return QDateTime::currentDateTime().addDays(-1).toString(QLatin1String(wzor)); }

// A call of the whole 300 free minutes, yesterday.
QStringList CalyLimit()
{
    return {WierszStrony({Wczoraj("yy-MM-dd"), QStringLiteral("12:00:00"), QStringLiteral("0048221234567"),
                          QStringLiteral("05:00:00"), QStringLiteral("FREE!")})};
}

} // namespace

// The desktop's notification server, played by the test on its private bus.
class TSerwerPowiadomien : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QList<TOdebrane> Odebrane;

public slots:
    uint Notify(const QString &aplikacja, uint, const QString &ikona, const QString &tytul, const QString &tresc,
                const QStringList &akcje, const QVariantMap &wskazowki, int)
    {
        TOdebrane o{aplikacja, ikona, tytul, tresc, akcje, wskazowki.value(QStringLiteral("desktop-entry")).toString()};
        const QVariant obraz = wskazowki.value(QStringLiteral("image-data"));
        if (obraz.canConvert<QDBusArgument>()) {
            const QDBusArgument arg = obraz.value<QDBusArgument>();
            arg.beginStructure();
            arg >> o.szerokoscObrazu;
            // Closing the structure frees its reader, the rest of the picture unread.
            arg.endStructure();
        }
        o.id = uint(Odebrane.size()) + 1;
        Odebrane << o;
        return o.id;
    }
};

class TestPowiadomieniaDBus : public QObject {
    Q_OBJECT

    QProcess FDemon;
    TSerwerPowiadomien FSerwer;
    QString FAdres;

    QDBusConnection Serwer() const { return QDBusConnection(QStringLiteral("serwer")); }

    // The service's signal about notification `id`.
    void Wyslij(const QString &sygnal, uint id, const QString &tekst)
    {
        QVERIFY(Serwer().send(QDBusMessage::createSignal(gSciezka, gUsluga, sygnal) << id << tekst));
    }

    // The user clicks notification `id` (its default action unless another is given).
    void Kliknij(uint id, const QString &akcja = QStringLiteral("default"))
    {
        Wyslij(QStringLiteral("ActionInvoked"), id, akcja);
    }

    // Sends a marker after what the window sent; once it is in, nothing else is on its way.
    QList<TOdebrane> OdebranePrzedZnacznikiem(TMainForm &okno)
    {
        Skladnik<TPowiadomieniaDBus>(okno)->Wyslij({{QStringLiteral("znacznik"), QString(), QString()}});
        [&] { QTRY_VERIFY(!FSerwer.Odebrane.isEmpty() && FSerwer.Odebrane.last().tytul == u"znacznik"); }();
        return FSerwer.Odebrane.mid(0, FSerwer.Odebrane.size() - 1);
    }

private slots:
    void initTestCase()
    {
        ZarejestrujCzcionki();
        QLocale::setDefault(Polski());
        // A bus of the test's own: the window's session bus is this one.
        FDemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        QVERIFY2(FDemon.waitForStarted(), "dbus-daemon is missing");
        while (!FDemon.canReadLine())
            QVERIFY(FDemon.waitForReadyRead());
        FAdres = QString::fromLocal8Bit(FDemon.readLine()).trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", FAdres.toLocal8Bit());
        QDBusConnection serwer = QDBusConnection::connectToBus(FAdres, QStringLiteral("serwer"));
        QVERIFY(serwer.isConnected());
        QVERIFY(serwer.registerObject(gSciezka, &FSerwer, QDBusConnection::ExportAllSlots));
        QVERIFY(serwer.registerService(gUsluga));
        QVERIFY(QDBusConnection::sessionBus().isConnected());
        QVERIFY(serwer.interface()->isServiceRegistered(QDBusConnection::sessionBus().baseService()));
    }

    void cleanupTestCase()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("serwer"));
        FDemon.terminate();
        FDemon.waitForFinished();
    }

    void init() { FSerwer.Odebrane.clear(); }

    // Each new state of a scheduled reading, once; a state the account was already in
    // after its previous reading, never again.
    void kazdyStanRaz()
    {
        TOknoObserwacji t({KontoObserwowane("Tanie"), KontoObserwowane("Krotkie"), KontoObserwowane("Zle"),
                           KontoObserwowane("Puste", false)},
                          UstawieniaObserwacji);
        t.strony["Tanie"].saldo = QStringLiteral("0.29");
        t.strony["Krotkie"].dni = QStringLiteral("3");
        t.strony["Zle"].blad = QStringLiteral("Serwer nie odpowiada");
        t.strony["Puste"].wiersze = CalyLimit();
        QCOMPARE(t.Tyknij(0), TKrokPlanu::Czytaj);
        const QList<TOdebrane> pierwsze = OdebranePrzedZnacznikiem(*t.okno);
        QCOMPARE(pierwsze.size(), 3);
        for (const TOdebrane &o : pierwsze) {
            QCOMPARE(o.aplikacja, QStringLiteral("Kestrova"));
            QCOMPARE(o.ikona, QStringLiteral("kestrova"));
            QCOMPARE(o.szerokoscObrazu, 64);
            QCOMPARE(o.wpisPulpitu, QStringLiteral("io.github.kestrova.Kestrova"));
            QCOMPARE(o.akcje, QStringList({QStringLiteral("default"), QStringLiteral("Pokaż konto")}));
        }
        QCOMPARE(pierwsze[0].tytul, QStringLiteral("Tanie"));
        QCOMPARE(pierwsze[0].tresc, QStringLiteral("Niskie saldo: € 0,29 (próg € 1,00)"));
        QCOMPARE(pierwsze[1].tytul, QStringLiteral("Krotkie"));
        QCOMPARE(pierwsze[1].tresc, QStringLiteral("Zostały 3 dni darmowych rozmów"));
        QCOMPARE(pierwsze[2].tytul, QStringLiteral("Zle"));
        QVERIFY2(pierwsze[2].tresc.startsWith(u"Nie udało się odczytać konta: Serwer nie odpowiada"),
                 qPrintable(pierwsze[2].tresc));

        FSerwer.Odebrane.clear();
        t.okno->ZmienWybor(3);
        t.strony["Tanie"].saldo = QStringLiteral("0.10"); // still low
        QCOMPARE(t.Tyknij(40), TKrokPlanu::Czytaj);
        const QList<TOdebrane> drugie = OdebranePrzedZnacznikiem(*t.okno);
        QCOMPARE(drugie.size(), 1);
        QCOMPARE(drugie[0].tytul, QStringLiteral("Puste"));
        QVERIFY2(drugie[0].tresc.startsWith(u"Wykorzystano darmowe minuty, pierwsze wrócą ")
                     && drugie[0].tresc.endsWith(u": 300 min"),
                 qPrintable(drugie[0].tresc));
    }

    // Four accounts in need of attention come as one notification; a click on it shows
    // the first of them.
    void skladanie()
    {
        TOknoObserwacji t({KontoObserwowane("dobre"), KontoObserwowane("a"), KontoObserwowane("b"),
                           KontoObserwowane("c"), KontoObserwowane("d")},
                          UstawieniaObserwacji);
        for (const char *k : {"a", "b", "c", "d"})
            t.strony[k].saldo = QStringLiteral("0.50");
        QCOMPARE(t.Tyknij(0), TKrokPlanu::Czytaj);
        const QList<TOdebrane> o = OdebranePrzedZnacznikiem(*t.okno);
        QCOMPARE(o.size(), 1);
        QCOMPARE(o[0].tytul, QStringLiteral("Kestrova: 4 konta wymagają uwagi"));
        QCOMPARE(o[0].tresc, QStringLiteral("a: Niskie saldo: € 0,50 (próg € 1,00)\n"
                                            "b: Niskie saldo: € 0,50 (próg € 1,00)\n"
                                            "c: Niskie saldo: € 0,50 (próg € 1,00)\n"
                                            "d: Niskie saldo: € 0,50 (próg € 1,00)"));
        t.okno->ZaznaczPozycje(4);
        Kliknij(o[0].id);
        QTRY_COMPARE(t.okno->ZaznaczonaPozycja(), 1);
    }

    // A click on a notification brings the window out of the tray or back from the
    // taskbar, with that account selected, and hands it the desktop's activation token. The service's signals reach
    // every program on the bus: another program's notification, another action or one already closed does nothing.
    void klikniecie()
    {
        TOknoObserwacji t({KontoObserwowane("Dobre"), KontoObserwowane("Tanie"), KontoObserwowane("Krotkie")},
                          UstawieniaObserwacji + "ZamykanieDoZasobnika=1\r\n", true);
        t.strony["Tanie"].saldo = QStringLiteral("0.29");
        t.strony["Krotkie"].dni = QStringLiteral("3");
        QCOMPARE(t.Tyknij(0), TKrokPlanu::Czytaj);
        const QList<TOdebrane> o = OdebranePrzedZnacznikiem(*t.okno);
        QCOMPARE(o.size(), 2);
        QCOMPARE(o[1].tytul, QStringLiteral("Krotkie"));
        t.okno->ZaznaczPozycje(0);
        QVERIFY(!t.okno->close()); // to the tray
        QVERIFY(!t.okno->isVisible());

        QSignalSpy klikniete(Skladnik<TPowiadomieniaDBus>(*t.okno), &TPowiadomieniaDBus::Kliknieto);
        const uint obce = FSerwer.Odebrane.last().id + 1; // not one of the window's
        Kliknij(obce);
        Kliknij(o[0].id, QStringLiteral("inna"));
        QVERIFY(Serwer().send(QDBusMessage::createSignal(gSciezka, gUsluga, QStringLiteral("NotificationClosed"))
                              << o[0].id << 2u));
        Kliknij(o[0].id);
        Wyslij(QStringLiteral("ActivationToken"), o[1].id, QStringLiteral("znak"));
        Kliknij(o[1].id);
        QTRY_COMPARE_WITH_TIMEOUT(klikniete.size(), 1, 30000);
        QCOMPARE(klikniete[0], QVariantList({QStringLiteral("Krotkie.example/jan"), QStringLiteral("znak")}));
        QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
        QVERIFY(t.okno->isVisible());
        QCOMPARE(t.okno->ZaznaczonaPozycja(), 2);

        // Minimised, it comes back as well.
        t.okno->showMinimized();
        QVERIFY(t.okno->isMinimized());
        Wyslij(QStringLiteral("ActivationToken"), obce, QStringLiteral("obcy"));
        Kliknij(o[1].id);
        QTRY_COMPARE_WITH_TIMEOUT(klikniete.size(), 2, 30000);
        QVERIFY(!t.okno->isMinimized());
        // A token serves one activation, and another program's is not the window's.
        QCOMPARE(klikniete[1][1].toString(), QString());
    }

    void nicNieWysyla_data()
    {
        QTest::addColumn<QByteArray>("ustawienia");
        QTest::addColumn<bool>("klik");
        QTest::newRow("a click started the cycle") << UstawieniaObserwacji << true;
        QTest::newRow("Powiadomienia 0") << UstawieniaObserwacji + "Powiadomienia=0\r\n" << false;
    }

    void nicNieWysyla()
    {
        QFETCH(QByteArray, ustawienia);
        QFETCH(bool, klik);
        TOknoObserwacji t({KontoObserwowane("a")}, ustawienia);
        t.strony["a"].blad = QStringLiteral("Serwer nie odpowiada");
        if (klik)
            QTest::mouseClick(Kontrolka<QPushButton>(*t.okno, "bbCzytajDane"), Qt::LeftButton);
        else
            QCOMPARE(t.Tyknij(0), TKrokPlanu::Czytaj);
        QCOMPARE(t.okno->Dane().Sts(0).CzytSts, csBlad);
        QCOMPARE(OdebranePrzedZnacznikiem(*t.okno).size(), 0);
    }

    // A scheduled cycle whose history another program holds opens no box: the error goes
    // to the log, to one notification after the cycle's own and to the window's line;
    // the tooltip is current and the schedule goes on. The line is dismissed from the
    // keyboard, comes back with the next error and goes with the next good cycle.
    void historiaZablokowana()
    {
        TOknoObserwacji t({KontoObserwowane("Dom")}, UstawieniaObserwacji, true);
        TStraznik straznik;
        auto *pasek = Skladnik<TPasekBledow>(*t.okno);
        auto *zamknij = Kontrolka<QToolButton>(*t.okno, "PasekBledowZamknij");
        QCOMPARE(t.Tyknij(0), TKrokPlanu::Czytaj); // the history is there from now on
        OdebranePrzedZnacznikiem(*t.okno);
        FSerwer.Odebrane.clear();
        QVERIFY(!pasek->isVisible());
        {
            const TBlokadaHistorii blokada;
            t.strony["Dom"].saldo = QStringLiteral("0.29");
            QCOMPARE(t.Tyknij(31), TKrokPlanu::Czytaj);
            const QList<TOdebrane> o = OdebranePrzedZnacznikiem(*t.okno);
            QCOMPARE(o.size(), 2);
            QCOMPARE(o[0].tytul, QStringLiteral("Dom"));
            QCOMPARE(o[0].tresc, QStringLiteral("Niskie saldo: € 0,29 (próg € 1,00)"));
            QCOMPARE(o[1].tytul, QStringLiteral("Kestrova: błąd przy odczycie"));
            QVERIFY2(o[1].tresc.contains(u"locked"), qPrintable(o[1].tresc));
            QVERIFY(pasek->isVisible());
            QCOMPARE(Kontrolka<QLabel>(*t.okno, "PasekBledowTekst")->text(), o[1].tresc);
            QVERIFY2(CzytajDziennik().contains(o[1].tresc), qPrintable(CzytajDziennik()));
            QVERIFY(Skladnik<TZasobnik>(*t.okno)->Ikona()->toolTip().contains(u"\nDom: € 0,29;"));

            Kontrolka<QPushButton>(*t.okno, "bbCzytajDane")->setFocus();
            QTest::keyClick(t.okno.get(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), zamknij);
            QTest::keyClick(zamknij, Qt::Key_Space);
            QVERIFY(!pasek->isVisible());

            FSerwer.Odebrane.clear();
            t.strony["Dom"].saldo = QStringLiteral("0.20");
            QCOMPARE(t.Tyknij(62), TKrokPlanu::Czytaj);
            QCOMPARE(OdebranePrzedZnacznikiem(*t.okno).size(), 1); // the balance was low already
            QVERIFY(pasek->isVisible());
            QVERIFY(Skladnik<TZasobnik>(*t.okno)->Ikona()->toolTip().contains(u"\nDom: € 0,20;"));
        }
        QCOMPARE(t.Tyknij(93), TKrokPlanu::Czytaj);
        QVERIFY(!pasek->isVisible());
        QCOMPARE(t.serwer.Ile(QStringLiteral("POST")), 4);
        QCOMPARE(straznik.Teksty, QStringList());
    }

    // An export that cannot be written ends a scheduled cycle without a box either, and
    // the next tick reads again.
    void eksportNieudany()
    {
        TOknoObserwacji t({KontoObserwowane("Dom")}, "[Konf]\r\nZapisujLogPoCzyt=1\r\n" + UstawieniaObserwacji.mid(8));
        TStraznik straznik;
        t.kat.Zapisz(QStringLiteral("Billingi"), "not a directory");
        QCOMPARE(t.Tyknij(0), TKrokPlanu::Czytaj);
        const QList<TOdebrane> o = OdebranePrzedZnacznikiem(*t.okno);
        QCOMPARE(o.size(), 1);
        QCOMPARE(o[0].tytul, QStringLiteral("Kestrova: błąd przy odczycie"));
        QVERIFY2(o[0].tresc.contains(u"Billingi"), qPrintable(o[0].tresc));
        QVERIFY(Skladnik<TPasekBledow>(*t.okno)->isVisible());
        FSerwer.Odebrane.clear();
        QCOMPARE(t.Tyknij(31), TKrokPlanu::Czytaj);
        QCOMPARE(t.serwer.Ile(QStringLiteral("POST")), 2);
        QCOMPARE(OdebranePrzedZnacznikiem(*t.okno).size(), 1);
        QCOMPARE(straznik.Teksty, QStringList());
    }

    // A cycle started with the button keeps its box, and sends no notification of it.
    void historiaZablokowanaPrzyKliknieciu()
    {
        TOknoObserwacji t({KontoObserwowane("Dom")}, UstawieniaObserwacji, true);
        QCOMPARE(t.Tyknij(0), TKrokPlanu::Czytaj);
        TStraznik straznik;
        const TBlokadaHistorii blokada;
        t.zegar.Ustaw(t.start + 31.0 / 24 / 60); // no too-frequent question
        QTest::mouseClick(Kontrolka<QPushButton>(*t.okno, "bbCzytajDane"), Qt::LeftButton);
        QCOMPARE(straznik.Teksty.size(), 1);
        QVERIFY2(straznik.Teksty[0].contains(u"locked"), qPrintable(straznik.Teksty[0]));
        QVERIFY(!Skladnik<TPasekBledow>(*t.okno)->isVisible());
        for (const TOdebrane &o : OdebranePrzedZnacznikiem(*t.okno))
            QVERIFY(o.tytul != u"Kestrova: błąd przy odczycie");
    }

    // The program started with /C reads at once and tells the session bus's service.
    void przelacznikC()
    {
        TKatalogTestu kat;
        const QJsonObject konto{{"domain", "acme.localhost"},
                                {"login", "jan"},
                                {"password", "tajne"},
                                {"balance", "0.40"},
                                {"freeDays", "45"}};
        FakeProvider fp(QJsonDocument(QJsonObject{{"accounts", QJsonArray{konto}}}).toJson());
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        TDaneKont dane;
        dane.UstawKonta({KontoTestowe(QStringLiteral("Sklep"), fp.domain(QStringLiteral("acme.localhost")))});
        dane.ZapiszKonta();
        kat.Zapisz(QStringLiteral("kestrova.ini"), "[Konf]\r\nOstrzMinEuro=1\r\n");

        QProcess program;
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        srodowisko.insert(QStringLiteral("LC_ALL"), QStringLiteral("pl_PL.UTF-8"));
        program.setProcessEnvironment(srodowisko);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(KESTROVA_EXE), {QStringLiteral("/C")});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!FSerwer.Odebrane.isEmpty(), 20000);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(FSerwer.Odebrane.size(), 1);
        QCOMPARE(FSerwer.Odebrane[0].aplikacja, QStringLiteral("Kestrova"));
        QCOMPARE(FSerwer.Odebrane[0].tytul, QStringLiteral("Sklep"));
        QCOMPARE(FSerwer.Odebrane[0].tresc, QStringLiteral("Niskie saldo: € 0,40 (próg € 1,00)"));
    }

    // No service on the bus, or no bus: nothing shown, one line on standard error.
    void brakUslugi()
    {
        QTemporaryFile plik;
        QVERIFY(plik.open());
        std::fflush(stderr);
        const int kopia = dup(2);
        QVERIFY(dup2(plik.handle(), 2) >= 0);
        QVERIFY(Serwer().unregisterService(gUsluga));
        {
            TPowiadomieniaDBus bezUslugi(QDBusConnection::sessionBus());
            bezUslugi.Wyslij({{"a", "1", ""}, {"b", "2", ""}});
            bezUslugi.Wyslij({{"c", "3", ""}});
            QTRY_VERIFY(bezUslugi.findChildren<QDBusPendingCallWatcher *>().isEmpty());
        }
        {
            TPowiadomieniaDBus bezMagistrali(
                QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("brak")));
            bezMagistrali.Wyslij({{"a", "1", ""}});
            bezMagistrali.Wyslij({{"b", "2", ""}});
        }
        std::fflush(stderr);
        dup2(kopia, 2);
        close(kopia);
        QVERIFY(Serwer().registerService(gUsluga));
        QVERIFY(plik.seek(0)); // the descriptor shares its offset with standard error
        const QStringList linie = QString::fromLocal8Bit(plik.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(linie.size(), 2);
        for (const QString &l : linie)
            QVERIFY2(l.startsWith(u"Kestrova: powiadomienia nie zostały wysłane (org.freedesktop.Notifications"),
                     qPrintable(l));
        QCOMPARE(FSerwer.Odebrane.size(), 0);
    }
};

QTEST_MAIN(TestPowiadomieniaDBus)
#include "tst_powiadomienia_dbus.moc"
