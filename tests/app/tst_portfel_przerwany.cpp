#include "model/Bezpieczenstwo.h"
#include "model/DaneKont.h"
#include "model/KonfIni.h"
#include "model/ini/Ini.h"
#include "provider/PortfelSystemowy.h"
#include "support/FakeProvider.h"

#include "support/Katalog.h"
#include "support/Kestrova.h"
#include "support/SluzbaSekretow.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QtTest>

namespace {

// Five, so that a kill after the second write still has three to cut.
const QStringList gDomeny{"alfa.localhost", "beta.localhost", "gamma.localhost", "delta.localhost",
                          "epsilon.localhost"};
const QStringList gHasla{"tajne-A1", "tajne-B2", "tajne-G3", "tajne-D4", "tajne-E5"};

// Reads the process's output up to a line that is `linia`; false when it ends first
// or a minute goes by.
bool CzekajNaLinie(QProcess &proces, const QByteArray &linia)
{
    const QDeadlineTimer termin(60000);
    for (;;) {
        while (proces.canReadLine())
            if (proces.readLine().trimmed() == linia)
                return true;
        if (termin.hasExpired() || !proces.waitForReadyRead(int(termin.remainingTime())))
            return false;
    }
}

// The program's settings file, not the one this test would be named with.
QString PlikProgramu() { return QString::fromLocal8Bit(qgetenv("KESTROVA_DIR")) + QStringLiteral("/kestrova.ini"); }

TKonf Ustawienia()
{
    TKonf konf = KonfDomyslna;
    TDateTime lastCzyt = 0;
    const TIniPlik ini(PlikProgramu());
    CzytajUstawienia(ini, konf, lastCzyt);
    CzytajBezpieczenstwo(ini, konf, nullptr);
    return konf;
}

} // namespace

// A move of the passwords killed (SIGKILL) between its steps: the window is killed
// while the keyring is held or once a given call reached it, then the check started
// again must log every account in with its own password. GNOME Keyring runs on the
// test's own bus.
class TestPortfelPrzerwany : public QObject {
    Q_OBJECT

    std::unique_ptr<TSluzbaSekretow> FSluzba;
    std::unique_ptr<FakeProvider> FDostawca;
    TPortfelSystemowy FPortfel;

    QString Klucz(qsizetype i) const { return FDostawca->domain(gDomeny[i]) + QStringLiteral("/jan"); }

    // The passwords in Konta.kes, or in the keyring with the file's empty; the setting as given.
    void Przygotuj(bool wPortfelu, bool ustawienie)
    {
        TKonta konta;
        for (qsizetype i = 0; i < gDomeny.size(); ++i) {
            konta << TKonto{gDomeny[i], KodujTekst(QStringLiteral("jan")),
                            wPortfelu ? QString() : KodujTekst(gHasla[i]), FDostawca->domain(gDomeny[i]), true};
            QVERIFY(wPortfelu ? Dobrze(FPortfel.Zapisz(Klucz(i), gHasla[i])) : Dobrze(FPortfel.Usun(Klucz(i))));
        }
        TDaneKont dane;
        dane.UstawKonta(konta);
        dane.ZapiszKonta();
        TKonf konf = KonfDomyslna;
        konf.IloscProbCzytD = 1;
        konf.Portfel = ustawienie;
        TIniPlik ini(PlikProgramu());
        ZapiszUstawienia(ini, konf, 0);
        ZapiszBezpieczenstwo(ini, konf);
        ini.Zapisz();
    }

private slots:
    void initTestCase()
    {
        FSluzba = std::make_unique<TSluzbaSekretow>(true);
        QVERIFY2(FSluzba->Gotowa(), qPrintable(FSluzba->Blad()));
        QJsonArray konta;
        for (qsizetype i = 0; i < gDomeny.size(); ++i)
            konta << QJsonObject{{"domain", gDomeny[i]}, {"login", "jan"},   {"password", gHasla[i]},
                                 {"balance", "12.34"},   {"freeDays", "87"}, {"calls", QJsonArray{}}};
        FDostawca = std::make_unique<FakeProvider>(QJsonDocument(QJsonObject{{"accounts", konta}}).toJson());
        QVERIFY2(FDostawca->started(), qPrintable(FDostawca->error()));
        QVERIFY(FSluzba->Podsluchuj());
    }
    void cleanupTestCase()
    {
        FDostawca.reset();
        FSluzba.reset();
    }

