/*
 * Checks how account records travel between memory and the status file KontaSts.kes: the exact
 * bytes StanDoBajtow makes, and what TDaneKont leaves on disk, in memory and on the message window
 * when it saves and loads. The tests that touch the disk create a TKatalogTestu before the
 * TDaneKont, put a file in it or let the save make one, then compare records, files and message
 * counts. Decimal separators follow the default QLocale, which the tests share as global state, so
 * it is set before a write or a read and put back after each test.
 */
#include "support/Katalog.h"

#include "model/DaneKont.h"
#include "model/Komunikat.h"
#include "model/StanKontPlik.h"
#include "model/ini/Blad.h"

#include <QFileInfo>

// Records what the status file's loader and writer tell the user.
class TZapisKomunikatow final : public IKomunikat {
public:
    // Compared as a whole list, so an extra, missing or reordered message fails a test.
    QStringList pokazane;
    int odmalowania = 0;
    int ukrycia = 0;
    void Pokaz(const QString &tekst) override { pokazane << tekst; }
    void Odmaluj() override { ++odmalowania; }
    void Ukryj() override { ++ukrycia; }
};

class TestStanKont : public QObject {
    Q_OBJECT

    static TKontoSts Rekord()
    {
        // The reference record. Its fractions, .5 and .25, are exact in binary, so the dates print
        // briefly and compare equal after a round trip.
        TKontoSts s;
        s.DataOdczytu = 45356.5;
        s.CzytSts = csBlad;
        // Holds the characters XML must escape and Polish letters that take two bytes each in
        // UTF-8.
        s.BladTxt = "Błąd <połączenia> & co";
        s.ileSecLeft = 17880;
        s.ileKasyLeft = -125;
        s.ileDaysLeft = 87;
        // The second call has a whole date, which prints as 45300 under either locale, and an
        // empty number, which must still give an element.
        s.Pol = {TPolaczenie{45355.25, "+48221234567", 125, 0}, TPolaczenie{45300, "", 61, 29}};
        return s;
    }

private Q_SLOTS:
    // Qt Test runs this after each data row too, also after a failed one, so a locale set by one
    // row can't reach the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void ukladPliku_data()
    {
        QTest::addColumn<QLocale>("lokal");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("dataPol");
        QTest::newRow("polski") << Polski() << QByteArray("45356,5") << QByteArray("45355,25");
        QTest::newRow("angielski") << Angielski() << QByteArray("45356.5") << QByteArray("45355.25");
    }
    void ukladPliku()
    {
        QFETCH(QLocale, lokal);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, dataPol);
        QLocale::setDefault(lokal);
        TKontoSts s = Rekord();
        // These three fields hold values but have no place in the expected bytes, so the
        // comparison also proves that they are not written.
        s.InfoLinie = QStringList{"podsumowanie"};
        s.DaneLinie = QStringList{"linia"};
        s.SekNaDzien[3] = 60;
        TZapisKomunikatow k;
        // Two blanks of indent per level, CRLF line ends, and names numbered from 0. The literals
        // break after \x85 because a following "d" or "c" is a hex digit and would be taken into
        // the escape.
        const QByteArray oczekiwany = "<KontaSts>\r\n"
                                      "  <KontoSts_0>\r\n"
                                      "    <DataOdczytu>"
                                      + data
                                      + "</DataOdczytu>\r\n"
                                        "    <CzytSts>3</CzytSts>\r\n"
                                        "    <BladTxt>B\xc5\x82\xc4\x85"
                                        "d &lt;po\xc5\x82\xc4\x85"
                                        "czenia&gt; &amp; co</BladTxt>\r\n"
                                        "    <ileSecLeft>17880</ileSecLeft>\r\n"
                                        "    <ileKasyLeft>-125</ileKasyLeft>\r\n"
                                        "    <ileDaysLeft>87</ileDaysLeft>\r\n"
                                        "    <Pol>\r\n"
                                        "      <poz_0>\r\n"
                                        "        <Data>"
                                      + dataPol
                                      + "</Data>\r\n"
                                        "        <Numer>+48221234567</Numer>\r\n"
                                        "        <CzasTrw>125</CzasTrw>\r\n"
                                        "        <Koszt>0</Koszt>\r\n"
                                        "      </poz_0>\r\n"
                                        "      <poz_1>\r\n"
                                        "        <Data>45300</Data>\r\n"
                                        "        <Numer></Numer>\r\n"
                                        "        <CzasTrw>61</CzasTrw>\r\n"
                                        "        <Koszt>29</Koszt>\r\n"
                                        "      </poz_1>\r\n"
                                        "    </Pol>\r\n"
                                        "  </KontoSts_0>\r\n"
                                        "  <KontoSts_1>\r\n"
                                        "    <DataOdczytu>0</DataOdczytu>\r\n"
                                        "    <CzytSts>0</CzytSts>\r\n"
                                        "    <BladTxt></BladTxt>\r\n"
                                        "    <ileSecLeft>0</ileSecLeft>\r\n"
                                        "    <ileKasyLeft>0</ileKasyLeft>\r\n"
                                        "    <ileDaysLeft>0</ileDaysLeft>\r\n"
                                        "    <Pol></Pol>\r\n"
                                        "  </KontoSts_1>\r\n"
                                        "</KontaSts>\r\n";
        // The default record shows that zeros, empty texts and an empty call list are written as
        // elements and not left out.
        QCOMPARE(StanDoBajtow({s, TKontoSts{}}, k), oczekiwany);
        // Two records were written, hence two repaints.
        QCOMPARE(k.odmalowania, 2);
    }

    // What is read and written again is the same file, in either locale, and a file
    // written under one locale reads under the other.
    void zapisIOdczyt_data()
    {
        QTest::addColumn<QLocale>("zapis");
        QTest::addColumn<QLocale>("odczyt");
        QTest::newRow("pl-pl") << Polski() << Polski();
        QTest::newRow("en-en") << Angielski() << Angielski();
        // The mixed rows cover a file saved with "45356,5" and loaded where the separator is a
        // dot, and the reverse.
        QTest::newRow("pl-en") << Polski() << Angielski();
        QTest::newRow("en-pl") << Angielski() << Polski();
    }
    void zapisIOdczyt()
    {
        QFETCH(QLocale, zapis);
        QFETCH(QLocale, odczyt);
        TKatalogTestu kat;
        QLocale::setDefault(zapis);
        TDaneKont d;
        TKontoSts czytany = Rekord();
        czytany.CzytSts = csOdczytano;
        // An XML reader turns a raw CRLF or CR into LF, so this text comes back equal only if the
        // writer stores its CRs in a form that survives.
        czytany.BladTxt = "wiersz\r\ndrugi\rtrzeci\n";
        d.UstawStatusy({Rekord(), TKontoSts{}, czytany});
        // Set on the stored record only. The expected records further down are built without it,
        // and the file is searched for this text.
        d.Sts(0).InfoLinie = QStringList{"nie do pliku"};
        d.Sts(0).SekNaDzien.fill(7);
        TZapisKomunikatow k;
        d.ZapiszStanKont(k);
        QCOMPARE(k.pokazane, QStringList{"Zapisuje dane..."});
        QCOMPARE(k.ukrycia, 1);
        QVERIFY(!kat.Czytaj("KontaSts.kes").contains("nie do pliku"));

        // The switch comes after the save and before the second object loads, so the file meets a
        // locale that may differ from the one it was written in.
        QLocale::setDefault(odczyt);
        TDaneKont e;
        TZapisKomunikatow k2;
        e.WczytajStanKont(k2);
        QCOMPARE(k2.pokazane, QStringList{"Czytam dane..."});
        // Three records are loaded, hence three repaints.
        QCOMPARE(k2.odmalowania, 3);
        QCOMPARE(k2.ukrycia, 1);
        TKontaSts oczekiwane = {Rekord(), TKontoSts{}, czytany};
        QCOMPARE(e.KontaSts(), oczekiwane);

        // Bytes can match only under one locale: a file written with "45356,5" and saved again in
        // English would hold "45356.5".
        if (zapis == odczyt) {
            const QByteArray pierwszy = kat.Czytaj("KontaSts.kes");
            e.ZapiszStanKont(k2);
            QCOMPARE(kat.Czytaj("KontaSts.kes"), pierwszy);
        }
    }

    // Records and calls are found by position, so the root X and the names a, b, c, p and q do as
    // well as the usual ones.
    void regulyOdczytu()
    {
        TKatalogTestu kat;
        const QString dlugi(300, QChar(u'7'));
        // Each record tries one rule: status 1, a call list of blanks alone, a status and a number
        // beyond their limits, and an empty element.
        kat.Zapisz("KontaSts.kes", ("<X>"
                                    "<KontoSts_0><CzytSts>1</CzytSts><BladTxt>był w trakcie</BladTxt></KontoSts_0>"
                                    "<a><CzytSts>2</CzytSts><ileKasyLeft>5</ileKasyLeft><Pol>\n  </Pol></a>"
                                    "<b><CzytSts>259</CzytSts><BladTxt>zły</BladTxt>"
                                    "<Pol><p><Numer>"
                                    + dlugi
                                    + "</Numer></p><q><CzasTrw>9</CzasTrw></q></Pol></b>"
                                      "<c/>"
                                      "</X>")
                                       .toUtf8());
        TDaneKont d;
        TBrakKomunikatu k;
        // The number cut short and the code beyond 8 bits change the file: it is kept aside.
        QVERIFY_THROWS_EXCEPTION(EBlad, d.WczytajStanKont(k));
        QVERIFY(QFileInfo::exists(kat.Sciezka("KontaSts.kes.bak")));
        // The fault is thrown after loading, so all four records are in place in spite of it.
        QCOMPARE(d.KontaSts().size(), 4);
        // A stored status of 1 is not kept: it loads as not read, while the text beside it stays.
        QCOMPARE(d.Sts(0).CzytSts, csNieCzytano);
        QCOMPARE(d.Sts(0).BladTxt, QString("był w trakcie"));
        QCOMPARE(d.Sts(1).CzytSts, csOdczytano);
        QCOMPARE(d.Sts(1).ileKasyLeft, 5);
        QVERIFY(d.Sts(1).Pol.isEmpty());
        // Only the low 8 bits of the code remain: 259 - 256 = 3, which is csBlad.
        QCOMPARE(d.Sts(2).CzytSts, csBlad);
        QCOMPARE(d.Sts(2).Pol.size(), 2);
        // Of the 300 digits the first 255 are kept.
        QCOMPARE(d.Sts(2).Pol[0].Numer, dlugi.left(255));
        // Elements missing from a call leave their fields at zero or empty.
        QCOMPARE(d.Sts(2).Pol[1], (TPolaczenie{0, "", 9, 0}));
        QCOMPARE(d.Sts(3), TKontoSts{});
    }

    // Each row is placed in a record that already has a status and a BladTxt; the flag tells
    // whether loading must report a loss.
    void stratyZachowujaKopie_data()
    {
        QTest::addColumn<QByteArray>("wRekordzie");
        QTest::addColumn<bool>("strata");
        QTest::newRow("komentarz") << QByteArray("<!-- x -->") << true;
        QTest::newRow("nieznany element") << QByteArray("<Uwagi>u</Uwagi>") << true;
        // The record already holds a BladTxt of "a", so this one is a duplicate that can't be
        // kept.
        QTest::newRow("drugi BladTxt") << QByteArray("<BladTxt>b</BladTxt>") << true;
        QTest::newRow("element w połączeniu")
            << QByteArray("<Pol><poz_0><Numer>1</Numer><Opis>o</Opis></poz_0></Pol>") << true;
        QTest::newRow("atrybut listy połączeń") << QByteArray("<Pol n=\"1\"/>") << true;
        QTest::newRow("tekst w liście połączeń") << QByteArray("<Pol>x<poz_0/></Pol>") << true;
        QTest::newRow("numer dłuższy niż 255")
            << "<Pol><poz_0><Numer>" + QByteArray(256, '7') + "</Numer></poz_0></Pol>" << true;
        // The byte C3 opens a two-byte sequence, but "<" follows it.
        QTest::newRow("bajty spoza UTF-8") << QByteArray("<BladTxt>\xc3</BladTxt>") << true;
        // 255 letters of two bytes each make 510 bytes, so this row shows that the limit counts
        // characters.
        QTest::newRow("numer z 255 znaków")
            << "<Pol>\r\n<poz_0><Numer>" + QString(255, u'ł').toUtf8() + "</Numer></poz_0></Pol>" << false;
        QTest::newRow("odstępy") << QByteArray("\r\n  <Pol>\r\n  </Pol>\r\n") << false;
    }
    void stratyZachowujaKopie()
    {
        QFETCH(QByteArray, wRekordzie);
        QFETCH(bool, strata);
        TKatalogTestu kat;
        const QByteArray plik =
            "<KontaSts><KontoSts_0><CzytSts>2</CzytSts><BladTxt>a</BladTxt>" + wRekordzie + "</KontoSts_0></KontaSts>";
        kat.Zapisz("KontaSts.kes", plik);
        TDaneKont d;
        TZapisKomunikatow k;
        // Both outcomes are checked: a return is right only for a row without loss, a throw only
        // for one with it.
        try {
            d.WczytajStanKont(k);
            QVERIFY2(!strata, "the loss must be reported");
        } catch (const EBlad &e) {
            QVERIFY2(strata, qPrintable(e.Tekst()));
            QVERIFY2(e.Tekst().contains("zachowano jako " + kat.Sciezka("KontaSts.kes.bak")), qPrintable(e.Tekst()));
        }
        // The message must be hidden once whether the load returns or throws.
        QCOMPARE(k.ukrycia, 1);
        QCOMPARE(d.KontaSts().size(), 1);
        QCOMPARE(d.Sts(0).CzytSts, csOdczytano);
        QCOMPARE(QFileInfo::exists(kat.Sciezka("KontaSts.kes.bak")), strata);
        // The copy must hold the original bytes, including those that loading could not represent.
        if (strata)
            QCOMPARE(kat.Czytaj("KontaSts.kes.bak"), plik);
    }

    // The middle record holds 99999999999, above the 32-bit maximum of 2147483647. The record
    // before it keeps its value; it and the one after it stay default.
    void bladWartosci()
    {
        TKatalogTestu kat;
        const QByteArray plik = "<KontaSts><KontoSts_0><ileSecLeft>60</ileSecLeft></KontoSts_0>"
                                "<KontoSts_1><ileSecLeft>99999999999</ileSecLeft></KontoSts_1>"
                                "<KontoSts_2><ileSecLeft>5</ileSecLeft></KontoSts_2></KontaSts>";
        kat.Zapisz("KontaSts.kes", plik);
        TDaneKont d;
        TZapisKomunikatow k;
        try {
            d.WczytajStanKont(k);
            QFAIL("a value beyond 32 bits must not convert");
        } catch (const EBlad &e) {
            QVERIFY2(e.Tekst().contains(kat.Sciezka("KontaSts.kes.bak")), qPrintable(e.Tekst()));
        }
        QCOMPARE(k.ukrycia, 1);
        // The list has its full length even though conversion stopped at the second record.
        QCOMPARE(d.KontaSts().size(), 3);
        QCOMPARE(d.Sts(0).ileSecLeft, 60);
        QCOMPARE(d.Sts(1), TKontoSts{});
        QCOMPARE(d.Sts(2), TKontoSts{});
        QCOMPARE(kat.Czytaj("KontaSts.kes.bak"), plik);
    }

    void wylaczonyZapisUsuwaPlik()
    {
        TKatalogTestu kat;
        // The file must exist first, or the check that it is gone would prove nothing.
        kat.Zapisz("KontaSts.kes", "<KontaSts/>");
        TDaneKont d;
        d.Konf().ZapisujStanKont = false;
        d.UstawStatusy({Rekord()});
        TZapisKomunikatow k;
        d.ZapiszStanKont(k);
        QVERIFY(!QFile::exists(kat.Sciezka("KontaSts.kes")));
        QVERIFY(k.pokazane.isEmpty());
    }

    void brakPlikuBezKomunikatu()
    {
        TKatalogTestu kat;
        TDaneKont d;
        // Starts with a record so that the empty list afterwards shows that loading without a file
        // clears the old statuses.
        d.UstawStatusy({Rekord()});
        TZapisKomunikatow k;
        d.WczytajStanKont(k);
        QVERIFY(d.KontaSts().isEmpty());
        QVERIFY(k.pokazane.isEmpty());
    }

    void nieudanyZapisUkrywaKomunikat()
    {
        // A directory that cannot exist: its parent is a regular file.
        TKatalogTestu kat;
        kat.Zapisz("plik", "x");
        // Set after TKatalogTestu, whose path it needs, and before the TDaneKont that is to save
        // there.
        qputenv("KESTROVA_DIR", kat.Sciezka("plik/katalog").toLocal8Bit());
        TDaneKont d;
        d.UstawStatusy({Rekord()});
        TZapisKomunikatow k;
        QVERIFY_THROWS_EXCEPTION(EBlad, d.ZapiszStanKont(k));
        // The message must not stay on screen when the save throws.
        QCOMPARE(k.ukrycia, 1);
    }
};

// No test needs a window, so a core application is enough. The .moc include is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestStanKont)
#include "tst_stankont.moc"
