#include "history/BazaHistorii.h"
#include "history/Prognoza.h"
#include "model/ini/Blad.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Runs under TZ=Europe/Warsaw: on 2026-10-25 the clocks go back from 03:00 to 02:00.
namespace {

const QString gKonto = QStringLiteral("acme.example/jan");
// 00:00 UTC on the day of the change: 02:00 summer time.
const qint64 gZmiana = QDateTime(QDate(2026, 10, 25), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();

// A reading every 10 minutes from two days before the change to two days after it, the
// balance falling by one cent each time: 576 readings, 1000 cents left at the end.
QVector<TOdczyt> Odczyty()
{
    QVector<TOdczyt> w;
    for (qint64 t = gZmiana - qint64(2) * 86400, saldo = 1575; saldo >= 1000; t += 600, --saldo)
        w.append(
            {gKonto, QStringLiteral("Dom"), QDateTime::fromSecsSinceEpoch(t), std::int32_t(saldo), 5, 18000, 0, 0, {}});
    return w;
}

// Rows in the old form: the local text with its offset and no instant.
void ZapiszStara(const QString &plik, const QVector<TOdczyt> &odczyty)
{
    const QString nazwa = QStringLiteral("stara");
    {
        QSqlDatabase baza = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwa);
        baza.setDatabaseName(plik);
        QVERIFY(baza.open());
        QSqlQuery q(baza);
        QVERIFY(q.exec(QStringLiteral("CREATE TABLE odczyty (id INTEGER PRIMARY KEY, konto TEXT NOT NULL, "
                                      "nazwa TEXT NOT NULL, czas TEXT NOT NULL, saldo INTEGER, dni INTEGER, "
                                      "sek_pozostalo INTEGER, sek_7dni INTEGER, koszt_7dni INTEGER, blad TEXT)")));
        QVERIFY(q.exec(QStringLiteral("CREATE INDEX odczyty_konto_czas ON odczyty (konto, czas)")));
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO odczyty (konto, nazwa, czas, saldo) VALUES (?, ?, ?, ?)")));
        for (const TOdczyt &o : odczyty) {
            q.bindValue(0, o.Konto);
            q.bindValue(1, o.Nazwa);
            q.bindValue(2, o.Czas.toOffsetFromUtc(o.Czas.offsetFromUtc()).toString(Qt::ISODate));
            q.bindValue(3, *o.Saldo);
            QVERIFY(q.exec());
        }
        baza.close();
    }
    QSqlDatabase::removeDatabase(nazwa);
}

// One statement on a connection of its own, as another program would run it.
bool Polecenie(const QString &plik, const QString &polecenie)
{
    const QString nazwa = QStringLiteral("obca");
    bool ok = false;
    {
        QSqlDatabase baza = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwa);
        baza.setDatabaseName(plik);
        ok = baza.open() && QSqlQuery(baza).exec(polecenie);
        baza.close();
    }
    QSqlDatabase::removeDatabase(nazwa);
    return ok;
}

int Wersja(const QString &plik, bool &zUtc)
{
    const QString nazwa = QStringLiteral("wersja");
    int w = -1;
    {
        QSqlDatabase baza = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nazwa);
        baza.setDatabaseName(plik);
        if (baza.open()) {
            QSqlQuery q(baza);
            if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next())
                w = q.value(0).toInt();
            zUtc = q.exec(QStringLiteral("SELECT utc FROM odczyty"));
        }
        baza.close();
    }
    QSqlDatabase::removeDatabase(nazwa);
    return w;
}

// In instant order, each reading ten minutes after the one before, no rise of the balance.
void SprawdzKolejnosc(const QVector<TOdczyt> &w, qsizetype ile)
{
    QCOMPARE(w.size(), ile);
    for (qsizetype i = 1; i < w.size(); ++i) {
        QCOMPARE(w[i - 1].Czas.secsTo(w[i].Czas), 600);
        QCOMPARE(*w[i].Saldo, *w[i - 1].Saldo - 1);
    }
}

} // namespace

class TestZmianaCzasu : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> FDir;
    QString Plik() const { return FDir->filePath(QStringLiteral("historia.sqlite")); }

