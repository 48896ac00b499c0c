/*
 * Runs the program as a separate process with --sprawdz and checks what its caller sees: the exit
 * status, both output streams and the files left behind. A test typically fills a fresh
 * TKatalogTestu through Przygotuj, starts TKestrova, waits for Koniec and only then looks at the
 * results. The accounts point at one FakeProvider, started in initTestCase and shared by the
 * slots, so its list of requests grows from test to test and login counts are normally compared
 * with a snapshot taken before the run. Exit status 0 means nothing to report, 1 a warning, 2 a
 * failed account and 3 a check that could not do its work; the highest one wins.
 */
#include "KatalogSprawdzenia.h"
#include "history/BazaHistorii.h"
#include "model/DaneKont.h"
#include "model/Komunikat.h"
#include "model/KonfIni.h"
#include "model/Obserwacja.h"
#include "model/ini/Ini.h"
#include "support/FakeProvider.h"
#include "support/Kestrova.h"
#include "support/KontaPrzykladowe.h"

#include "support/Katalog.h"
#include "support/RekordyTestowe.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Polish words of a report and the English ones that stand in their place.
using TSlowa = QList<QPair<QString, QString>>;

// A reason phrase that clears the screen, sets the window title, hides text and, as C1,
// starts a sequence of its own; markup too.
const QByteArray gZlyPowod = "<b>Przerwa</b>\x1b[2J\x1b]0;tytul\x07\x1b[8mukryte\x9b"
                             "31m\rkoniec";

// The phrase travels as hex digits, so its control bytes need no escaping in the provider's JSON
// settings. The literal above is split after \x9b because a hex escape takes in the hex digits
// that follow, and the 3 and 1 would become part of it.
QJsonObject ZlyPowod()
{
    QJsonObject konto = KontoDostawcy("zly.localhost", "tajne", "1.00", "9", {{"login", "reason"}});
    konto.insert("reasonHex", QString::fromLatin1(gZlyPowod.toHex()));
    return konto;
}

// The 2 is the number of repeats after a failed login, so a refused account is tried three times.
// ZapisujLogPoCzyt makes a reading also write the call lists to Billingi.
TKonf UstawieniaZEksportem()
{
    TKonf k = Ustawienia(2);
    k.ZapisujLogPoCzyt = true;
    return k;
}

// Reads the stored results with the program's own reader, in the test's process. No path is
// passed, so call it only while the test's TKatalogTestu is alive.
TKontaSts Zapisane()
{
    TDaneKont dane;
    TBrakKomunikatu cisza;
    dane.WczytajStanKont(cisza);
    return dane.KontaSts();
}

// Output that is not JSON gives a warning with the parse error and then an empty object, so the
// test fails at the caller's first comparison and the log shows what the program really printed.
QJsonObject Json(const TKestrova &program)
{
    QJsonParseError blad;
    const QJsonDocument doc = QJsonDocument::fromJson(program.WyjscieBajty(), &blad);
    if (doc.isNull())
        qWarning() << blad.errorString() << program.Wyjscie();
    return doc.object();
}

// Sorted, so the expected lists can be written alphabetically whatever order the object gives its
// keys in.
QStringList Klucze(const QJsonObject &o)
{
    QStringList k = o.keys();
    k.sort();
    return k;
}

// Whole seconds and a numeric offset are required: 2026-12-28T08:15:01+01:00 matches, while a
// trailing Z, a missing offset or milliseconds do not.
const QRegularExpression gIso(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d$)"));

} // namespace

// Lets QFETCH carry the replacement list as a data column. The macro specialises a Qt template, so
// it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TSlowa)

class TestSprawdzenie : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeProvider> fp;

    // Reports and requests carry the name that the provider returns here, so expected values must
    // be built through this method and not from the short name alone.
    QString Domena(const char *d) const { return fp->domain(QLatin1String(d)); }
    TKonto Konto(const QString &nazwa, const char *domena, bool wybrane = true) const
    {
        return KontoTestowe(nazwa, Domena(domena), wybrane);
    }
    // Counts the POST requests to the domain's myaccount host since the provider started, not
    // since the current test began. The condition is a bool, so each matching request adds 1.
    // Repeated attempts count separately.
    qsizetype Logowania(const char *domena) const
    {
        qsizetype n = 0;
        for (const FakeRequest &r : fp->requests())
            n += r.method == u"POST" && r.host == QStringLiteral("myaccount.") + Domena(domena);
        return n;
    }
    // Names the domains that got at least one login since the snapshot. The order is fixed as
    // alfa, beta, gamma, so expected lists must use it even when the arguments name the accounts
    // otherwise. Logins to other domains go unnoticed here.
    QStringList Czytane(const QMap<QString, qsizetype> &przed) const
    {
        QStringList czytane;
        for (const char *d : {"alfa.localhost", "beta.localhost", "gamma.localhost"})
            if (Logowania(d) > przed.value(QLatin1String(d)))
                czytane << QLatin1String(d);
        return czytane;
    }
    // The snapshot to take before the program starts; Czytane compares the counts with it
    // afterwards.
    QMap<QString, qsizetype> Stan() const
    {
        QMap<QString, qsizetype> m;
        for (const char *d : {"alfa.localhost", "beta.localhost", "gamma.localhost"})
            m[QLatin1String(d)] = Logowania(d);
        return m;
    }

