/*
 * Runs the program's check as a child process against a fake provider and the test's own secret
 * service, then compares exit code, JSON output and files with what was set up. initTestCase
 * starts the service and the provider once and stores alfa's password; the tests then call
 * Przygotuj for a fresh data directory with accounts and settings. The keyring's contents and the
 * provider's request counts carry over from one test to the next, so their order matters. Results
 * are read only after Koniec has confirmed that the program ended.
 */
#include "model/Bezpieczenstwo.h"
#include "model/DaneKont.h"
#include "model/KonfIni.h"
#include "model/ini/Ini.h"
#include "provider/PortfelSystemowy.h"
#include "support/FakeProvider.h"
#include "support/Kestrova.h"

#include "support/Katalog.h"
#include "support/SluzbaSekretow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

QJsonObject KontoDostawcy(const char *domena, const char *haslo)
{
    return {{"domain", domena},   {"login", "jan"},   {"password", haslo},
            {"balance", "12.34"}, {"freeDays", "87"}, {"calls", QJsonArray{}}};
}

// A failed read comes back as a marker text that is no account's password here, so a QCOMPARE on
// the result shows the failure.
QString Odczyt(IPortfel &portfel, const QString &klucz)
{
    QString haslo;
    return Dobrze(portfel.Czytaj(klucz, haslo)) ? haslo : QStringLiteral("<brak>");
}

} // namespace

// The check without a window, its passwords in GNOME Keyring on the test's own bus.
// The tests run in order: the keyring is locked, then stopped.
class TestSprawdzeniePortfel : public QObject {
    Q_OBJECT

    std::unique_ptr<TSluzbaSekretow> FSluzba;
    std::unique_ptr<FakeProvider> FDostawca;
    std::unique_ptr<TKatalogTestu> FKatalog;
    TPortfelSystemowy FPortfel;

    QString Domena(const char *d) const { return FDostawca->domain(QLatin1String(d)); }

    // alfa's password in the keyring, beta's still in Konta.kes, the setting on.
    void Przygotuj()
    {
        // Needed before the next line: make_unique builds the new directory before the assignment
        // drops the old one, whose end would then unset the variable for the new one too.
        FKatalog.reset(); // its end unsets KESTROVA_DIR
        FKatalog = std::make_unique<TKatalogTestu>();
        TDaneKont dane;
        // Alfa's empty password field leaves the keyring as its source; beta's encoded one is
        // there to be moved, or to be read when the keyring is out of reach.
        dane.UstawKonta({TKonto{"Alfa", KodujTekst("jan"), "", Domena("alfa.localhost"), true},
                         TKonto{"Beta", KodujTekst("jan"), KodujTekst("inne-H2"), Domena("beta.localhost"), true}});
        dane.ZapiszKonta();
        TKonf konf = KonfDomyslna;
        konf.IloscProbCzytD = 0;
        konf.Portfel = true;
        TIniPlik ini(FKatalog->Sciezka(QStringLiteral("kestrova.ini")));
        ZapiszUstawienia(ini, konf, 0);
        ZapiszBezpieczenstwo(ini, konf);
        ini.Zapisz();
    }

    QJsonArray Konta(const TKestrova &program) const
    {
        return QJsonDocument::fromJson(program.WyjscieBajty()).object()["accounts"].toArray();
    }

private slots:
    void initTestCase()
    {
        FSluzba = std::make_unique<TSluzbaSekretow>(true);
        QVERIFY2(FSluzba->Gotowa(), qPrintable(FSluzba->Blad()));
        const QJsonArray konta{KontoDostawcy("alfa.localhost", "tajne-H1"), KontoDostawcy("beta.localhost", "inne-H2")};
        FDostawca = std::make_unique<FakeProvider>(QJsonDocument(QJsonObject{{"accounts", konta}}).toJson());
        QVERIFY2(FDostawca->started(), qPrintable(FDostawca->error()));
        // The key is domain, slash, login, the form in which beta's password is looked up later.
        // The provider must be running by now, since Domena asks it for the domain.
        QVERIFY(Dobrze(FPortfel.Zapisz(Domena("alfa.localhost") + QStringLiteral("/jan"), QStringLiteral("tajne-H1"))));
    }
    void cleanupTestCase()
    {
        FKatalog.reset();
        FDostawca.reset();
        FSluzba.reset();
    }

    // Both read: alfa through the keyring, beta's password moved there first, and
    // Konta.kes left without it in any form.
    void czytaPrzezPortfel()
    {
        Przygotuj();
        TKestrova program({QStringLiteral("--sprawdz"), QStringLiteral("--json")});
        QVERIFY(program.Koniec());
        QVERIFY2(program.Kod() == 0, qPrintable(program.Bledy()));
        for (const auto &k : Konta(program))
            QCOMPARE(k.toObject()["status"].toString(), QStringLiteral("read"));
        QCOMPARE(Odczyt(FPortfel, Domena("beta.localhost") + QStringLiteral("/jan")), QStringLiteral("inne-H2"));
        const QByteArray plik = FKatalog->Czytaj(QStringLiteral("Konta.kes"));
        // Empty contents would pass the absence checks below without proving anything.
        QVERIFY(!plik.isEmpty());
        for (const QString h : {"tajne-H1", "inne-H2"}) {
            QVERIFY(!plik.contains(h.toUtf8()));
            QVERIFY(!plik.contains(KodujTekst(h).toUtf8()));
        }
    }

    void zamknietyIBezUslugi_data()
    {
        QTest::addColumn<bool>("zatrzymaj");
        QTest::newRow("locked keyring") << false;
        // Must stay the last row: it stops the service, which the other row still needs in order
        // to lock it.
        QTest::newRow("no Secret Service") << true;
    }

    // Alfa's password cannot be had: exit 2 for it, beta read from the file, whose
    // password stays there.
    void zamknietyIBezUslugi()
    {
        QFETCH(bool, zatrzymaj);
        Przygotuj();
        if (zatrzymaj)
            FSluzba->ZatrzymajPortfel();
        else
            QVERIFY(FSluzba->Zamknij());
        // Counted before the start because the provider is shared and may already hold logins from
        // earlier runs. Exactly one more afterwards means that only one of the two accounts, beta,
        // got as far as logging in.
        const qsizetype logowania = FDostawca->count(QStringLiteral("POST"), QStringLiteral("/clx/index.php"));
        TKestrova program({QStringLiteral("--sprawdz"), QStringLiteral("--json")});
        QVERIFY(program.Koniec());
        QCOMPARE(program.Kod(), 2);
        const QJsonArray konta = Konta(program);
        QCOMPARE(konta[0].toObject()["status"].toString(), QStringLiteral("error"));
        QCOMPARE(konta[0].toObject()["error"].toString(),
                 QStringLiteral("Hasło niedostępne: portfel systemowy jest zamknięty lub niedostępny."));
        QCOMPARE(konta[1].toObject()["status"].toString(), QStringLiteral("read"));
        QCOMPARE(FDostawca->count(QStringLiteral("POST"), QStringLiteral("/clx/index.php")), logowania + 1);
        QVERIFY2(program.Bledy().contains(QStringLiteral("portfel systemowy")), qPrintable(program.Bledy()));
        TDaneKont dane;
        dane.WczytajKonta();
        QCOMPARE(DekodujTekst(dane.Konto(1).pass), QStringLiteral("inne-H2"));
    }
};

QTEST_GUILESS_MAIN(TestSprawdzeniePortfel)
#include "tst_sprawdzenie_portfel.moc"
