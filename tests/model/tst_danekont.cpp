#include "Katalog.h"

#include "DaneKont.h"
#include "Ini.h"
#include "KonfIni.h"
#include "Komunikat.h"
#include "Pliki.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

int Prawa(const QString &nazwa)
{
    struct stat st {};
    return ::stat(QFile::encodeName(nazwa).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Every file the close and a reading write, each through its own writer.
enum TZapis { zKonta, zStan, zUstawienia, zBilling };

void Zapisz(TZapis zapis)
{
    TDaneKont d;
    d.FKonf.ZapisujLogPoCzyt = true;
    d.FKonta = {TKonto{"A", "", "", "x.pl", true}};
    TKontoSts s;
    s.InfoLinie = QStringList{"i"};
    d.FKontaSts = {s};
    TBrakKomunikatu komunikat;
    switch (zapis) {
    case zKonta:
        d.ZapiszKonta();
        break;
    case zStan:
        d.ZapiszStanKont(komunikat);
        break;
    case zUstawienia: {
        TIniPlik ini(PlikUstawien());
        ZapiszUstawienia(ini, d.FKonf, d.FLastCzyt);
        ini.Zapisz();
        break;
    }
    case zBilling:
        d.ZapiszBilling(0);
        break;
    }
}

} // namespace

class TestDaneKont : public QObject {
    Q_OBJECT

    static TKontoSts Odczytany(int kasa)
    {
        TKontoSts s;
        s.CzytSts = csOdczytano;
        s.ileKasyLeft = kasa;
        s.InfoLinie = QStringList{"i"};
        s.DaneLinie = QStringList{"d"};
        return s;
    }
    static TKonto Konto(const QString &n, bool wybrane) { return TKonto{n, "", "", "x.pl", wybrane}; }

private Q_SLOTS:
    void rekordyZostajaNaMiejscach()
    {
        TDaneKont d;
        int odswiezenia = 0;
        d.OdswiezListe = [&] { ++odswiezenia; };
        d.FKonta = {Konto("b", false), Konto("a", false)}; // swapped in the editor
        d.FKontaSts = {Odczytany(1), Odczytany(2)};
        d.DopasujStatusy(false);
        QCOMPARE(d.FKontaSts[0].ileKasyLeft, 1);
        QCOMPARE(d.FKontaSts[1].ileKasyLeft, 2);
        QVERIFY(d.FKontaSts[0].InfoLinie.has_value());
        QCOMPARE(odswiezenia, 1);

        d.FKonta.append(Konto("c", true));
        d.DopasujStatusy(false);
        QCOMPARE(d.FKontaSts.size(), 3);
        QCOMPARE(d.FKontaSts[2], TKontoSts{});

        d.FKonta.resize(1);
        d.DopasujStatusy(false);
        QCOMPARE(d.FKontaSts.size(), 1);
        QCOMPARE(d.FKontaSts[0], Odczytany(1));
    }

    void resetTylkoWybranych()
    {
        TDaneKont d;
        d.FKonta = {Konto("a", true), Konto("b", false)};
        d.FKontaSts = {Odczytany(1), Odczytany(2)};
        d.DopasujStatusy(true);
        QCOMPARE(d.FKontaSts[0], TKontoSts{});
        QCOMPARE(d.FKontaSts[1], Odczytany(2));

        d.FKonta[0].Wybrane = false;
        d.FKontaSts[0] = Odczytany(3);
        d.DopasujStatusy(true);
        QCOMPARE(d.FKontaSts[0], Odczytany(3));
    }

    void zwolnienieLinii()
    {
        TDaneKont d;
        d.FKonta = {Konto("a", true), Konto("b", false)};
        d.FKontaSts = {Odczytany(1), Odczytany(2), Odczytany(3)};
        d.ZwolnijLinieWybranych();
        QVERIFY(!d.FKontaSts[0].InfoLinie && !d.FKontaSts[0].DaneLinie);
        QCOMPARE(d.FKontaSts[0].ileKasyLeft, 1);
        QVERIFY(d.FKontaSts[1].InfoLinie && d.FKontaSts[2].InfoLinie);
        d.ZwolnijLinie(2);
        QVERIFY(!d.FKontaSts[2].InfoLinie);
        d.ZwolnijLinie(3);
        d.ZwolnijLinie(-1);
        d.WyczyscSts(7);
        d.WyczyscSts(1);
        QCOMPARE(d.FKontaSts[1], TKontoSts{});
    }

    void plikiPrywatnePrzyLuznejMasce()
    {
        TKatalogTestu k;
        const mode_t stara = ::umask(0);
        for (TZapis z : {zKonta, zStan, zUstawienia, zBilling})
            Zapisz(z);
        ::umask(stara);
        const QString ini = QFileInfo(PlikUstawien()).fileName();
        for (const QString &plik : {QStringLiteral("Konta.kes"), QStringLiteral("KontaSts.kes"), ini,
                                    QStringLiteral("Billingi/A.txt")})
            QVERIFY2(Prawa(k.Sciezka(plik)) == 0600, qPrintable(plik));
        QCOMPARE(Prawa(k.Sciezka("Billingi")), 0700);
    }

    // No save writes through a link that stands in the data directory, be it to a file
    // or to a directory: the link is replaced by the file.
    void zapisyNieIdaPrzezDowiazania_data()
    {
        QTest::addColumn<int>("zapis");
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("cel");
        const QString ini = QFileInfo(PlikUstawien()).fileName();
        for (const QString &cel : {QStringLiteral("plik"), QStringLiteral("katalog")}) {
            QTest::addRow("Konta.kes do: %s", qPrintable(cel)) << int(zKonta) << "Konta.kes" << cel;
            QTest::addRow("KontaSts.kes do: %s", qPrintable(cel)) << int(zStan) << "KontaSts.kes" << cel;
            QTest::addRow("ustawienia do: %s", qPrintable(cel)) << int(zUstawienia) << ini << cel;
            QTest::addRow("billing do: %s", qPrintable(cel)) << int(zBilling) << "Billingi/A.txt" << cel;
        }
        QTest::newRow("katalog billingów do katalogu") << int(zBilling) << "Billingi" << "katalog";
    }
    void zapisyNieIdaPrzezDowiazania()
    {
        QFETCH(int, zapis);
        QFETCH(QString, plik);
        QFETCH(QString, cel);
        TKatalogTestu k;
        QTemporaryDir obcy;
        QVERIFY(QDir(obcy.path()).mkdir("katalog"));
        {
            QFile f(obcy.filePath("plik"));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("cudzy") == 5);
        }
        QVERIFY(QDir().mkpath(k.Sciezka("Billingi")));
        if (plik == "Billingi")
            QVERIFY(QDir(k.Sciezka(".")).rmdir("Billingi"));
        QVERIFY(QFile::link(obcy.filePath(cel), k.Sciezka(plik)));

        Zapisz(TZapis(zapis));
        QVERIFY(!QFileInfo(k.Sciezka(plik)).isSymLink());
        QVERIFY(plik == "Billingi" ? QFileInfo(k.Sciezka("Billingi/A.txt")).isFile() : QFileInfo(k.Sciezka(plik)).isFile());
        QFile f(obcy.filePath("plik"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("cudzy"));
        QVERIFY(QDir(obcy.filePath("katalog")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        QCOMPARE(QDir(obcy.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"katalog", "plik"}));
    }
};

QTEST_GUILESS_MAIN(TestDaneKont)
#include "tst_danekont.moc"
