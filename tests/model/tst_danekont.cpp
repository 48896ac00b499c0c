/*
 * Checks how TDaneKont keeps the account list and the status records together, and when and how
 * each file reaches the disk. Records belong to accounts by position, so the first tests change
 * the lists and look at what stays, is cleared or is added. The next ones follow the changed flag
 * through reading, a cycle's end and the close, which decides whether the status file is written.
 * The last two run every writer in turn to check file permissions and links in the data directory.
 */
#include "support/Katalog.h"

#include "model/DaneKont.h"
#include "model/Komunikat.h"
#include "model/KonfIni.h"
#include "model/StanKontPlik.h"
#include "model/ini/Blad.h"
#include "model/ini/Ini.h"
#include "model/ini/Pliki.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// Returns the permission bits without the file type, or -1 when the file cannot be examined, so a
// missing file fails a comparison with any mode.
int Prawa(const QString &nazwa)
{
    struct stat st {};
    return ::stat(QFile::encodeName(nazwa).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Every file the close and a reading write, each through its own writer.
enum TZapis { zKonta, zStan, zUstawienia, zBilling };

// Performs one kind of save on a fresh TDaneKont holding one account and one status with a line,
// so each writer has something to put in its file. The export setting is switched on because
// ZapiszBilling writes nothing without it. All paths come from the environment, so the caller must
// have a TKatalogTestu alive.
void Zapisz(TZapis zapis)
{
    TDaneKont d;
    d.Konf().ZapisujLogPoCzyt = true;
    d.UstawKonta({TKonto{"A", "", "", "x.pl", true}});
    TKontoSts s;
    s.InfoLinie = QStringList{"i"};
    d.UstawStatusy({s});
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
        ZapiszUstawienia(ini, d.Konf(), d.LastCzyt());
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
        // Fills the counters and both line lists, so a kept record differs from an empty TKontoSts
        // and a test can tell kept from cleared. The amount tells the records apart.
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
        QSignalSpy odswiezenia(&d, &TDaneKont::ListaZmieniona);
        // The order of the names has no effect on the records: the first record stays first,
        // whichever account now stands there.
        d.UstawKonta({Konto("b", false), Konto("a", false)}); // swapped in the editor
        d.UstawStatusy({Odczytany(1), Odczytany(2)});
        d.DopasujStatusy(false);
        QCOMPARE(d.Sts(0).ileKasyLeft, 1);
        QCOMPARE(d.Sts(1).ileKasyLeft, 2);
        QVERIFY(d.Sts(0).InfoLinie.has_value());
        // The three calls above give one signal between them, and the two UstawKonta calls below
        // add none, as the count at the end shows.
        QCOMPARE(odswiezenia.count(), 1);

        // A new list sizes the records itself, before the window repaints anything.
        d.UstawKonta(d.Konta() + TKonta{Konto("c", true)});
        QCOMPARE(d.KontaSts().size(), 3);
        QCOMPARE(d.Sts(1), Odczytany(2));
        QCOMPARE(d.Sts(2), TKontoSts{});

        // A shorter list cuts the records to its own length and keeps those at the front.
        d.UstawKonta({Konto("b", false)});
        QCOMPARE(d.KontaSts().size(), 1);
        QCOMPARE(d.Sts(0), Odczytany(1));
        QCOMPARE(odswiezenia.count(), 1);
    }

    // KontaSts.kes may hold fewer records than there are accounts, or more.
    void rekordyZPliku()
    {
        TKatalogTestu k;
        TBrakKomunikatu cisza;
        TDaneKont d;
        d.UstawStatusy({Odczytany(1)});
        d.ZapiszStanKont(cisza);
        d.UstawKonta({Konto("a", true), Konto("b", false), Konto("c", false)});
        d.WczytajStanKont(cisza);
        // UstawKonta had made three records; the read puts the file's single one in their place
        // and does not pad the list. That leaves fewer records than accounts until
        // UzupelnijStatusy is called.
        QCOMPARE(d.KontaSts().size(), 1);
        QVERIFY(!d.StanZmieniony());
        QCOMPARE(d.Para(0).Sts.ileKasyLeft, 1);
        // Para hands out the account itself, not a copy, and pairs it with an empty status when
        // the list has no record at that position.
        QCOMPARE(&d.Para(2).Konto, &d.Konto(2));
        QCOMPARE(d.Para(2).Sts, TKontoSts{});

        d.UzupelnijStatusy();
        QCOMPARE(d.KontaSts().size(), 3);
        QCOMPARE(d.Sts(0).ileKasyLeft, 1);
        QCOMPARE(d.Sts(2), TKontoSts{});
        // Padding counts as a change, so the close will write the longer list, although the read
        // before it had left the flag clear.
        QVERIFY(d.StanZmieniony());

        // Those past the accounts stay, to go back into the file as they came.
        d.UstawStatusy({Odczytany(1), Odczytany(2), Odczytany(3), Odczytany(4)});
        d.UzupelnijStatusy();
        QCOMPARE(d.KontaSts().size(), 4);
    }

    void resetTylkoWybranych()
    {
        TDaneKont d;
        d.UstawKonta({Konto("a", true), Konto("b", false)});
        d.UstawStatusy({Odczytany(1), Odczytany(2)});
        // With true, the records of selected accounts are emptied and the others stay as they are.
        d.DopasujStatusy(true);
        QCOMPARE(d.Sts(0), TKontoSts{});
        QCOMPARE(d.Sts(1), Odczytany(2));

        // The same call with nothing selected leaves the record alone, so the selection is looked
        // up at the time of the call.
        d.Konto(0).Wybrane = false;
        d.Sts(0) = Odczytany(3);
        d.DopasujStatusy(true);
        QCOMPARE(d.Sts(0), Odczytany(3));
    }

    void zwolnienieLinii()
    {
        TDaneKont d;
        d.UstawKonta({Konto("a", true), Konto("b", false)});
        d.UstawStatusy({Odczytany(1), Odczytany(2), Odczytany(3)});
        d.ZwolnijLinieWybranych();
        // Only the text lines are dropped; the amount read stays. The third record has no account
        // and so cannot be selected, which is why its lines remain until ZwolnijLinie names it.
        QVERIFY(!d.Sts(0).InfoLinie && !d.Sts(0).DaneLinie);
        QCOMPARE(d.Sts(0).ileKasyLeft, 1);
        QVERIFY(d.Sts(1).InfoLinie && d.Sts(2).InfoLinie);
        d.ZwolnijLinie(2);
        QVERIFY(!d.Sts(2).InfoLinie);
        // Indexes outside the three records, on either side, are ignored without an error.
        d.ZwolnijLinie(3);
        d.ZwolnijLinie(-1);
        d.WyczyscSts(7);
        d.WyczyscSts(1);
        QCOMPARE(d.Sts(1), TKontoSts{});
    }

    // The close writes the status file only when the records changed since it was read
    // or written; the bytes on disk tell whether it wrote.
    void zapisZmian_data()
    {
        // The number picks a case of the switch in zapisZmian; 0 matches none, so that row changes
        // nothing.
        QTest::addColumn<int>("zmiana");
        QTest::addColumn<bool>("zapisuje");
        QTest::newRow("nothing") << 0 << false;
        QTest::newRow("a record cleared") << 1 << true;
        QTest::newRow("an account added") << 2 << true;
        QTest::newRow("changed by hand") << 3 << true;
        QTest::newRow("written, then nothing") << 4 << false;
    }
    void zapisZmian()
    {
        QFETCH(int, zmiana);
        QFETCH(bool, zapisuje);
        TKatalogTestu k;
        TBrakKomunikatu cisza;
        TDaneKont d;
        d.UstawKonta({Konto("A", true), Konto("B", true)});
        d.UstawStatusy({Odczytany(10), Odczytany(20)});
        d.ZapiszStanKont(cisza);
        // The bytes as first saved, to show later that a close that writes stores the changed
        // state and not the old one.
        const QByteArray zapisany = k.Czytaj("KontaSts.kes");
        d.WczytajStanKont(cisza);
        QVERIFY(!d.StanZmieniony());
        switch (zmiana) {
        case 1:
            d.WyczyscSts(1);
            break;
        case 2:
            d.UstawKonta(d.Konta() + TKonta{Konto("C", true)});
            break;
        case 3:
            // A field set straight through the reference is followed by ZmienionoStan, which marks
            // the records as changed.
            d.Sts(0).ileKasyLeft = 5;
            d.ZmienionoStan();
            break;
        case 4:
            d.WyczyscSts(1);
            d.ZapiszStanKont(cisza);
            break;
        }
        // The marker goes in after any save made by the cases above, so text still standing at the
        // end means that the close did not write. In case 4 the earlier save had already cleared
        // the flag.
        k.Zapisz("KontaSts.kes", "stoi");
        d.ZapiszZmianyStanu(cisza);
        const QByteArray poZamknieciu = k.Czytaj("KontaSts.kes");
        QCOMPARE(poZamknieciu != "stoi", zapisuje);
        if (zapisuje)
            QVERIFY(poZamknieciu != zapisany);
        // Holds in all rows: either the close wrote and cleared the flag, or it was clear before.
        QVERIFY(!d.StanZmieniony());
    }

    // A file that could not be read whole, or none at all, is written at the close.
    void zapisPoNieudanymOdczycie_data()
    {
        QTest::addColumn<QByteArray>("plik");
        QTest::newRow("broken") << QByteArray("<KontaSts><KontoSts_0>");
        QTest::newRow("none") << QByteArray();
    }
    void zapisPoNieudanymOdczycie()
    {
        QFETCH(QByteArray, plik);
        TKatalogTestu k;
        // Empty data stands for no file at all, not for a file of zero length.
        if (!plik.isEmpty())
            k.Zapisz("KontaSts.kes", plik);
        TBrakKomunikatu cisza;
        TDaneKont d;
        try {
            // Whether the read throws is not the point here; what matters is the flag it leaves
            // behind.
            d.WczytajStanKont(cisza);
        } catch (const std::exception &) {
        }
        QVERIFY(d.StanZmieniony());
        d.ZapiszZmianyStanu(cisza);
        QVERIFY(QFileInfo(k.Sciezka("KontaSts.kes")).isFile());
        QVERIFY(k.Czytaj("KontaSts.kes") != plik);
        QVERIFY(!d.StanZmieniony());
    }

    // A record that cannot be read leaves it and the ones after it empty: the close writes
    // the file as those records now stand, none of them copied from an earlier write.
    void zapisPoCzesciowymOdczycie()
    {
        TKatalogTestu k;
        TBrakKomunikatu cisza;
        TDaneKont d;
        TKontaSts sts;
        for (int i = 0; i < 50; ++i) {
            TKontoSts s = Odczytany(i);
            // Each record gets its own call data, so a record written in the wrong place would
            // change the bytes.
            s.Pol = {TPolaczenie{45000.5 + i, QStringLiteral("+48%1").arg(i), i, 1}};
            sts << s;
        }
        d.UstawStatusy(sts);
        d.ZapiszStanKont(cisza);
        const TKontaSts zapisane = d.KontaSts();
        QByteArray plik = k.Czytaj("KontaSts.kes");
        const QByteArray rekord = "<KontoSts_40>\r\n    <DataOdczytu>0</DataOdczytu>\r\n    <CzytSts>2</CzytSts>";
        // Makes sure that the text to damage is there; otherwise replace would change nothing and
        // the read would succeed.
        QVERIFY(plik.contains(rekord));
        k.Zapisz("KontaSts.kes",
                 plik.replace(rekord, "<KontoSts_40>\r\n    <DataOdczytu>0</DataOdczytu>\r\n    <CzytSts>x</CzytSts>"));

        QVERIFY_THROWS_EXCEPTION(EBlad, d.WczytajStanKont(cisza));
        // The list keeps its full length after the error: records 0 to 39 as read, 40 to 49 empty.
        QCOMPARE(d.KontaSts().size(), 50);
        d.ZapiszZmianyStanu(cisza);

        TKontaSts oczekiwane = zapisane.first(40);
        oczekiwane.resize(50);
        for (TKontoSts &s : oczekiwane) {
            // The text lines do not come back from the file, so the expected records must have
            // none either.
            s.InfoLinie.reset();
            s.DaneLinie.reset();
        }
        // Compared with the bytes built from the expected list alone, so any piece left from the
        // first save, such as the old record 45, would show.
        QCOMPARE(k.Czytaj("KontaSts.kes"), StanDoBajtow(oczekiwane, cisza));
        d.WczytajStanKont(cisza);
        QCOMPARE(d.KontaSts(), oczekiwane);
    }

    // With the setting off the close still removes the file, changed or not.
    void zapisZmianBezPamietania()
    {
        TKatalogTestu k;
        TBrakKomunikatu cisza;
        TDaneKont d;
        d.UstawStatusy({Odczytany(10)});
        // This save leaves nothing changed, so the removal below cannot depend on the flag.
        d.ZapiszStanKont(cisza);
        d.Konf().ZapisujStanKont = false;
        d.ZapiszZmianyStanu(cisza);
        QVERIFY(!QFile::exists(k.Sciezka("KontaSts.kes")));
    }

    // A cycle's end writes the changed records and the cycle's time, and only that key
    // of the settings file; one failed write does not keep the other from being done.
    void zapisPoCyklu_data()
    {
        QTest::addColumn<bool>("pamietaj");
        QTest::addColumn<bool>("przeszkoda"); // a directory where the status file belongs
        QTest::newRow("kept") << true << false;
        QTest::newRow("not kept") << false << false;
        QTest::newRow("status file cannot be written") << true << true;
    }
    void zapisPoCyklu()
    {
        QFETCH(bool, pamietaj);
        QFETCH(bool, przeszkoda);
        TKatalogTestu k;
        const QString ini = QFileInfo(PlikUstawien()).fileName();
        // The comment and the extra key are there to show that writing the time leaves the rest of
        // the file in place.
        k.Zapisz(ini, "; moje\r\n[Dane]\r\nFLastCzyt=\r\nInne=1\r\n[Konf]\r\nZapisujStanKont=1\r\n");
        if (przeszkoda)
            QVERIFY(QDir().mkdir(k.Sciezka("KontaSts.kes")));
        else
            k.Zapisz("KontaSts.kes", "stoi");
        TDaneKont d;
        d.Konf().ZapisujStanKont = pamietaj;
        d.UstawStatusy({Odczytany(10)});
        d.UstawLastCzyt(ZbudujDataCzas(2026, 3, 5, 12));
        // The error is caught and kept rather than ending the test, because the time must have
        // been saved in spite of it.
        QString blad;
        try {
            d.ZapiszPoCyklu();
        } catch (const EBlad &e) {
            blad = e.Tekst();
        }

        QCOMPARE(blad.contains(k.Sciezka("KontaSts.kes")), przeszkoda);
        // The flag stays set when the records were not to be kept, and also when their write
        // failed; only a successful write clears it.
        QCOMPARE(d.StanZmieniony(), !pamietaj || przeszkoda);
        const TIniPlik ustawienia(k.Sciezka(ini));
        TKonf konf;
        TDateTime lastCzyt = 0;
        CzytajUstawienia(ustawienia, konf, lastCzyt);
        QCOMPARE(lastCzyt, d.LastCzyt());
        QCOMPARE(ustawienia.CzytajInt("Dane", "Inne", 0), 1);
        QVERIFY(k.Czytaj(ini).startsWith("; moje\r\n"));
        if (!pamietaj) {
            // The cycle's end leaves an existing status file alone when the setting is off;
            // removing it is left to the close.
            QCOMPARE(k.Czytaj("KontaSts.kes"), QByteArray("stoi"));
        } else if (!przeszkoda) {
            TBrakKomunikatu cisza;
            TDaneKont zapisane;
            zapisane.WczytajStanKont(cisza);
            QCOMPARE(zapisane.KontaSts().value(0).ileKasyLeft, 10);
        } else {
            // The close tries again once the way is free.
            QVERIFY(QDir().rmdir(k.Sciezka("KontaSts.kes")));
            TBrakKomunikatu cisza;
            d.ZapiszZmianyStanu(cisza);
            QVERIFY(QFileInfo(k.Sciezka("KontaSts.kes")).isFile());
        }
    }

    void plikiPrywatnePrzyLuznejMasce()
    {
        TKatalogTestu k;
        // With no mask, ordinary file creation would leave the files open to other users, so the
        // private modes have to come from the writers themselves.
        const mode_t stara = ::umask(0);
        for (TZapis z : {zKonta, zStan, zUstawienia, zBilling})
            Zapisz(z);
        ::umask(stara);
        // The old mask is back before the checks, since a failed check returns at once and would
        // leave the whole process without a mask.
        const QString ini = QFileInfo(PlikUstawien()).fileName();
        for (const QString &plik :
             {QStringLiteral("Konta.kes"), QStringLiteral("KontaSts.kes"), ini, QStringLiteral("Billingi/A.txt")})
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
        // These are the names of the two entries zapisyNieIdaPrzezDowiazania makes in the foreign
        // directory, used as link targets.
        for (const QString &cel : {QStringLiteral("plik"), QStringLiteral("katalog")}) {
            QTest::addRow("Konta.kes do: %s", qPrintable(cel)) << int(zKonta) << "Konta.kes" << cel;
            QTest::addRow("KontaSts.kes do: %s", qPrintable(cel)) << int(zStan) << "KontaSts.kes" << cel;
            QTest::addRow("ustawienia do: %s", qPrintable(cel)) << int(zUstawienia) << ini << cel;
            QTest::addRow("billing do: %s", qPrintable(cel)) << int(zBilling) << "Billingi/A.txt" << cel;
        }
        // Here the export directory itself is the link, so the export has to put a real directory
        // in its place before it writes the account's file.
        QTest::newRow("katalog billingów do katalogu") << int(zBilling) << "Billingi"
                                                       << "katalog";
    }
    void zapisyNieIdaPrzezDowiazania()
    {
        QFETCH(int, zapis);
        QFETCH(QString, plik);
        QFETCH(QString, cel);
        TKatalogTestu k;
        // Stands for a place outside the program's directory; nothing in it may change.
        QTemporaryDir obcy;
        QVERIFY(QDir(obcy.path()).mkdir("katalog"));
        {
            QFile f(obcy.filePath("plik"));
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("cudzy") == 5);
        }
        // The directory must exist to hold a link named A.txt; when the link is to be the
        // directory itself, it has to go again to free the name.
        QVERIFY(QDir().mkpath(k.Sciezka("Billingi")));
        if (plik == "Billingi")
            QVERIFY(QDir(k.Sciezka(".")).rmdir("Billingi"));
        QVERIFY(QFile::link(obcy.filePath(cel), k.Sciezka(plik)));

        Zapisz(TZapis(zapis));
        QVERIFY(!QFileInfo(k.Sciezka(plik)).isSymLink());
        // The check looks at the export inside for the directory case, because the path itself is
        // then a directory and not a file.
        QVERIFY(plik == "Billingi" ? QFileInfo(k.Sciezka("Billingi/A.txt")).isFile()
                                   : QFileInfo(k.Sciezka(plik)).isFile());
        QFile f(obcy.filePath("plik"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("cudzy"));
        QVERIFY(QDir(obcy.filePath("katalog")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        // No new entry beside the two, hidden ones included, so a temporary file left next to the
        // link's target would be noticed too.
        QCOMPARE(QDir(obcy.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 (QStringList{"katalog", "plik"}));
    }
};

QTEST_GUILESS_MAIN(TestDaneKont)
#include "tst_danekont.moc"
