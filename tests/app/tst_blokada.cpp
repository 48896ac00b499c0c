#include "Straznik.h"
#include "app/DrugiStart.h"
#include "app/ProgramOkna.h"
#include "model/BlokadaKatalogu.h"
#include "support/FakeProvider.h"
#include "support/KontaPrzykladowe.h"

#include "support/Katalog.h"
#include "support/Kestrova.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QtTest>

#include <sys/stat.h>

namespace {

QString Blokada(const TKatalogTestu &kat) { return kat.Sciezka(QStringLiteral("kestrova.lock")); }

// The window has taken the data directory.
bool Zajete(const TKatalogTestu &kat, const TKestrova &program) { return PidBlokady(Blokada(kat)) == program.Pid(); }

// The process has its handler for SIGTERM in place.
bool LapieSigterm(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &linia : status.readAll().split('\n'))
        if (linia.startsWith("SigCgt:"))
            return linia.mid(7).trimmed().toULongLong(nullptr, 16) & (1ULL << (SIGTERM - 1));
    return false;
}

} // namespace

// One Kestrova per data directory.
class TestBlokada : public QObject {
    Q_OBJECT

    QTemporaryDir FRuntime;

private slots:
    void initTestCase()
    {
        // The windows' sockets, private to the test and passed on to the programs.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FRuntime.path()));
    }