private Q_SLOTS:
    void initTestCase()
    {
        // Without the zone the test would prove nothing.
        QCOMPARE(QDateTime::fromSecsSinceEpoch(gZmiana).offsetFromUtc(), 7200);
        QCOMPARE(QDateTime::fromSecsSinceEpoch(gZmiana + 3600).offsetFromUtc(), 3600);
    }
    void init() { FDir = std::make_unique<QTemporaryDir>(); }

    // The repeated hour comes back in the order it was read, at the local time shown then;
    // the forecast sees no top-up and names the day the straight fall reaches zero.
    void kolejnosc()
    {
        const QVector<TOdczyt> zapisane = Odczyty();
        THistoria h(Plik());
        h.Dopisz(zapisane);
        const QVector<TOdczyt> w = h.Odczyty(gKonto);
        SprawdzKolejnosc(w, zapisane.size());
        QCOMPARE(w, zapisane);
        const auto dwieDziesiec = std::count_if(w.cbegin(), w.cend(), [](const TOdczyt &o) {
            return o.Czas.date() == QDate(2026, 10, 25) && o.Czas.time() == QTime(2, 10);
        });
        QCOMPARE(dwieDziesiec, 2);

        // 1000 cents at one a 10 minutes: 10000 minutes, 6 days 22:40 after the last one.
        const QDateTime teraz = w.last().Czas;
        QCOMPARE(teraz.toString(Qt::ISODate), QStringLiteral("2026-10-27T00:50:00+01:00"));
        QCOMPARE(PrognozaKonta(h, gKonto, teraz), (TPrognoza{TPrognoza::Maleje, QDate(2026, 11, 2)}));
    }

    // The range starts at an instant: inside the repeated hour a summer-time reading of a
    // later wall time is still earlier.
    void od()
    {
        THistoria h(Plik());
        h.Dopisz(Odczyty());
        const QDateTime od = QDateTime::fromSecsSinceEpoch(gZmiana + 3600 + 1800); // 02:30 winter time
        const QVector<TOdczyt> w = h.Odczyty(gKonto, od);
        QCOMPARE(w.first().Czas, od);
        QCOMPARE(w.first().Czas.offsetFromUtc(), 3600);
        QCOMPARE(w.size(), 576 - (2 * 86400 + 3600 + 1800) / 600);
    }

    // An old database is converted once: a numbered copy of it as it was first, then the
    // rows come back in instant order; a second opening copies nothing more.
    void stara()
    {
        QVector<TOdczyt> zapisane = Odczyty();
        ZapiszStara(Plik(), zapisane);
        QFile(Plik()).copy(Plik() + QStringLiteral(".bak")); // an earlier copy, kept
        {
            THistoria h(Plik());
            SprawdzKolejnosc(h.Odczyty(gKonto), zapisane.size());
            h.Dopisz({{gKonto, QStringLiteral("Dom"), zapisane.last().Czas.addSecs(600), 999, 5, 18000, 0, 0, {}}});
        }
        bool zUtc = false;
        QCOMPARE(Wersja(Plik() + QStringLiteral(".bak.1"), zUtc), 0);
        QVERIFY(!zUtc);
        QCOMPARE(Wersja(Plik(), zUtc), 2);
        QVERIFY(zUtc);
        {
            THistoria h(Plik());
            SprawdzKolejnosc(h.Odczyty(gKonto), zapisane.size() + 1);
        }
        QVERIFY(!QFile::exists(Plik() + QStringLiteral(".bak.2")));
    }

    // A conversion that fails half way leaves the database as it was, the old version
    // without the new column; the copy made before stays.
    void nieudanaZmiana()
    {
        ZapiszStara(Plik(), Odczyty());
        // The step's last statement then fails, after the new column was filled.
        QVERIFY(Polecenie(Plik(), QStringLiteral("CREATE INDEX odczyty_konto_utc ON odczyty (nazwa)")));
        {
            THistoria h(Plik());
            QVERIFY_THROWS_EXCEPTION(EBlad, h.Odczyty(gKonto));
        }
        bool zUtc = true;
        QCOMPARE(Wersja(Plik(), zUtc), 0);
        QVERIFY(!zUtc);
        QCOMPARE(Wersja(Plik() + QStringLiteral(".bak"), zUtc), 0);
        QVERIFY(!QFile::exists(Plik() + QStringLiteral(".bak.1")));
    }

    // A database of a newer program is read as it is, neither copied nor changed.
    void nowsza()
    {
        {
            THistoria h(Plik());
            h.Dopisz(Odczyty());
        }
        QVERIFY(Polecenie(Plik(), QStringLiteral("PRAGMA user_version = 7")));
        THistoria h(Plik());
        SprawdzKolejnosc(h.Odczyty(gKonto), 576);
        bool zUtc = false;
        QCOMPARE(Wersja(Plik(), zUtc), 7);
        QVERIFY(!QFile::exists(Plik() + QStringLiteral(".bak")));
    }
};

QTEST_GUILESS_MAIN(TestZmianaCzasu)
#include "tst_zmianaczasu.moc"