    void zabity_data()
    {
        QTest::addColumn<QString>("ruch");  // on, off: the dialog; start: the program's own start
        QTest::addColumn<QString>("punkt"); // ustawienie, wpis, koniec
        QTest::newRow("on: setting written, keyring held") << "on"
                                                           << "ustawienie";
        QTest::newRow("on: between keyring writes") << "on"
                                                    << "wpis";
        QTest::newRow("on: after OK") << "on"
                                      << "koniec";
        QTest::newRow("off: setting written, keyring held") << "off"
                                                            << "ustawienie";
        QTest::newRow("off: between deletions") << "off"
                                                << "wpis";
        QTest::newRow("off: after OK") << "off"
                                       << "koniec";
        QTest::newRow("start: between keyring writes") << "start"
                                                       << "wpis";
    }

    void zabity()
    {
        QFETCH(QString, ruch);
        QFETCH(QString, punkt);
        const bool wlacz = ruch != QStringLiteral("off");
        TKatalogTestu katalog;
        Przygotuj(!wlacz, ruch != QStringLiteral("on"));
        const auto wznow = qScopeGuard([this] { FSluzba->Wznow(); });
        const qsizetype przed = FSluzba->Wywolania(wlacz ? QStringLiteral("CreateItem") : QStringLiteral("Delete"));

        QProcess okno;
        okno.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (ruch == QStringLiteral("start")) {
            okno.setProcessEnvironment(ZOknem());
            okno.start(QStringLiteral(KESTROVA_EXE), QStringList());
        } else {
            okno.start(QStringLiteral(OKNO_PORTFELA), {wlacz ? QStringLiteral("1") : QStringLiteral("0")});
            QVERIFY2(CzekajNaLinie(okno, "KONF"), "the configuration dialog did not open");
            if (punkt == QStringLiteral("ustawienie"))
                FSluzba->Wstrzymaj();
            okno.write("\n");
            QVERIFY(okno.waitForBytesWritten());
        }
        if (punkt == QStringLiteral("ustawienie")) {
            QTRY_VERIFY_WITH_TIMEOUT(Ustawienia().Portfel == wlacz, 30000);
        } else if (punkt == QStringLiteral("wpis")) {
            // The second write, or the second deletion, has reached the keyring.
            QVERIFY(
                FSluzba->CzekajNaWywolania(wlacz ? QStringLiteral("CreateItem") : QStringLiteral("Delete"), przed + 2));
            FSluzba->Wstrzymaj();
        } else {
            QVERIFY2(CzekajNaLinie(okno, "OK"), "the dialog's work did not end");
        }
        okno.kill();
        QVERIFY(okno.waitForFinished());
        FSluzba->Wznow();

        const QByteArray plik = katalog.Czytaj(QStringLiteral("Konta.kes"));
        if (punkt == QStringLiteral("koniec")) {
            // What OK confirmed is on disk though the program never closed.
            const TKonf konf = Ustawienia();
            QCOMPARE(konf.Portfel, wlacz);
            QCOMPARE(konf.IloscProbCzytD, 4);
            for (const QString &h : gHasla)
                QCOMPARE(plik.contains(KodujTekst(h).toUtf8()), !wlacz);
        }

        // Every password is in the file or in the keyring, whatever step the kill cut.
        for (qsizetype i = 0; i < gHasla.size(); ++i) {
            QString wPortfelu;
            FPortfel.Czytaj(Klucz(i), wPortfelu);
            QVERIFY2(plik.contains(KodujTekst(gHasla[i]).toUtf8()) || wPortfelu == gHasla[i], qPrintable(gHasla[i]));
        }

        TKestrova sprawdzenie({QStringLiteral("--sprawdz"), QStringLiteral("--json")});
        QVERIFY(sprawdzenie.Koniec());
        const QJsonArray konta = QJsonDocument::fromJson(sprawdzenie.WyjscieBajty()).object()["accounts"].toArray();
        QCOMPARE(konta.size(), gDomeny.size());
        for (const auto &k : konta)
            QVERIFY2(k.toObject()["status"].toString() == QStringLiteral("read"),
                     qPrintable(QJsonDocument(k.toObject()).toJson() + sprawdzenie.Bledy()));
        QCOMPARE(sprawdzenie.Kod(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPortfelPrzerwany)
#include "tst_portfel_przerwany.moc"