private slots:
    void initTestCase()
    {
        // Affects only the test's own process; the started program takes its locale from its
        // environment.
        QLocale::setDefault(Polski());
        // Each entry serves a case: alfa reads without warnings, beta has a different password so
        // its login is refused, gamma is low on both money and days, wolny never answers the
        // login, and the last two send a hostile reason phrase and a huge call list. Changing a
        // figure here changes the expected values in several tests.
        const QJsonArray konta{KontoDostawcy("alfa.localhost", "tajne", "12.34", "87"),
                               KontoDostawcy("beta.localhost", "inne", "5.00", "50"),
                               KontoDostawcy("gamma.localhost", "tajne", "0.80", "3"),
                               KontoDostawcy("wolny.localhost", "tajne", "1.00", "9", {{"login", "hang"}}),
                               ZlyPowod(),
                               QJsonObject{{"domain", "konferencje.localhost"},
                                           {"login", "jan"},
                                           {"password", "tajne"},
                                           {"freeDays", "30"},
                                           {"conferenceCalls", 184000}}};
        fp = std::make_unique<FakeProvider>(QJsonDocument(QJsonObject{{"accounts", konta}}).toJson());
        // A failure in initTestCase makes Qt Test skip the remaining slots, so a provider that did
        // not start is reported once with its reason.
        QVERIFY2(fp->started(), qPrintable(fp->error()));
    }

    void cleanupTestCase() { fp.reset(); }

    // Every account state in the JSON report after a reading, with the files it leaves.
    void jsonPoCzytaniu()
    {
        TKatalogTestu kat;
        // Results match accounts by position. Only entry 3, Delta, gets an earlier reading; a
        // TDateTime counts days, so Teraz() - 3 is three days ago. Delta is not selected, so the
        // run must carry this old result through unchanged.
        TKontaSts sts(5);
        sts[3] = Odczytane(Teraz() - 3, 500, 40);
        Przygotuj(kat,
                  {Konto("Alfa dom", "alfa.localhost"), Konto("Beta", "beta.localhost"),
                   Konto("Gamma", "gamma.localhost"), Konto("Delta", "delta.localhost", false),
                   Konto(" ", "eps.localhost", false)},
                  sts, UstawieniaZEksportem());
        // Kept byte for byte, to show at the end that a check does not rewrite the accounts file.
        const QByteArray konta = kat.Czytaj(QStringLiteral("Konta.kes"));
        // The report cuts times to whole seconds, so a reading can seem earlier than the start:
        // begun at 10:00:00.7 and read at 10:00:00.9, it is written as 10:00:00. The second taken
        // off here covers that.
        const QDateTime przed = QDateTime::currentDateTime().addSecs(-1);

        TKestrova program({QStringLiteral("--sprawdz"), QStringLiteral("--json")});
        QVERIFY(program.Koniec());
        const QDateTime po = QDateTime::currentDateTime().addSecs(1);
        // Beta's failed login gives 2, which outranks the 1 of Gamma's warnings.
        QCOMPARE(program.Kod(), 2);
        // Progress lines are for a terminal, and here standard error is captured by the test.
        // postepNaTerminalu checks the opposite case.
        QVERIFY2(!program.Bledy().contains(QStringLiteral("Czytam")), qPrintable(program.Bledy()));

        const QJsonObject raport = Json(program);
        // The exact set of keys is compared, so adding or renaming one in the report means
        // changing this list as well.
        QCOMPARE(Klucze(raport), QStringList({"accounts", "best_account", "checked_at", "read", "version"}));
        // Alfa and Gamma have the same free seconds left; Gamma's free days end first.
        QCOMPARE(raport["best_account"].toObject(),
                 (QJsonObject{{"name", "Gamma"}, {"free_seconds_left", 300 * 60 - 600}}));
        // Has to be changed together with the program's version number.
        QCOMPARE(raport["version"].toString(), QStringLiteral("1.0.0.0"));
        // Compared as a QJsonValue and not through toBool(), so a value of another type fails too.
        QCOMPARE(raport["read"], QJsonValue(true));
        QVERIFY2(gIso.match(raport["checked_at"].toString()).hasMatch(), qPrintable(raport["checked_at"].toString()));
        const QJsonArray a = raport["accounts"].toArray();
        QCOMPARE(a.size(), 5);
        // The keys are the same for an account read, failed or never read; what is unknown shows
        // in the values and not as a missing key.
        for (const auto &k : a)
            QCOMPARE(Klucze(k.toObject()),
                     QStringList({"balance_cents", "calls", "domain", "error", "forecast_empty_on", "free_days",
                                  "free_seconds_left", "free_until", "name", "read_at", "returning", "selected",
                                  "status", "user", "warnings"}));

        const QJsonObject alfa = a[0].toObject();
        QCOMPARE(alfa["name"].toString(), QStringLiteral("Alfa dom"));
        QCOMPARE(alfa["domain"].toString(), Domena("alfa.localhost"));
        QCOMPARE(alfa["user"].toString(), QStringLiteral("jan"));
        QCOMPARE(alfa["selected"], QJsonValue(true));
        QCOMPARE(alfa["status"].toString(), QStringLiteral("read"));
        QCOMPARE(alfa["error"].toString(), QString());
        QVERIFY(gIso.match(alfa["read_at"].toString()).hasMatch());
        const QDateTime odczyt = QDateTime::fromString(alfa["read_at"].toString(), Qt::ISODate);
        QVERIFY2(odczyt >= przed && odczyt <= po, qPrintable(alfa["read_at"].toString()));
        // Dates are counted from the day of the reading itself, not from the test's clock, so a
        // run that passes midnight still agrees with the report.
        const QDate dzien = odczyt.toLocalTime().date();
        QCOMPARE(alfa["balance_cents"].toInt(), 1234);
        QCOMPARE(alfa["free_days"].toInt(), 87);
        QCOMPARE(alfa["free_until"].toString(), dzien.addDays(87).toString(Qt::ISODate));
        // The allowance is 300 minutes, or 18000 seconds. The ten-minute free call takes 600 of
        // them, which leaves 17400.
        QCOMPARE(alfa["free_seconds_left"].toInt(), 300 * 60 - 600);
        QCOMPARE(alfa["calls"].toInt(), 2);
        QCOMPARE(alfa["warnings"].toArray(), QJsonArray());
        // One reading is no trend.
        QCOMPARE(alfa["forecast_empty_on"], QJsonValue());
        // The free call of ten minutes comes back seven days after its day.
        const qint64 wiek = QDate::fromString(DzienRozmow(), QStringLiteral("yy-MM-dd")).addYears(100).daysTo(dzien);
        // The two-digit year is read as 19yy, hence the hundred years added above: "26" gives 1926
        // and then 2026. wiek is the age of the call in days on the day of the reading.
        const QJsonArray powroty = alfa["returning"].toArray();
        QCOMPARE(powroty.size(), 7);
        // Entry i stands for i + 1 days after the reading. A call made that same day has wiek 0
        // and returns in entry 6, seven days on; one made two days earlier returns in entry 4,
        // five days on, which is again seven days after the call.
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(powroty[i]["date"].toString(), dzien.addDays(i + 1).toString(Qt::ISODate));
            QCOMPARE(powroty[i]["seconds"].toInt(), i == 6 - wiek ? 600 : 0);
        }

        const QJsonObject beta = a[1].toObject();
        QCOMPARE(beta["status"].toString(), QStringLiteral("error"));
        QCOMPARE(beta["error"].toString(), QStringLiteral("Nieprawidłowa nazwa użytkownika lub hasło."));
        QVERIFY(gIso.match(beta["read_at"].toString()).hasMatch());
        // QJsonValue() is JSON null. A missing key would give an undefined value, which is not
        // equal to it, so the key has to be present.
        QCOMPARE(beta["free_until"], QJsonValue());
        QCOMPARE(beta["returning"].toArray(), QJsonArray());
        QCOMPARE(beta["warnings"].toArray(), QJsonArray());
        // This count is absolute, not a difference from a snapshot. It holds because slots run in
        // the order they are declared and no earlier one logs in to beta; a test that does so must
        // come after this one.
        QCOMPARE(Logowania("beta.localhost"), 3); // one session and the two repeats of the settings

        const QJsonObject gamma = a[2].toObject();
        QCOMPARE(gamma["balance_cents"].toInt(), 80);
        QCOMPARE(gamma["free_days"].toInt(), 3);
        // Arrays compare in order, so the money warning has to come before the one about days.
        QCOMPARE(gamma["warnings"].toArray(), QJsonArray({"low_balance", "few_days"}));

        const QJsonObject delta = a[3].toObject();
        QCOMPARE(delta["selected"], QJsonValue(false));
        // Not being selected does not hide an earlier result: the status stays "read", and the age
        // of the reading shows only as the stale warning.
        QCOMPARE(delta["status"].toString(), QStringLiteral("read"));
        QCOMPARE(delta["balance_cents"].toInt(), 500);
        QCOMPARE(delta["warnings"].toArray(), QJsonArray({"stale"}));
        // Compared as whole seconds since the epoch, so neither the offset in the text nor a
        // fraction of a second in the stored value matters.
        QCOMPARE(QDateTime::fromString(delta["read_at"].toString(), Qt::ISODate).toSecsSinceEpoch(),
                 DataCzasDoQt(sts[3].DataOdczytu).toSecsSinceEpoch());

        const QJsonObject eps = a[4].toObject();
        // The account's name is a single space, so the report falls back to the domain with the
        // login in brackets.
        QCOMPARE(eps["name"].toString(), Domena("eps.localhost") + QStringLiteral(" (jan)"));
        QCOMPARE(eps["selected"], QJsonValue(false));
        QCOMPARE(eps["status"].toString(), QStringLiteral("not_read"));
        QCOMPARE(eps["read_at"], QJsonValue());
        QCOMPARE(eps["free_until"], QJsonValue());
        QCOMPARE(eps["returning"].toArray(), QJsonArray());
        QCOMPARE(eps["calls"].toInt(), 0);

        // Written as the window's close writes them; the accounts themselves untouched.
        const TKontaSts zapisane = Zapisane();
        QCOMPARE(zapisane.size(), 5);
        QCOMPARE(zapisane[0].CzytSts, csOdczytano);
        QCOMPARE(zapisane[0].ileKasyLeft, 1234);
        // Delta was not read in this run, yet its earlier result is still in the rewritten file.
        QCOMPARE(zapisane[3].ileKasyLeft, 500);
        TDateTime ostatnie = 0;
        TKonf konf;
        CzytajUstawienia(TIniPlik(kat.Sciezka(QStringLiteral("kestrova.ini"))), konf, ostatnie);
        // The time of the last reading is kept in the settings file, and it must fall within this
        // run.
        QVERIFY(DataCzasDoQt(ostatnie) >= przed && DataCzasDoQt(ostatnie) <= po);
        // Writing that time must leave the other settings as they were.
        QCOMPARE(konf, UstawieniaZEksportem());
        // Beta failed and Delta was not read, so neither gets a call list.
        QCOMPARE(QDir(kat.Sciezka(QStringLiteral("Billingi"))).entryList(QDir::Files),
                 QStringList({"Alfa dom.txt", "Gamma.txt"}));
        QCOMPARE(kat.Czytaj(QStringLiteral("Konta.kes")), konta);
        // The lock must be gone once the program has ended; sygnal and plikDanychJakoFifo require
        // the same after less ordinary endings.
        QVERIFY(!QFile::exists(kat.Sciezka(QStringLiteral("kestrova.lock"))));
    }

    // Each row gives the arguments, whether Alfa is selected, the expected status and the domains
    // that must see a login. The last column tells a right status reached by reading the wrong
    // accounts from a truly right one.
    void kodyWyjscia_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<bool>("alfaWybrane");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QStringList>("czytane");
        const QString alfa = QStringLiteral("alfa.localhost");
        const QString beta = QStringLiteral("beta.localhost");
        const QString gamma = QStringLiteral("gamma.localhost");
        QTest::newRow("fine") << QStringList{"--konto", "Alfa dom"} << true << 0 << QStringList{alfa};
        QTest::newRow("warning") << QStringList{"--konto", "Gamma"} << true << 1 << QStringList{gamma};
        QTest::newRow("failed") << QStringList{"--konto", "Beta"} << true << 2 << QStringList{beta};
        // Alfa alone gives 0 and Gamma 1, so together 1. Gamma is named first, but the list
        // follows the fixed order of Czytane.
        QTest::newRow("fine and warning")
            << QStringList{"--konto", "Gamma", "--konto", "Alfa dom"} << true << 1 << QStringList{alfa, gamma};
        // Naming an account takes the place of the selection, so one that is not selected is read
        // as well.
        QTest::newRow("named though not selected")
            << QStringList{"--konto", "Alfa dom"} << false << 0 << QStringList{alfa};
        // With no names the selected accounts are read: Beta gives 2 and Gamma 1, so the status is
        // 2, and Alfa must see no login.
        QTest::newRow("selected only") << QStringList{} << false << 2 << QStringList{beta, gamma};
        // One unknown name stops the whole check before any login, even though Alfa dom exists.
        QTest::newRow("unknown name") << QStringList{"--konto", "Alfa dom", "--konto", "Nikt"} << true << 3
                                      << QStringList{};
    }

    // The highest status that applies, over the accounts the check is about.
    void kodyWyjscia()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(bool, alfaWybrane);
        QFETCH(int, kod);
        QFETCH(QStringList, czytane);
        TKatalogTestu kat;
        Przygotuj(kat, {Konto("Alfa dom", "alfa.localhost", alfaWybrane), Konto("Beta", "beta.localhost"),
                        Konto("Gamma", "gamma.localhost")});
        const QByteArray konta = kat.Czytaj(QStringLiteral("Konta.kes"));
        const auto przed = Stan();
        TKestrova program(QStringList{"--sprawdz"} + argumenty);
        QVERIFY(program.Koniec());
        QCOMPARE(program.Kod(), kod);
        QCOMPARE(Czytane(przed), czytane);
        QCOMPARE(kat.Czytaj(QStringLiteral("Konta.kes")), konta);
        // A refused command line prints no report. Przygotuj got no earlier results, so a status
        // file here could only come from this run.
        if (kod == 3) {
            QVERIFY2(program.Bledy().contains(QStringLiteral("nie ma konta o nazwie \"Nikt\"")),
                     qPrintable(program.Bledy()));
            QVERIFY(program.Wyjscie().isEmpty());
            QVERIFY(!QFile::exists(kat.Sciezka(QStringLiteral("KontaSts.kes"))));
        }
    }

    void zbytCzeste_data()
    {
        QTest::addColumn<bool>("ostrzegaj");
        QTest::addColumn<bool>("wymus");
        QTest::addColumn<bool>("czyta");
        // The limit stops a reading only when the warning is switched on and --wymus is absent.
        QTest::newRow("too soon") << true << false << false;
        QTest::newRow("too soon, forced") << true << true << true;
        QTest::newRow("no warning set") << false << false << true;
    }

    // Read two minutes ago with the limit of 15: nothing is read unless forced.
    void zbytCzeste()
    {
        QFETCH(bool, ostrzegaj);
        QFETCH(bool, wymus);
        QFETCH(bool, czyta);
        TKatalogTestu kat;
        TKonf konf = Ustawienia();
        konf.OstrzCzCzyt = ostrzegaj;
        // Two minutes as a fraction of a day, about 0.0014. The 2.0 matters: 2 / 24 / 60 in
        // integers is 0 and would put the reading at the present moment.
        const TDateTime przedChwila = Teraz() - 2.0 / 24 / 60;
        Przygotuj(kat, {Konto("Alfa dom", "alfa.localhost")}, {Odczytane(przedChwila, 999, 50)}, konf, przedChwila);
        // Both files are kept as bytes, so even a rewrite with equivalent contents would show when
        // the reading is refused.
        const QByteArray stan = kat.Czytaj(QStringLiteral("KontaSts.kes"));
        const QByteArray ini = kat.Czytaj(QStringLiteral("kestrova.ini"));
        const qsizetype logowania = Logowania("alfa.localhost");

        QStringList argumenty{"--sprawdz", "--json"};
        if (wymus)
            argumenty << QStringLiteral("--wymus");
        TKestrova program(argumenty);
        QVERIFY(program.Koniec());
        // Being too early is not a failure. The report then comes from the stored result, whose
        // 999 cents and 50 days give no warning.
        QCOMPARE(program.Kod(), 0);
        const QJsonObject raport = Json(program);
        QCOMPARE(raport["read"], QJsonValue(czyta));
        QCOMPARE(Logowania("alfa.localhost") - logowania, czyta ? 1 : 0);
        // The stored balance differs from the provider's on purpose, so the figure tells where the
        // report took its data from.
        QCOMPARE(raport["accounts"][0]["balance_cents"].toInt(), czyta ? 1234 : 999);
        if (!czyta) {
            QVERIFY2(program.Bledy().contains(QStringLiteral("mniej niż 15 minut temu")), qPrintable(program.Bledy()));
            QVERIFY(program.Bledy().contains(QStringLiteral("--wymus")));
            QCOMPARE(kat.Czytaj(QStringLiteral("KontaSts.kes")), stan);
            QCOMPARE(kat.Czytaj(QStringLiteral("kestrova.ini")), ini);
            // In English: the refusal with its plural, the report with the same keys.
            QProcessEnvironment angielskie = BezEkranu();
            angielskie.insert(QStringLiteral("KESTROVA_LANG"), QStringLiteral("en"));
            TKestrova angielski(argumenty, angielskie);
            QVERIFY(angielski.Koniec());
            QVERIFY2(angielski.Bledy().contains(QStringLiteral("less than 15 minutes ago")),
                     qPrintable(angielski.Bledy()));
            // The first refusal changed no file, so this run meets the same state and is refused
            // too; the two reports can be compared directly.
            const QJsonObject raportEn = Json(angielski);
            QCOMPARE(raportEn.keys(), raport.keys());
            QCOMPARE(raportEn["accounts"][0].toObject().keys(), raport["accounts"][0].toObject().keys());
        }
    }

    void raport_data()
    {
        QTest::addColumn<QStringList>("konta");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QStringList>("pokazane");
        // Alfa is stale, which gives 1, and Beta failed, which gives 2. Gamma is not selected and
        // does not count towards the status, but the unrestricted report still lists it.
        QTest::newRow("selected: stale and failed") << QStringList{} << 2 << QStringList{"Alfa dom", "Beta", "Gamma"};
        QTest::newRow("stale") << QStringList{"--konto", "Alfa dom"} << 1 << QStringList{"Alfa dom"};
        QTest::newRow("fine, the others not asked about")
            << QStringList{"--konto", "Gamma"} << 0 << QStringList{"Gamma"};
        // --account and --konto can be mixed. The report keeps the order of the accounts file, so
        // Beta comes first although Gamma was named first.
        QTest::newRow("two named, English names")
            << QStringList{"--account", "Gamma", "--konto", "Beta"} << 2 << QStringList{"Beta", "Gamma"};
    }

    // --raport reads nothing and writes nothing; its status comes from the stored results,
    // and --konto limits the report to the accounts it names.
    void raport()
    {
        QFETCH(QStringList, konta);
        QFETCH(int, kod);
        QFETCH(QStringList, pokazane);
        TKatalogTestu kat;
        // Three days makes Alfa stale, while 0.1 of a day is 2.4 hours and still fresh. Beta holds
        // a stored error, which --raport has to repeat without a new attempt.
        Przygotuj(kat,
                  {Konto("Alfa dom", "alfa.localhost"), Konto("Beta", "beta.localhost"),
                   Konto("Gamma", "gamma.localhost", false)},
                  {Odczytane(Teraz() - 3, 1234, 87), Blad(Teraz() - 0.1, QStringLiteral("Przerwano")),
                   Odczytane(Teraz() - 0.1, 5000, 60)});
        const QByteArray stan = kat.Czytaj(QStringLiteral("KontaSts.kes"));
        const QByteArray ini = kat.Czytaj(QStringLiteral("kestrova.ini"));
        const auto przed = Stan();

        TKestrova program(QStringList{"--sprawdz", "--raport", "--json"} + konta);
        QVERIFY(program.Koniec());
        QCOMPARE(program.Kod(), kod);
        const QJsonObject raport = Json(program);
        QCOMPARE(raport["read"], QJsonValue(false));
        QStringList nazwy;
        for (const QJsonValue &k : raport["accounts"].toArray())
            nazwy << k["name"].toString();
        QCOMPARE(nazwy, pokazane);
        // Stale, failed, not selected: no account to call from.
        QCOMPARE(raport["best_account"], QJsonValue());
        // Positions 0 and 1 are Alfa and Beta only in the row that shows all three accounts.
        if (pokazane.size() == 3) {
            QCOMPARE(raport["accounts"][0]["warnings"].toArray(), QJsonArray({"stale"}));
            QCOMPARE(raport["accounts"][1]["error"].toString(), QStringLiteral("Przerwano"));
        }
        // An empty list means that none of the three domains saw a login during the report.
        QCOMPARE(Czytane(przed), QStringList());
        QCOMPARE(kat.Czytaj(QStringLiteral("KontaSts.kes")), stan);
        QCOMPARE(kat.Czytaj(QStringLiteral("kestrova.ini")), ini);
    }

    void tekstowy_data()
    {
        QTest::addColumn<QString>("lokalizacja");
        QTest::addColumn<QString>("kwota");
        // The English words in place of the Polish ones; the error text stays as read.
        QTest::addColumn<TSlowa>("slowa");
        QTest::newRow("Polish") << "pl_PL.UTF-8"
                                << "12,34" << TSlowa{};
        // The pairs are applied from first to last, so a longer phrase must come before any part
        // of it. If "Stan z: " or "b/d" went first, "Stan z: b/d (nie czytano)" would no longer be
        // found. The bare "b/d" is therefore last, and the whole heading of weekdays stands before
        // "  dni ".
        QTest::newRow("English") << "en_US.UTF-8"
                                 << "12.34"
                                 << TSlowa{{"Stan z: b/d (nie czytano)", "As of: n/a (never read)"},
                                           {"Stan z: ", "As of: "},
                                           {"Konto: ", "Funds: "},
                                           {"87 dni (do ", "87 days (to "},
                                           {"Zostało (z 7dni): ", "Left (7 days): "},
                                           {"  dni    wt   śr  czw   pt   so   nd   pn",
                                            "  day    Tu   We   Th   Fr   Sa   Su   Mo"},
                                           {"  dni ", "  day "},
                                           {"Ostrzeżenia: stan sprzed ponad doby", "Warnings: reading over a day old"},
                                           {"Błąd: ", "Error: "},
                                           {"(nie wybrane)", "(not selected)"},
                                           {"b/d", "n/a"}};
    }

    // The text report holds what the window's blocks show, with the locale's decimal mark.
    void tekstowy()
    {
        QFETCH(QString, lokalizacja);
        QFETCH(QString, kwota);
        QFETCH(TSlowa, slowa);
        TKatalogTestu kat;
        // Fixed dates let the expected text be written out in full. The reading is on a Monday, so
        // the columns run from Tuesday 29 December to Monday 4 January, and 87 days on is 25 March
        // 2027.
        TKontoSts alfa = Odczytane(ZbudujDataCzas(2026, 12, 28, 8, 15, 1), 1234, 87);
        // The Sunday call costs nothing and takes 600 seconds of the allowance: 290 minutes are
        // left and 10 return the next Sunday, under "nd". The 90-second call costs 29 cents, so it
        // takes nothing from the allowance.
        alfa.Pol = {{ZbudujDataCzas(2026, 12, 27, 12), QStringLiteral("0048221234567"), 600, 0},
                    {ZbudujDataCzas(2026, 12, 28, 7), QStringLiteral("0048601234567"), 90, 29}};
        // Beta's error spans two lines joined by \r\n; the report must indent the second one under
        // the first. Delta has a default result, which shows as never read.
        Przygotuj(kat,
                  {Konto("Alfa dom", "alfa.localhost"), Konto("Beta", "beta.localhost"),
                   Konto("Delta", "delta.localhost", false)},
                  {alfa,
                   Blad(ZbudujDataCzas(2026, 12, 28, 8, 16),
                        QStringLiteral("Nieprawidłowa nazwa użytkownika lub hasło.\r\nSprawdź dane konta.")),
                   TKontoSts{}});

        TKestrova program({QStringLiteral("--sprawdz"), QStringLiteral("--raport")}, BezEkranu(lokalizacja));
        QVERIFY(program.Koniec());
        QCOMPARE(program.Kod(), 2);
        QString oczekiwane = QStringLiteral("Alfa dom\n"
                                            "  Stan z: 2026.12.28 08:15:01\n"
                                            "  Konto: € %1; 87 dni (do 2027.03.25)\n"
                                            "  Zostało (z 7dni): 04:50:00 (290 min)\n"
                                            "  dni    wt   śr  czw   pt   so   nd   pn    Σ\n"
                                            "  +min    0    0    0    0    0   10    0   10\n"
                                            "  Ostrzeżenia: stan sprzed ponad doby\n"
                                            "\n"
                                            "Beta\n"
                                            "  Stan z: 2026.12.28 08:16:00\n"
                                            "  Błąd: Nieprawidłowa nazwa użytkownika lub hasło.\n"
                                            "    Sprawdź dane konta.\n"
                                            "\n"
                                            "Delta (nie wybrane)\n"
                                            "  Stan z: b/d (nie czytano)\n"
                                            "  Konto: b/d; b/d\n"
                                            "  Zostało (z 7dni): b/d\n"
                                            "  dni   b/d  b/d  b/d  b/d  b/d  b/d  b/d    Σ\n"
                                            "  +min                                     b/d\n")
                                 .arg(kwota);
        // Must keep the order of the list, see tekstowy_data. The match is case-sensitive, so
        // "Konto: " does not touch "konta" in the error text.
        for (const auto &[polskie, angielskie] : slowa)
            oczekiwane.replace(polskie, angielskie);
        QCOMPARE(program.Wyjscie(), oczekiwane);
    }

    // A server's escape codes never reach the terminal, neither after the reading nor in a
    // later report; the stored record keeps the bytes as read, the JSON escapes them.
    void powodZeZnakamiSterujacymi()
    {
        TKatalogTestu kat;
        Przygotuj(kat, {Konto("Zły", "zly.localhost")});
        // fromLatin1 turns each byte into the character with the same number, so the byte 0x9b is
        // stored as U+009B and nothing is lost.
        const QString zPliku = u"HTTP/1.1 503 "_qs + QString::fromLatin1(gZlyPowod);
        // Each escape, bell and C1 character becomes U+FFFD, while the \r becomes a line break
        // with the usual indent. The harmless remains such as "[2J" stay visible, and so does the
        // markup, which means nothing to a terminal.
        const QString naEkranie = QStringLiteral("  Błąd: HTTP/1.1 503 <b>Przerwa</b>\uFFFD[2J\uFFFD]0;tytul\uFFFD"
                                                 "\uFFFD[8mukryte\uFFFD31m\n    koniec\n");
        // The order matters: the first run reads the account and stores the error, and the second
        // only reports what was stored.
        for (const QStringList &argumenty : {QStringList{"--sprawdz"}, QStringList{"--sprawdz", "--raport"}}) {
            TKestrova program(argumenty);
            QVERIFY(program.Koniec());
            QCOMPARE(program.Kod(), 2);
            QVERIFY2(program.Wyjscie().contains(naEkranie), qPrintable(program.Wyjscie()));
            for (const char z : {'\x1b', '\x07', '\r'})
                QVERIFY(!program.WyjscieBajty().contains(z));
            // Looked for as a character and not as a byte: in UTF-8 the byte 0x9b is also the
            // second half of the letter "ś", so a byte search could fail on ordinary Polish text.
            QVERIFY(!program.Wyjscie().contains(QChar(0x9b)));
            // value(0) gives a default result when the list is empty, so a missing record fails
            // the comparison and does not crash the test.
            QCOMPARE(Zapisane().value(0).BladTxt, zPliku);
        }
        TKestrova json({QStringLiteral("--sprawdz"), QStringLiteral("--raport"), QStringLiteral("--json")});
        QVERIFY(json.Koniec());
        // Searched in the raw bytes, because parsing would turn the escape back into the control
        // character.
        QVERIFY2(json.WyjscieBajty().contains(R"(\u001b[2J)"), json.WyjscieBajty().constData());
        QCOMPARE(Json(json)["accounts"].toArray()[0].toObject()["error"].toString(), zPliku);
    }

    // Every reading of a check becomes a row, a failed one without figures; a renamed
    // account keeps its rows; with the history off nothing is written.
    void historia()
    {
        TKatalogTestu kat;
        TKonto alfa = Konto("Alfa dom", "alfa.localhost");
        const TKonto beta = Konto("Beta", "beta.localhost");
        Przygotuj(kat, {alfa, beta});
        const QString plik = kat.Sciezka(QStringLiteral("historia.sqlite"));
        const QDateTime przed = QDateTime::currentDateTime().addSecs(-1);
        {
            TKestrova program({QStringLiteral("--sprawdz")});
            QVERIFY(program.Koniec());
            QCOMPARE(program.Kod(), 2);
            // After the accounts comes an empty line and then the one to call from; 290 minutes is
            // the 17400 seconds of Alfa's remaining allowance.
            QVERIFY2(program.Wyjscie().endsWith(QStringLiteral("\n\nDzwoń z: Alfa dom — 290 min darmowych\n")),
                     qPrintable(program.Wyjscie()));
        }
        struct stat st = {};
        QCOMPARE(::stat(QFile::encodeName(plik).constData(), &st), 0);
        // Only the owner may read or write the history. The mask drops the file type bits, and the
        // u suffix gives QCOMPARE the same type on both sides.
        QCOMPARE(st.st_mode & 0777, 0600u);
        // Stays open through the later runs, so the queries below also show that rows written by
        // another process become visible here.
        THistoria historia(plik);
        const QVector<TOdczyt> a = historia.Odczyty(KluczKonta(alfa));
        QCOMPARE(a.size(), 1);
        // The key is made of the domain and the login. The display name is not in it, which is why
        // a rename does not split the history.
        QCOMPARE(a[0].Konto, Domena("alfa.localhost") + QStringLiteral("/jan"));
        QCOMPARE(a[0].Nazwa, QStringLiteral("Alfa dom"));
        QVERIFY2(a[0].Czas >= przed && a[0].Czas <= QDateTime::currentDateTime(), qPrintable(a[0].Czas.toString()));
        QCOMPARE(a[0].Saldo, 1234);
        QCOMPARE(a[0].Dni, 87);
        QCOMPARE(a[0].SekPozostalo, 300 * 60 - 600);
        // The seconds used and those remaining add up to the allowance: 600 + 17400 = 18000. The
        // 29 cents below come from the paid call.
        QCOMPARE(a[0].Sek7Dni, 600);
        QCOMPARE(a[0].Koszt7Dni, 29);
        QCOMPARE(a[0].Blad, std::nullopt);
        const QVector<TOdczyt> b = historia.Odczyty(KluczKonta(beta));
        QCOMPARE(b.size(), 1);
        QVERIFY(b[0].Blad && !b[0].Blad->isEmpty());
        // Missing figures are nullopt and not 0, so a failed reading cannot be taken for an empty
        // account.
        QCOMPARE(b[0].Saldo, std::nullopt);
        QCOMPARE(b[0].Dni, std::nullopt);
        QCOMPARE(b[0].SekPozostalo, std::nullopt);
        QCOMPARE(b[0].Sek7Dni, std::nullopt);
        QCOMPARE(b[0].Koszt7Dni, std::nullopt);

        alfa.Nazwa = QStringLiteral("Alfa praca");
        Przygotuj(kat, {alfa, beta});
        {
            // --wymus makes the program read again whatever the time of the last reading.
            TKestrova program({QStringLiteral("--sprawdz"), QStringLiteral("--wymus")});
            QVERIFY(program.Koniec());
        }
        const QVector<TOdczyt> po = historia.Odczyty(KluczKonta(alfa));
        // Rows come back oldest first, and each keeps the name the account had when it was read.
        QCOMPARE(po.size(), 2);
        QCOMPARE(po[0].Nazwa, QStringLiteral("Alfa dom"));
        QCOMPARE(po[1].Nazwa, QStringLiteral("Alfa praca"));

        // The switch goes through the settings file, because the program is a separate process and
        // takes it from there.
        TIniPlik ini(kat.Sciezka(QStringLiteral("kestrova.ini")));
        TObserwacja bezHistorii;
        bezHistorii.Historia = false;
        ZapiszObserwacje(ini, bezHistorii);
        ini.Zapisz();
        {
            TKestrova program({QStringLiteral("--sprawdz"), QStringLiteral("--wymus")});
            QVERIFY(program.Koniec());
            QCOMPARE(program.Kod(), 2);
        }
        // The first two runs gave each account two rows, so an unchanged count shows that the
        // third wrote none, neither for the reading nor for the failure.
        QCOMPARE(historia.Odczyty(KluczKonta(alfa)).size(), 2);
        QCOMPARE(historia.Odczyty(KluczKonta(beta)).size(), 2);
    }

    // A corrupt history is moved aside with a word on standard error; the check goes
    // on as without it and starts a new one.
    void historiaUszkodzona()
    {
        TKatalogTestu kat;
        const TKonto alfa = Konto("Alfa dom", "alfa.localhost");
        Przygotuj(kat, {alfa});
        // An SQLite database starts with a fixed header, so a page full of "x" cannot be opened as
        // one.
        kat.Zapisz(QStringLiteral("historia.sqlite"), QByteArray(4096, 'x'));
        TKestrova program({QStringLiteral("--sprawdz")});
        QVERIFY(program.Koniec());
        // Trouble with the history is only reported; it does not raise the status of a reading
        // that went well.
        QCOMPARE(program.Kod(), 0);
        QVERIFY2(program.Bledy().contains(QStringLiteral("historia.sqlite.bak")), qPrintable(program.Bledy()));
        QCOMPARE(kat.Czytaj(QStringLiteral("historia.sqlite.bak")), QByteArray(4096, 'x'));
        THistoria historia(kat.Sciezka(QStringLiteral("historia.sqlite")));
        QCOMPARE(historia.Odczyty(KluczKonta(alfa)).size(), 1);
    }

    // The forecast of a balance that fell a euro a day reaches zero when the last
    // balance runs out at that pace; an account without history has none.
    void prognozaWJson()
    {
        TKatalogTestu kat;
        const TKonto alfa = Konto("Alfa dom", "alfa.localhost");
        const TKonto gamma = Konto("Gamma", "gamma.localhost");
        Przygotuj(kat, {alfa, gamma}, {Odczytane(Teraz(), 1000, 40), Odczytane(Teraz(), 80, 3)});
        const QDateTime ostatni = QDateTime::currentDateTime().addSecs(-3600);
        QVector<TOdczyt> wiersze;
        // Makes 21 daily rows, from 3000 cents twenty days before the last one down to 1000. At
        // 100 cents a day the last 1000 are gone after ten days, so the forecast is ostatni plus
        // 10 days.
        for (int d = 20; d >= 0; --d)
            wiersze << TOdczyt{KluczKonta(alfa), alfa.Nazwa, ostatni.addDays(-d), 1000 + 100 * d, 40, 0, 0, 0, {}};
        // Written through a temporary object that is destroyed before the program starts.
        THistoria(kat.Sciezka(QStringLiteral("historia.sqlite"))).Dopisz(wiersze);

        // --raport keeps the rows as prepared; a reading would add one with the provider's balance
        // and change the trend.
        TKestrova program({QStringLiteral("--sprawdz"), QStringLiteral("--raport"), QStringLiteral("--json")});
        QVERIFY(program.Koniec());
        const QJsonArray a = Json(program)["accounts"].toArray();
        QCOMPARE(a.size(), 2);
        QCOMPARE(a[0]["forecast_empty_on"].toString(), ostatni.addDays(10).date().toString(Qt::ISODate));
        QCOMPARE(a[1]["forecast_empty_on"], QJsonValue());

        TKestrova tekst({QStringLiteral("--sprawdz"), QStringLiteral("--raport")});
        QVERIFY(tekst.Koniec());
        QVERIFY2(tekst.Wyjscie().contains(QStringLiteral("  Przy obecnym zużyciu saldo wystarczy do ok. ")
                                          + ostatni.addDays(10).date().toString(QStringLiteral("yyyy.MM.dd")) + u'\n'),
                 qPrintable(tekst.Wyjscie()));
    }

    void sygnal_data()
    {
        // Both signals must lead to the same orderly end. Qt Test pairs these rows with the slot
        // sygnal by name, although it is declared further down.
        QTest::addColumn<int>("sygnal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }

    // The hostile page over HTTPS: 184,000 conference calls of 100 numbers each against ten
    // wildcard masks, read whole. Its analysis alone took some 25 s; the analysis test and
    // the benchmark hold its cost now, as this one runs under sanitizers too. Every number
    // is free: all 18,000 free seconds are used.
    void stronaKonferencji()
    {
        TKatalogTestu kat;
        Przygotuj(kat, {Konto("Konferencje", "konferencje.localhost")});
        QFile maski(kat.Sciezka(QStringLiteral("NrLista.kes")));
        QVERIFY(maski.open(QIODevice::WriteOnly));
        // The many stars are what makes a mask expensive: each can take up any length of text, so
        // there are many ways to try before a match is settled.
        for (int i = 0; i < 10; ++i)
            maski.write("?*a*b*c*d*e*8?\r\n");
        maski.close();
        QElapsedTimer zegar;
        zegar.start();
        TKestrova program({QStringLiteral("--sprawdz"), QStringLiteral("--json")});
        QVERIFY(program.Koniec());
        const qint64 ms = zegar.elapsed();
        // The time is only logged and no limit is checked, so a slow machine does not fail the
        // test.
        qInfo("check of the page: %lld ms", ms);
        const QJsonObject konto = Json(program)["accounts"].toArray()[0].toObject();
        QVERIFY2(konto["status"].toString() == QStringLiteral("read"), qPrintable(konto["error"].toString()));
        QCOMPARE(konto["free_seconds_left"].toInt(), 0);
        // Reading the results back shows that the whole list also got through writing and parsing
        // the status file.
        QCOMPARE(Zapisane().value(0).Pol.size(), 184000);
    }

    // A signal while a provider keeps the login waiting: the request is given up, what
    // was read is written, the accounts the signal kept from being read keep their
    // previous results and get no history row; status 3 and no report. The next report
    // finds nothing failed.
    void sygnal()
    {
        QFETCH(int, sygnal);
        TKatalogTestu kat;
        const TKonto alfa = Konto("Alfa dom", "alfa.localhost");
        const TKonto wolny = Konto("Wolny", "wolny.localhost");
        const TKonto gamma = Konto("Gamma", "gamma.localhost");
        // One hour ago is old enough to be past the 15-minute limit and fresh enough not to be
        // stale, so the final report can end with 0.
        const TDateTime wczesniej = Teraz() - 1.0 / 24;
        // The order sets the scene: Alfa is finished, Wolny hangs at its login and Gamma is never
        // reached.
        Przygotuj(kat, {alfa, wolny, gamma},
                  {Odczytane(wczesniej, 900, 40), Odczytane(wczesniej, 4000, 50), Odczytane(wczesniej, 3000, 30)});
        // Taken from the stored file and not from the values above, so both sides of the later
        // comparison have been through the same writing and reading.
        const TKontaSts przed = Zapisane();
        const qsizetype logowania = Logowania("wolny.localhost");
        TKestrova program({QStringLiteral("--sprawdz")});
        // The signal may go out only once the provider has seen Wolny's login. Sent earlier, it
        // could strike while Alfa is still being read, and Alfa's new result would be missing.
        QTRY_VERIFY_WITH_TIMEOUT(Logowania("wolny.localhost") > logowania, 30000);
        program.Wyslij(sygnal);
        QVERIFY(program.Koniec());
        QCOMPARE(program.Kod(), 3);
        QVERIFY(program.Wyjscie().isEmpty());
        QVERIFY2(program.Bledy().contains(QStringLiteral("przerwane sygnałem")), qPrintable(program.Bledy()));

        const TKontaSts zapisane = Zapisane();
        QCOMPARE(zapisane.size(), 3);
        QCOMPARE(zapisane[0].CzytSts, csOdczytano);
        // 1234 is the new balance in place of the earlier 900: a finished reading is kept even
        // though the check was cut short.
        QCOMPARE(zapisane[0].ileKasyLeft, 1234);
        // Wolny was begun and Gamma was not, yet both must look untouched. An error stored for
        // Wolny would make the next report end with 2.
        for (int i : {1, 2}) {
            QCOMPARE(zapisane[i].CzytSts, csOdczytano);
            QCOMPARE(zapisane[i].BladTxt, QString());
            QCOMPARE(zapisane[i].DataOdczytu, przed[i].DataOdczytu);
            QCOMPARE(zapisane[i].ileKasyLeft, przed[i].ileKasyLeft);
        }
        THistoria historia(kat.Sciezka(QStringLiteral("historia.sqlite")));
        QCOMPARE(historia.Odczyty(KluczKonta(alfa)).size(), 1);
        QCOMPARE(historia.Odczyty(KluczKonta(wolny)).size(), 0);
        QCOMPARE(historia.Odczyty(KluczKonta(gamma)).size(), 0);
        // A reading that was interrupted still leaves the time of the last reading, and the lock
        // is released.
        QVERIFY(!TIniPlik(kat.Sciezka(QStringLiteral("kestrova.ini"))).CzytajTekst("Dane", "FLastCzyt").isEmpty());
        QVERIFY(!QFile::exists(kat.Sciezka(QStringLiteral("kestrova.lock"))));

        TKestrova raport({QStringLiteral("--sprawdz"), QStringLiteral("--raport")});
        QVERIFY(raport.Koniec());
        QVERIFY2(raport.Kod() == 0, qPrintable(raport.Wyjscie()));
    }

    // On a terminal the progress goes to standard error, one line per account, and with
    // standard output not a terminal the reason for the status follows; the report alone
    // goes to standard output.
    void postepNaTerminalu()
    {
        TKatalogTestu kat;
        Przygotuj(kat, {Konto("Alfa dom", "alfa.localhost"), Konto("Gamma", "gamma.localhost")});
        // A pseudoterminal: the test keeps the master end and the program gets the slave as its
        // standard error. O_NOCTTY stops it from becoming the controlling terminal of the test.
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
        // ptsname returns a pointer to a static buffer, so the name is copied at once. Its end can
        // be opened only after grantpt and unlockpt.
        const QByteArray slave = ::ptsname(master);
        QProcess proces;
        proces.setProcessEnvironment(BezEkranu());
        // Runs in the child between fork and exec, after QProcess has set up its own channels, so
        // the dup2 replaces the pipe on standard error. Only async-signal-safe calls belong here,
        // which open and dup2 are; the name is captured by value, ready before the fork.
        proces.setChildProcessModifier([slave] {
            const int fd = ::open(slave.constData(), O_RDWR | O_NOCTTY);
            ::dup2(fd, STDERR_FILENO);
        });
        proces.start(QStringLiteral(KESTROVA_EXE), {QStringLiteral("--sprawdz")});
        QVERIFY(proces.waitForFinished(60000));
        // Gamma's low balance and few days give 1; Alfa adds nothing.
        QCOMPARE(proces.exitCode(), 1);
        const QString wyjscie = QString::fromUtf8(proces.readAllStandardOutput());
        QVERIFY2(wyjscie.startsWith(QStringLiteral("Alfa dom\n  Stan z: ")), qPrintable(wyjscie));
        QVERIFY(!wyjscie.contains(QStringLiteral("Czytam")));
        ::fcntl(master, F_SETFL, O_NONBLOCK);
        // The master was made non-blocking just above, so a program that wrote nothing gives an
        // error from read and not an endless wait. A single read is enough for these three short
        // lines.
        QByteArray terminal(4096, '\0');
        const ssize_t n = ::read(master, terminal.data(), std::size_t(terminal.size()));
        ::close(master);
        QVERIFY(n > 0);
        terminal.truncate(n);
        // The terminal turns each \n into \r\n on output, so the \r are removed before comparing.
        QCOMPARE(QString::fromUtf8(terminal).remove(u'\r'),
                 QStringLiteral("Czytam konto 1/2: Alfa dom\nCzytam konto 2/2: Gamma\n"
                                "kestrova: Gamma: niski stan konta, mało dni\n"));
    }

    void zapisNieudany_data()
    {
        QTest::addColumn<QString>("przeszkoda");
        QTest::newRow("status file") << "KontaSts.kes";
        QTest::newRow("call list files") << "Billingi";
    }

    // A file that cannot be written: status 3 and the reason, the rest still written.
    void zapisNieudany()
    {
        QFETCH(QString, przeszkoda);
        TKatalogTestu kat;
        // The export is switched on because the call lists are written only then; without it the
        // obstacle at Billingi would never be met.
        Przygotuj(kat, {Konto("Alfa dom", "alfa.localhost")}, {}, UstawieniaZEksportem());
        // A directory where the status file belongs; a file where the directory does.
        if (przeszkoda.endsWith(QStringLiteral(".kes")))
            QVERIFY(QDir().mkdir(kat.Sciezka(przeszkoda)));
        else
            kat.Zapisz(przeszkoda, "x");
        TKestrova program({QStringLiteral("--sprawdz")});
        QVERIFY(program.Koniec());
        // The reading itself succeeded, so the 3 comes from the failed write alone. The report is
        // still printed and the time of the reading still saved.
        QCOMPARE(program.Kod(), 3);
        QVERIFY2(program.Bledy().contains(przeszkoda), qPrintable(program.Bledy()));
        QVERIFY(program.Wyjscie().startsWith(QStringLiteral("Alfa dom\n")));
        QVERIFY(!TIniPlik(kat.Sciezka(QStringLiteral("kestrova.ini"))).CzytajTekst("Dane", "FLastCzyt").isEmpty());
    }

    // An accounts file that cannot be read: status 3, nothing read, no results written.
    void nieczytelnyPlikKont()
    {
        TKatalogTestu kat;
        // The elements are never closed, so this is not well-formed XML. Przygotuj is not used,
        // which leaves the directory without results or settings, and the last two checks can ask
        // that none appear.
        kat.Zapisz(QStringLiteral("Konta.kes"), "<Konta><Konto_0>");
        const auto przed = Stan();
        TKestrova program({QStringLiteral("--sprawdz")});
        QVERIFY(program.Koniec());
        QCOMPARE(program.Kod(), 3);
        QVERIFY2(program.Bledy().contains(QStringLiteral("Konta.kes")), qPrintable(program.Bledy()));
        QVERIFY(program.Wyjscie().isEmpty());
        QCOMPARE(Czytane(przed), QStringList());
        QVERIFY(!QFile::exists(kat.Sciezka(QStringLiteral("KontaSts.kes"))));
        QVERIFY(!QFile::exists(kat.Sciezka(QStringLiteral("kestrova.ini"))));
    }

    // Files the reader could use but not whole are kept aside and said so; what was read
    // counts as read.
    void plikiZeStratami()
    {
        TKatalogTestu kat;
        // A fresh result without warnings, so status 0 shows that the losses in the files do not
        // count against the accounts.
        Przygotuj(kat, {Konto("Alfa dom", "alfa.localhost")}, {Odczytane(Teraz() - 2.0 / 24 / 60, 1234, 20)});
        // A comment after the root element is valid XML, so the accounts and results can still be
        // used, but it is content the program would drop on its next write.
        for (const char *plik : {"Konta.kes", "KontaSts.kes"})
            kat.Zapisz(plik, kat.Czytaj(plik) + "<!-- notatka -->");
        TKestrova program({QStringLiteral("--sprawdz"), QStringLiteral("--raport")});
        QVERIFY(program.Koniec());
        QCOMPARE(program.Kod(), 0);
        QVERIFY2(program.Bledy().contains(QStringLiteral("Konta.kes.bak")), qPrintable(program.Bledy()));
        QVERIFY2(program.Bledy().contains(QStringLiteral("KontaSts.kes.bak")), qPrintable(program.Bledy()));
        QVERIFY2(program.Wyjscie().startsWith(QStringLiteral("Alfa dom\n")), qPrintable(program.Wyjscie()));
    }

    // An unusable file is fatal only where the check depends on it. Without accounts nothing can
    // be read, and without results there is nothing to report; a reading makes new results, and
    // the masks can be done without.
    void plikDanychJakoFifo_data()
    {
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("kod");
        QTest::newRow("accounts") << "Konta.kes" << QStringList{} << 3;
        QTest::newRow("results, report") << "KontaSts.kes" << QStringList{"--raport"} << 3;
        QTest::newRow("results, reading") << "KontaSts.kes" << QStringList{} << 0;
        QTest::newRow("masks") << "NrLista.kes" << QStringList{} << 0;
    }

    // A data file that is a FIFO nobody writes to is refused at once, not waited on, and
    // the check ends as with any file it cannot read, its lock gone.
    void plikDanychJakoFifo()
    {
        QFETCH(QString, plik);
        QFETCH(QStringList, argumenty);
        QFETCH(int, kod);
        TKatalogTestu kat;
        Przygotuj(kat, {Konto("Alfa dom", "alfa.localhost")});
        // A FIFO cannot be made where a file already exists. The result of the removal is not
        // checked, because not each of these files has to be there after Przygotuj.
        QFile::remove(kat.Sciezka(plik));
        QCOMPARE(::mkfifo(QFile::encodeName(kat.Sciezka(plik)).constData(), 0600), 0);
        TKestrova program(QStringList{"--sprawdz"} + argumenty);
        // Opening a FIFO for reading normally waits for a writer, and there is none. The bounded
        // wait turns such a hang into a failure with a clear message.
        QVERIFY2(program.Koniec(30000), "the check still waits on the FIFO");
        QCOMPARE(program.Kod(), kod);
        QVERIFY2(program.Bledy().contains(kat.Sciezka(plik) + QStringLiteral(": to nie jest zwykły plik")),
                 qPrintable(program.Bledy()));
        QVERIFY(!QFile::exists(kat.Sciezka(QStringLiteral("kestrova.lock"))));
    }

    // The same unusable status file gives 3 when the stored results are all there is, and 0 when a
    // new reading can replace them.
    void nieczytelneWyniki_data()
    {
        QTest::addColumn<QStringList>("argumenty");
        QTest::addColumn<int>("kod");
        QTest::newRow("report") << QStringList{"--raport"} << 3;
        QTest::newRow("reading") << QStringList{} << 0;
    }

    // Stored results that cannot be read tell nothing; a reading replaces them.
    void nieczytelneWyniki()
    {
        QFETCH(QStringList, argumenty);
        QFETCH(int, kod);
        TKatalogTestu kat;
        Przygotuj(kat, {Konto("Alfa dom", "alfa.localhost")});
        kat.Zapisz(QStringLiteral("KontaSts.kes"), "<KontaSts><KontoSts_0>");
        TKestrova program(QStringList{"--sprawdz"} + argumenty);
        QVERIFY(program.Koniec());
        QCOMPARE(program.Kod(), kod);
        QVERIFY2(program.Bledy().contains(QStringLiteral("KontaSts.kes")), qPrintable(program.Bledy()));
        // After a reading the file holds a good result; after a report it must still hold the same
        // broken bytes, since a report may not overwrite it.
        if (kod == 0)
            QCOMPARE(Zapisane().value(0).CzytSts, csOdczytano);
        else
            QCOMPARE(kat.Czytaj(QStringLiteral("KontaSts.kes")), QByteArray("<KontaSts><KontoSts_0>"));
    }
};

// The tests need an event loop but no windows, so a QCoreApplication is enough and no display is
// required. The moc file is included because the Q_OBJECT class is defined in this source and not
// in a header.
QTEST_GUILESS_MAIN(TestSprawdzenie)
#include "tst_sprawdzenie.moc"