    void blokadaPrywatna()
    {
        TKatalogTestu kat;
        const mode_t umask = ::umask(0);
        TBlokadaKatalogu blokada;
        const bool zajete = blokada.Zajmij();
        ::umask(umask);
        QVERIFY(zajete);
        QCOMPARE(QFileInfo(Blokada(kat)).permissions(),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }

    // A second window hands over to the first and ends with status 0, writing nothing;
    // with /C the first reads. The first keeps the directory and writes at its close.
    void dwaOkna()
    {
        TKatalogTestu kat;
        const QJsonObject konto{{"domain", "acme.localhost"}, {"login", "jan"}, {"password", "tajne"}};
        FakeProvider fp(QJsonDocument(QJsonObject{{"accounts", QJsonArray{konto}}}).toJson());
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        TDaneKont dane;
        dane.UstawKonta({KontoTestowe(QStringLiteral("Acme"), fp.domain(QStringLiteral("acme.localhost")))});
        dane.ZapiszKonta();
        TKestrova pierwsze({}, ZOknem());
        QTRY_VERIFY_WITH_TIMEOUT(Zajete(kat, pierwsze), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(QDir(FRuntime.path()).entryList(QDir::System).size() == 1, 20000);

        // Within the window the refusal is a box.
        TStraznik straznik;
        TBlokadaKatalogu blokada;
        QVERIFY(!ZajmijKatalogOkna(blokada));
        QCOMPARE(straznik.Teksty, QStringList{TBlokadaKatalogu::TekstZajetego()});
        QVERIFY(straznik.Teksty[0].startsWith(QStringLiteral("Kestrova jest już uruchomiona z tym katalogiem danych")));

        const QStringList pliki = PlikiKatalogu(kat.Sciezka({}));
        QElapsedTimer czas;
        czas.start();
        TKestrova drugie({}, ZOknem());
        QVERIFY(drugie.Koniec(30000));
        qInfo("second start: %lld ms", czas.elapsed());
        QCOMPARE(drugie.Kod(), 0);
        QCOMPARE(PlikiKatalogu(kat.Sciezka({})), pliki);
        QCOMPARE(fp.count(QStringLiteral("POST"), QStringLiteral("/clx/index.php")), 0);

        TKestrova czytaj({QStringLiteral("/C")}, ZOknem());
        QVERIFY(czytaj.Koniec(30000));
        QCOMPARE(czytaj.Kod(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(fp.count(QStringLiteral("POST"), QStringLiteral("/clx/index.php")) == 1, 30000);
        QCOMPARE(PidBlokady(Blokada(kat)), pierwsze.Pid());

        pierwsze.Wyslij(SIGTERM);
        QVERIFY(pierwsze.Koniec());
        QCOMPARE(pierwsze.Kod(), 0);
        QVERIFY(QFile::exists(kat.Sciezka(QStringLiteral("kestrova.ini"))));
        QVERIFY(!QFile::exists(Blokada(kat)));
        QVERIFY(QDir(FRuntime.path()).isEmpty(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot));
    }

    void bezOdpowiedzi_data()
    {
        QTest::addColumn<bool>("gniazdo");
        QTest::newRow("nothing listens") << false;
        QTest::newRow("the holder does not answer") << true;
    }

    // Where the holder of the lock does not answer, a second window says so in a box,
    // as a signal ends it, and writes nothing.
    void bezOdpowiedzi()
    {
        QFETCH(bool, gniazdo);
        TKatalogTestu kat;
        TBlokadaKatalogu blokada;
        QVERIFY(blokada.Zajmij());
        QLocalServer niemy;
        if (gniazdo)
            QVERIFY(niemy.listen(GniazdoKatalogu()));

        TKestrova drugie({}, ZOknem());
        QTRY_VERIFY_WITH_TIMEOUT(LapieSigterm(drugie.Pid()), 20000);
        if (gniazdo)
            QTRY_VERIFY_WITH_TIMEOUT(niemy.hasPendingConnections(), 20000);
        drugie.Wyslij(SIGTERM);
        QVERIFY(drugie.Koniec());
        QCOMPARE(drugie.Kod(), 1);
        QCOMPARE(QDir(kat.Sciezka({})).entryList(QDir::Files), QStringList{QStringLiteral("kestrova.lock")});
    }

    void oknoISprawdzenie_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::newRow("check") << QStringList{"--sprawdz"};
        QTest::newRow("report") << QStringList{"--sprawdz", "--raport", "--json"};
    }

    // A check while the window runs: status 3, the message on standard error, nothing written.
    void oknoISprawdzenie()
    {
        QFETCH(QStringList, argumenty);
        TKatalogTestu kat;
        TKestrova okno({}, ZOknem());
        QTRY_VERIFY_WITH_TIMEOUT(Zajete(kat, okno), 20000);
        const QStringList pliki = QDir(kat.Sciezka({})).entryList(QDir::Files);

        TKestrova sprawdzenie(argumenty);
        QVERIFY(sprawdzenie.Koniec());
        QCOMPARE(sprawdzenie.Kod(), 3);
        QCOMPARE(sprawdzenie.Bledy(), QStringLiteral("kestrova: ") + TBlokadaKatalogu::TekstZajetego() + u'\n');
        QVERIFY(sprawdzenie.Wyjscie().isEmpty());
        QCOMPARE(QDir(kat.Sciezka({})).entryList(QDir::Files), pliki);
        QCOMPARE(PidBlokady(Blokada(kat)), okno.Pid());
    }

    void uszkodzonaBlokada_data()
    {
        QTest::addColumn<QByteArray>("tresc");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbled") << QByteArray("\x7f\xff\x00\x12zz\n\n", 8);
    }

    // A lock file cut short by a power cut names no owner: the check and the window take
    // it over; the same content under a running owner keeps the others out.
    void uszkodzonaBlokada()
    {
        QFETCH(QByteArray, tresc);
        TKatalogTestu kat;
        TDaneKont dane;
        dane.UstawKonta({KontoTestowe(QStringLiteral("Acme"), QStringLiteral("acme.localhost"), false)});
        dane.ZapiszKonta();
        kat.Zapisz(QStringLiteral("kestrova.lock"), tresc);
        // Named, so the check has an account to report on.
        TKestrova sprawdzenie({QStringLiteral("--sprawdz"), QStringLiteral("--raport"), QStringLiteral("--konto"),
                               QStringLiteral("Acme")});
        QVERIFY(sprawdzenie.Koniec());
        QCOMPARE(sprawdzenie.Kod(), 0);
        QVERIFY(!QFile::exists(Blokada(kat)));

        kat.Zapisz(QStringLiteral("kestrova.lock"), tresc);
        {
            TBlokadaKatalogu okna;
            QVERIFY(okna.Zajmij());
            QCOMPARE(PidBlokady(Blokada(kat)), QCoreApplication::applicationPid());
        }

        TKestrova okno({}, ZOknem());
        QTRY_VERIFY_WITH_TIMEOUT(Zajete(kat, okno), 20000);
        {
            QFile f(Blokada(kat));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(tresc);
        }
        TBlokadaKatalogu druga;
        QVERIFY(!druga.Zajmij());
        QVERIFY(QFile::exists(Blokada(kat)));
    }

    // The lock of a check that was killed mid-reading is taken over by the next one.
    void staraBlokada()
    {
        TKatalogTestu kat;
        const QJsonObject konto{{"domain", "acme.localhost"},
                                {"login", "jan"},
                                {"password", "tajne"},
                                {"answers", QJsonObject{{"login", "hang"}}}};
        FakeProvider fp(QJsonDocument(QJsonObject{{"accounts", QJsonArray{konto}}}).toJson());
        QVERIFY2(fp.started(), qPrintable(fp.error()));
        TDaneKont dane;
        dane.UstawKonta({KontoTestowe(QStringLiteral("Acme"), fp.domain(QStringLiteral("acme.localhost")))});
        dane.ZapiszKonta();

        TKestrova zabity({QStringLiteral("--sprawdz")});
        QTRY_VERIFY_WITH_TIMEOUT(fp.count(QStringLiteral("POST"), QStringLiteral("/clx/index.php")) == 1, 20000);
        QCOMPARE(PidBlokady(Blokada(kat)), zabity.Pid());
        zabity.Wyslij(SIGKILL);
        QVERIFY(zabity.Koniec());
        QVERIFY(QFile::exists(Blokada(kat)));

        TKestrova nastepny({QStringLiteral("--sprawdz"), QStringLiteral("--raport")});
        QVERIFY(nastepny.Koniec());
        QCOMPARE(nastepny.Kod(), 0);
        QVERIFY2(nastepny.Wyjscie().startsWith(QStringLiteral("Acme\n")), qPrintable(nastepny.Wyjscie()));
        QVERIFY(!QFile::exists(Blokada(kat)));
    }
};

QTEST_MAIN(TestBlokada)
#include "tst_blokada.moc"
