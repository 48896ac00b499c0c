/*
 * Checks the text export of one account's reading: the file name made from the account, the bytes
 * written, and the cases where nothing is written or an error is raised. Most tests fill a
 * TDaneKont with one account and one status record, call ZapiszBilling with an index and read the
 * result back from a temporary directory. That directory has to exist before the export runs, so
 * it is created first.
 */
#include "support/Katalog.h"

#include "model/Billing.h"
#include "model/DaneKont.h"
#include "model/ini/Blad.h"
#include "model/ini/Cp1250.h"

#include <QDir>

class TestBilling : public QObject {
    Q_OBJECT

    static void Wypelnij(TDaneKont &d, const QString &nazwa)
    {
        d.Konf().ZapisujLogPoCzyt = true;
        // The login and password go in encoded, yet the file name made for a nameless account
        // shows the login as plain "jan".
        d.UstawKonta({TKonto{nazwa, KodujTekst("jan"), KodujTekst("x"), "voip.pl", true}});
        TKontoSts s;
        s.InfoLinie = QStringList{"Stan konta: € 1,00", "Zażółć"};
        s.DaneLinie = QStringList{"a", "b"};
        d.UstawStatusy({s});
    }

private Q_SLOTS:
    void poprawNazwePliku_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("zamiennik");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("przykład") << "Konto: dom/praca"
                                  << "_"
                                  << "Konto_ dom_praca";
        // Each forbidden character is replaced on its own, so nine in a row give nine underscores,
        // not one.
        QTest::newRow("wszystkie dziewięć") << "a\"*/:<>?\\|b"
                                            << "_"
                                            << "a_________b";
        QTest::newRow("reszta zostaje") << "Łódź (dom) .-+"
                                        << "_"
                                        << "Łódź (dom) .-+";
        QTest::newRow("sterujące zostają") << QString("a\tb") << "_" << QString("a\tb");
        QTest::newRow("dłuższy zamiennik") << "a/b"
                                           << "--"
                                           << "a--b";
    }
    void poprawNazwePliku()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, zamiennik);
        QFETCH(QString, wynik);
        QCOMPARE(PoprawNazwePliku(tekst, zamiennik), wynik);
    }

    void trescPliku()
    {
        TKatalogTestu kat;
        TDaneKont d;
        Wypelnij(d, "Konto: dom/praca");
        d.ZapiszBilling(0);
        // Info lines, a blank line, data lines, a blank line, each ended by CR LF and the whole in
        // code page 1250.
        QCOMPARE(kat.Czytaj("Billingi/Konto_ dom_praca.txt"),
                 KodujCp1250("Stan konta: € 1,00\r\nZażółć\r\n\r\na\r\nb\r\n\r\n"));
        // "Stan konta: " takes positions 0 to 11, so the euro sign is byte 12, a single 0x80.
        QCOMPARE(kat.Czytaj("Billingi/Konto_ dom_praca.txt").at(12), char(0x80));
    }

    void pustaListaRozmowIBrakList()
    {
        TKatalogTestu kat;
        TDaneKont d;
        Wypelnij(d, "");
        // A list that is set but empty still gets its closing blank line, hence the two blank
        // lines in a row at the end. With no name, the file is called after the service and the
        // login.
        d.Sts(0).DaneLinie = QStringList{};
        d.ZapiszBilling(0);
        QCOMPARE(kat.Czytaj("Billingi/voip.pl (jan).txt"), KodujCp1250("Stan konta: € 1,00\r\nZażółć\r\n\r\n\r\n"));
        // Once both lists are unset, no text of the export before may remain.
        d.Sts(0).InfoLinie.reset();
        d.Sts(0).DaneLinie.reset();
        d.ZapiszBilling(0);
        QCOMPARE(kat.Czytaj("Billingi/voip.pl (jan).txt"), QByteArray());
    }

    void kazdyOdczytZastepujePlik()
    {
        TKatalogTestu kat;
        TDaneKont d;
        Wypelnij(d, "A");
        d.ZapiszBilling(0);
        const QString plik = kat.Sciezka("Billingi/A.txt");
        // The read-only file stands in the way of a writer that opens it in place; the new text
        // has to arrive by replacing the file.
        QFile::setPermissions(plik, QFileDevice::ReadOwner);
        d.Sts(0).DaneLinie = QStringList{"c"};
        d.ZapiszBilling(0);
        QCOMPARE(kat.Czytaj("Billingi/A.txt"), KodujCp1250("Stan konta: € 1,00\r\nZażółć\r\n\r\nc\r\n\r\n"));
    }

    void nicSieNieDzieje_data()
    {
        QTest::addColumn<bool>("wlaczone");
        QTest::addColumn<int>("indeks");
        QTest::newRow("wyłączone") << false << 0;
        QTest::newRow("indeks ujemny") << true << -1;
        QTest::newRow("indeks za listą") << true << 1;
    }
    void nicSieNieDzieje()
    {
        QFETCH(bool, wlaczone);
        QFETCH(int, indeks);
        TKatalogTestu kat;
        TDaneKont d;
        Wypelnij(d, "A");
        d.Konf().ZapisujLogPoCzyt = wlaczone;
        d.ZapiszBilling(indeks);
        // Not even the directory is made, so the setting and the index have to be checked before
        // any path is created.
        QVERIFY(!QDir(kat.Sciezka("Billingi")).exists());
    }

    void nieudanyZapisZglaszaBlad()
    {
        TKatalogTestu kat;
        // A plain file under the directory's name makes creating the directory fail, whatever the
        // user's rights.
        kat.Zapisz("Billingi", "to jest plik, nie katalog");
        TDaneKont d;
        Wypelnij(d, "A");
        try {
            d.ZapiszBilling(0);
            QFAIL("the export must fail when its directory cannot be made");
        } catch (const EBlad &e) {
            QVERIFY2(e.Tekst().contains("A.txt"), qPrintable(e.Tekst()));
        }
    }
};

QTEST_GUILESS_MAIN(TestBilling)
#include "tst_billing.moc"
