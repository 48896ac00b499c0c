/*
 * Checks how cycles of account readings are archived in an SQLite history: which calls are kept,
 * for which account, and what is left after a refused write. Each test fills a TDaneKont with
 * accounts and then their statuses, passes it to ZapiszCykl and reads the result back through
 * THistoria. Calls and readings are looked up by a key of domain and login, such as
 * "acme.example/jan". Both tests use the same file path, so the file is removed between them.
 */
#include "history/BazaHistorii.h"
#include "history/ZapisHistorii.h"
#include "model/ini/Blad.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Only the day varies in the time, so two calls given the same day fall in the same second and
// must be told apart by their other fields.
TPolaczenie Pol(int dzien, const char *numer, std::int32_t sek, std::int32_t koszt)
{
    return {ZbudujDataCzas(2026, 12, dzien, 10, 0, 5), QString::fromLatin1(numer), sek, koszt};
}

// Name and login are fixed, so the domain alone separates the accounts' keys.
TKonto Konto(const char *domena)
{
    return {QStringLiteral("Dom"), KodujTekst(QStringLiteral("jan")), QString(), QString::fromLatin1(domena), true};
}

TKontoSts Odczytane(const TPolKonta &pol)
{
    TKontoSts s;
    s.DataOdczytu = ZbudujDataCzas(2026, 12, 20, 12);
    s.CzytSts = csOdczytano;
    s.Pol = pol;
    return s;
}

} // namespace

class TestArchiwum : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;
    QString Plik() const { return FDir.filePath(QStringLiteral("historia.sqlite")); }

private Q_SLOTS:
    // Qt Test runs this after each test function; without it the second test would start with the
    // first one's rows.
    void cleanup() { QFile::remove(Plik()); }

    // Readings whose lists overlap add each call once; a call that differs in one of
    // its four fields is another call, also one made twice in the same second to another
    // number. A failed reading adds no calls, and one account's calls stay its own.
    void nakladajaceSie()
    {
        TDaneKont dane;
        dane.UstawKonta({Konto("acme.example"), Konto("inny.example")});
        const TPolKonta pierwsze{Pol(1, "48221", 60, 0), Pol(2, "48222", 120, 15)};
        const TPolKonta drugie{Pol(2, "48222", 120, 15), Pol(2, "48223", 120, 15), Pol(2, "48222", 121, 15),
                               Pol(2, "48222", 120, 16), Pol(3, "48222", 120, 15)};
        // The failed reading carries a call on purpose: 999 must not turn up in the archive.
        TKontoSts nieudany = Odczytane({Pol(9, "999", 1, 1)});
        nieudany.CzytSts = csBlad;
        THistoria h(Plik());
        dane.UstawStatusy({Odczytane(pierwsze), nieudany});
        ZapiszCykl(h, dane, {}, {0, 1});
        dane.UstawStatusy({Odczytane(drugie), Odczytane({Pol(1, "48221", 60, 0)})});
        ZapiszCykl(h, dane, {}, {0, 1});
        // The same statuses again, for the first account only: one more reading, no new call.
        ZapiszCykl(h, dane, {}, {0});

        const QVector<TRozmowa> w = h.Rozmowy(QStringLiteral("acme.example/jan"));
        QStringList opis;
        for (const TRozmowa &r : w)
            opis << QStringLiteral("%1 %2 %3 %4").arg(r.Czas, r.Numer).arg(r.Sek).arg(r.Koszt);
        // Two calls from the first cycle plus four new ones out of five from the second; calls of
        // the same second stay in the order they were added.
        QCOMPARE(opis, (QStringList{QStringLiteral("2026-12-01 10:00:05 48221 60 0"),
                                    QStringLiteral("2026-12-02 10:00:05 48222 120 15"),
                                    QStringLiteral("2026-12-02 10:00:05 48223 120 15"),
                                    QStringLiteral("2026-12-02 10:00:05 48222 121 15"),
                                    QStringLiteral("2026-12-02 10:00:05 48222 120 16"),
                                    QStringLiteral("2026-12-03 10:00:05 48222 120 15")}));
        // The one call equals one that acme.example already has, yet it is stored here too.
        QCOMPARE(h.Rozmowy(QStringLiteral("inny.example/jan")).size(), 1);
        QCOMPARE(h.Odczyty(QStringLiteral("acme.example/jan")).size(), 3);

        // Deleting an account's calls leaves its three readings and the other account's call in
        // place.
        h.UsunRozmowy(QStringLiteral("acme.example/jan"));
        QVERIFY(h.Rozmowy(QStringLiteral("acme.example/jan")).isEmpty());
        QCOMPARE(h.Rozmowy(QStringLiteral("inny.example/jan")).size(), 1);
        QCOMPARE(h.Odczyty(QStringLiteral("acme.example/jan")).size(), 3);
    }

    // A call the database refuses takes the cycle's readings and its other calls with it.
    void nieudanyZapis()
    {
        TDaneKont dane;
        dane.UstawKonta({Konto("acme.example")});
        dane.UstawStatusy({Odczytane({Pol(1, "48221", 60, 0)})});
        THistoria h(Plik());
        // This cycle must succeed first: it creates the table the trigger is attached to, and its
        // rows are the ones expected at the end.
        ZapiszCykl(h, dane, {}, {0});
        {
            // The inner block destroys the query and the connection object before removeDatabase,
            // which Qt requires. The trigger stays in the file's schema, so it also acts on writes
            // made through h.
            QSqlDatabase obca = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("obca"));
            obca.setDatabaseName(Plik());
            QVERIFY(obca.open());
            QSqlQuery q(obca);
            QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER odmowa BEFORE INSERT ON rozmowy WHEN NEW.numer = 'zly' "
                                          "BEGIN SELECT RAISE(ABORT, 'odmowa'); END")));
            obca.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("obca"));
        // The good call comes before the refused one. ABORT undoes only the failing statement, so
        // 48222 disappears only if the whole cycle is rolled back.
        dane.UstawStatusy({Odczytane({Pol(2, "48222", 60, 0), Pol(3, "zly", 1, 0)})});
        QVERIFY_THROWS_EXCEPTION(EBlad, ZapiszCykl(h, dane, {}, {0}));
        QCOMPARE(h.Odczyty(QStringLiteral("acme.example/jan")).size(), 1);
        QCOMPARE(h.Rozmowy(QStringLiteral("acme.example/jan")).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestArchiwum)
#include "tst_archiwum.moc"
