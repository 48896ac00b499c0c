// The status file's element-by-element writer and reader against the tree writer and
// reader that the other XML files use: same bytes out, same texts in, same faults.
#include "model/CzytnikXml.h"
#include "model/Komunikat.h"
#include "model/StanKontPlik.h"
#include "model/Xml.h"
#include "model/ini/Blad.h"
#include "model/ini/Liczby.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>

namespace {

// Texts with every character the escapes care about, and some they do not.
QString LosowyTekst(QRandomGenerator &los)
{
    // The emoji takes two UTF-16 units and units are picked one at a time, so a text may hold half
    // of a pair; both writers must then give the same bytes.
    static const QString znaki = QStringLiteral("ab +48&<>\"'\t\r\n;\x01\x1f\x7fąę€\U0001F600]]>");
    QString t;
    // From 0 to 7 units, so empty texts occur too. About one unit in ten is a control character
    // with a code from 0 to 31, which includes the zero character.
    const int n = los.bounded(8);
    for (int i = 0; i < n; ++i)
        t += los.bounded(10) == 0 ? QChar(char16_t(los.bounded(32))) : znaki.at(los.bounded(znaki.size()));
    return t;
}

// Builds the reference bytes with a pugixml tree. Names, their order and the number formats here
// define what StanDoBajtow must match, so a change to the file's layout has to be made in both
// places.
QByteArray ZDrzewa(const TKontaSts &sts)
{
    pugi::xml_document doc;
    pugi::xml_node korzen = doc.append_child("KontaSts");
    for (qsizetype i = 0; i < sts.size(); ++i) {
        const TKontoSts &s = sts[i];
        pugi::xml_node e = DodajElement(korzen, QStringLiteral("KontoSts_%1").arg(i));
        DodajElement(e, "DataOdczytu", TekstReal(s.DataOdczytu));
        DodajElement(e, "CzytSts", QString::number(s.CzytSts));
        DodajElement(e, "BladTxt", s.BladTxt);
        DodajElement(e, "ileSecLeft", QString::number(s.ileSecLeft));
        DodajElement(e, "ileKasyLeft", QString::number(s.ileKasyLeft));
        DodajElement(e, "ileDaysLeft", QString::number(s.ileDaysLeft));
        // Added before the loop and without a condition, so a record with no calls still gets its
        // element.
        pugi::xml_node pol = DodajElement(e, "Pol");
        for (qsizetype j = 0; j < s.Pol.size(); ++j) {
            pugi::xml_node poz = DodajElement(pol, QStringLiteral("poz_%1").arg(j));
            DodajElement(poz, "Data", TekstReal(s.Pol[j].Data));
            DodajElement(poz, "Numer", s.Pol[j].Numer);
            DodajElement(poz, "CzasTrw", QString::number(s.Pol[j].CzasTrw));
            DodajElement(poz, "Koszt", QString::number(s.Pol[j].Koszt));
        }
    }
    return XmlDoBajtow(doc);
}

using TZmiana = std::function<void(TKontaSts &)>;

// What a read gives: the notes or the fault, and the records as they were left.
struct TOdczyt {
    // Empty when nothing was left out, otherwise the note on the first loss, or the fault's text
    // after "EBlad: ". The prefix keeps a fault from comparing equal to a note with the same
    // words.
    QString wynik;
    TKontaSts sts;
};

// The records' bytes as the tags cut them, nothing when the file is not of that form.
std::optional<QVector<QByteArrayView>> Granice(QByteArrayView plik)
{
    // The views point into the caller's bytes, which must outlive the result.
    QVector<QByteArrayView> granice;
    // Pieces may already have been collected when the cut fails; they are dropped, so a caller
    // sees a complete cut or none.
    if (!ElementyKorzenia(plik, [&](QByteArrayView r) { granice.append(r); }))
        return std::nullopt;
    return granice;
}

// Turns a throw into a value, so that two readings can be compared whole, fault and partial
// records together.
TOdczyt Czytaj(const QByteArray &plik)
{
    TBrakKomunikatu k;
    TOdczyt o;
    try {
        // The records are filled through a reference, so whatever the reader left in them before
        // throwing is still there to compare.
        o.wynik = StanZBajtow(plik, "KontaSts.kes", o.sts, k);
    } catch (const EBlad &e) {
        o.wynik = "EBlad: " + e.Tekst();
    }
    return o;
}

} // namespace

// Needed to carry these types through QTest columns and QFETCH. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(TZmiana)
Q_DECLARE_METATYPE(TKontoSts)

class TestStanKontStrumien : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Cleanup runs only after a test, so the first one needs its locale set here.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Random records go through both writers, then the bytes go through both readers.
    void zapisJakDrzewo()
    {
        // A fixed seed repeats the same records in each run, so a failure can be reproduced.
        QRandomGenerator los(13);
        TBrakKomunikatu k;
        // No records at all is a case of its own: only the root is written.
        QCOMPARE(StanDoBajtow({}, k), ZDrzewa({}));
        // Each round has 0 to 3 records with 0 to 2 calls each.
        for (int proba = 0; proba < 200; ++proba) {
            TKontaSts sts(los.bounded(4));
            for (TKontoSts &s : sts) {
                // Eighths are exact in binary: a draw of 12345 gives 1543.125, with no rounding
                // that could blur the comparison of texts.
                s.DataOdczytu = los.bounded(50000) / 8.0;
                s.CzytSts = std::uint8_t(los.bounded(4));
                s.BladTxt = LosowyTekst(los);
                s.ileKasyLeft = los.bounded(-500, 500);
                for (int j = los.bounded(3); j > 0; --j)
                    s.Pol.append({los.bounded(50000) / 4.0, LosowyTekst(los), los.bounded(999), los.bounded(99)});
            }
            const QByteArray drzewo = ZDrzewa(sts);
            QCOMPARE(StanDoBajtow(sts, k), drzewo);

            // What was written reads back as the tree reads it.
            TKontaSts wczytane;
            // Reading is checked against the tree's reading of the same bytes and not against the
            // random records, because XML can't carry every character drawn, the zero character
            // for one.
            StanZBajtow(drzewo, "KontaSts.kes", wczytane, k);
            pugi::xml_document doc;
            XmlZBajtow(doc, drzewo, "KontaSts.kes");
            qsizetype i = 0;
            for (const pugi::xml_node &e : doc.document_element().children()) {
                QCOMPARE(wczytane[i].BladTxt, TekstElementu(e, "BladTxt"));
                qsizetype j = 0;
                for (const pugi::xml_node &poz : e.child("Pol").children())
                    QCOMPARE(wczytane[i].Pol[j++].Numer, TekstElementu(poz, "Numer"));
                ++i;
            }
            // Without this, extra records at the end of the list would go unnoticed.
            QCOMPARE(i, wczytane.size());
        }
    }

    // A write that copies the records unchanged since the last one gives the bytes a write
    // that formats all of them gives, and copies exactly those records.
    void kopiaJakFormatowanie_data()
    {
        QTest::addColumn<TZmiana>("zmiana");
        // How many of the records left after the change may be taken from the remembered bytes; it
        // refers to the list as changed, not to the three records first written.
        QTest::addColumn<int>("skopiowane");
        QTest::newRow("nic") << TZmiana([](TKontaSts &) {}) << 3;
        // Only the changed record is formatted again. The new number holds characters that need
        // escaping, so stale bytes could not pass for it.
        QTest::newRow("numer w miejscu") << TZmiana([](TKontaSts &s) { s[1].Pol[0].Numer = u"+48&<1"_qs; }) << 2;
        QTest::newRow("rozmowa dopisana") << TZmiana([](TKontaSts &s) { s[2].Pol.append({2.5, u"9"_qs, 1, 2}); }) << 2;
        QTest::newRow("rozmowy usunięte") << TZmiana([](TKontaSts &s) { s[0].Pol.clear(); }) << 2;
        QTest::newRow("błąd") << TZmiana([](TKontaSts &s) { s[0].BladTxt = u"zły\nlogin"_qs; }) << 2;
        QTest::newRow("sekundy") << TZmiana([](TKontaSts &s) { s[2].ileSecLeft = 61; }) << 2;
        QTest::newRow("stan") << TZmiana([](TKontaSts &s) { s[1].CzytSts = csBlad; }) << 2;
        // NaN differs from every value, itself included, so this record can never count as
        // unchanged.
        QTest::newRow("data nieokreślona") << TZmiana([](TKontaSts &s) { s[1].DataOdczytu = qQNaN(); }) << 2;
        // Rebuilds the list with its own storage, copying each number's characters. All three
        // records must still be copied, so equality has to go by value and not by shared data.
        QTest::newRow("równa lista, nie wspólna") << TZmiana([](TKontaSts &s) {
            TPolKonta kopia;
            for (const TPolaczenie &p : std::as_const(s[1].Pol))
                kopia.append(TPolaczenie{p.Data, QString(p.Numer.data(), p.Numer.size()), p.CzasTrw, p.Koszt});
            s[1].Pol = kopia;
        }) << 3;
        // These fields are not written to the file, so a change in them must not cost a new
        // formatting.
        QTest::newRow("analiza") << TZmiana([](TKontaSts &s) {
            s[0].InfoLinie = QStringList{u"a"_qs};
            s[0].SekNaDzien[3] = 9;
        }) << 3;
        // Records 0 and 2 no longer match what is remembered at their index; only the middle one
        // does.
        QTest::newRow("zamienione") << TZmiana([](TKontaSts &s) { std::swap(s[0], s[2]); }) << 1;
        // Every record moves down one place. Its bytes name the index, so those of KontoSts_1
        // can't serve for KontoSts_0, and nothing is copied.
        QTest::newRow("pierwszy usunięty") << TZmiana([](TKontaSts &s) { s.removeFirst(); }) << 0;
        // The records that remain keep their indexes, so both are copied.
        QTest::newRow("ostatni usunięty") << TZmiana([](TKontaSts &s) { s.removeLast(); }) << 2;
        // The new record has index 3, for which nothing is remembered; the three before it are
        // copied.
        QTest::newRow("dopisany") << TZmiana([](TKontaSts &s) { s.append(TKontoSts{}); }) << 3;
        QTest::newRow("wszystkie usunięte") << TZmiana([](TKontaSts &s) { s.clear(); }) << 0;
        // The records are the same, but the remembered dates hold the old separator, so no record
        // may be copied.
        QTest::newRow("inny separator dziesiętny")
            << TZmiana([](TKontaSts &) { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }) << 0;
    }
    void kopiaJakFormatowanie()
    {
        QFETCH(TZmiana, zmiana);
        QFETCH(int, skopiowane);
        TBrakKomunikatu k;
        TKontaSts sts(3);
        for (qsizetype i = 0; i < sts.size(); ++i) {
            // The dates have a fraction, so the separator matters in each record, and they differ
            // by one, so no two records are equal.
            sts[i].DataOdczytu = 45000.125 + double(i);
            sts[i].CzytSts = csOdczytano;
            sts[i].ileKasyLeft = int(i) * 100 - 50;
            for (int j = 0; j < 4; ++j)
                sts[i].Pol.append({45000.5 - j, u"+4822%1"_qs.arg(j), 30 * j, j % 2});
        }
        TBajtyStanu pamiec;
        // The first write fills the memory; the change comes only after it.
        StanDoBajtow(sts, k, &pamiec);
        zmiana(sts);
        // Read after the change, since one row switches the locale in it.
        const QChar separator = QLocale().decimalPoint().at(0);
        // Counted before the next write, because that write replaces the remembered bytes with
        // those of the changed records.
        int kopie = 0;
        for (qsizetype i = 0; i < sts.size(); ++i)
            kopie += pamiec.Rekord(i, sts[i], separator) != nullptr;
        QCOMPARE(kopie, skopiowane);
        // The bytes with memory must equal both the tree's and those of a write without memory,
        // which formats all the records.
        const QByteArray zPamieci = StanDoBajtow(sts, k, &pamiec);
        QCOMPARE(zPamieci, ZDrzewa(sts));
        QCOMPARE(zPamieci, StanDoBajtow(sts, k));
        // The next write copies what this one wrote; a date that equals nothing, not even
        // itself, is formatted again.
        for (qsizetype i = 0; i < sts.size(); ++i)
            QCOMPARE(pamiec.Rekord(i, sts[i], separator) != nullptr, !qIsNaN(sts[i].DataOdczytu));
        // A repeated write, now with the refreshed memory, must give the same bytes again.
        QCOMPARE(StanDoBajtow(sts, k, &pamiec), zPamieci);
    }

    // Hand-edited files: what the tree reader makes of each, the element reader makes too.
    void odczytJakDrzewo_data()
    {
        // The rows carry no expected values: the tree reader supplies them when the test runs. A
        // new row therefore needs only a document that the tree reader accepts, as one it rejects
        // would throw out of the test.
        QTest::addColumn<QByteArray>("plik");
        QTest::newRow("comments and instructions")
            << QByteArray("<?xml version=\"1.0\"?><!-- c --><!DOCTYPE x [<!ENTITY a \"b\">]><K><?pi x?>"
                          "<R><BladTxt>a<!-- x -->b</BladTxt></R><!-- > --></K><!-- end -->");
        // Mixes the named entities and numeric references with an unknown name, a bare ampersand
        // and broken references, which both readers must treat alike.
        QTest::newRow("entities") << QByteArray(
            "<K><R><BladTxt>&lt;&gt;&amp;&quot;&apos;&#65;&#x42;&#x1F600;&#13;&bad; & &#;&#xZ;</BladTxt></R></K>");
        QTest::newRow("line ends") << QByteArray("<K><R><BladTxt>a\r\nb\rc\n\r</BladTxt></R></K>");
        QTest::newRow("cdata") << QByteArray("<K><R><BladTxt><![CDATA[<&a>\r\n]]>x</BladTxt></R></K>");
        // This row and the three after it vary where blanks stand, as text made only of blanks is
        // easily kept by one reader and dropped by the other.
        QTest::newRow("blanks alone") << QByteArray("<K><R><BladTxt> \r\n </BladTxt></R></K>");
        QTest::newRow("blanks beside an element") << QByteArray("<K><R><BladTxt> <x/>t</BladTxt></R></K>");
        QTest::newRow("blanks before a comment") << QByteArray("<K><R><BladTxt> <!-- -->t</BladTxt></R></K>");
        QTest::newRow("blanks after a comment") << QByteArray("<K><R><BladTxt><!-- --> </BladTxt></R></K>");
        QTest::newRow("nested text skipped") << QByteArray("<K><R><BladTxt><x>in</x>out<y/>more</BladTxt></R></K>");
        // Repeats BladTxt, Numer and Pol at once. The check looks up the list with child(), which
        // returns the first match, so the calls of the second Pol must not appear.
        QTest::newRow("first of two") << QByteArray("<K><R><BladTxt>1</BladTxt><BladTxt>2</BladTxt><Pol><a><Numer>7</"
                                                    "Numer><Numer>8</Numer></a></Pol><Pol><b/></Pol></R></K>");
        QTest::newRow("attributes and empty tags")
            << QByteArray("<K a='1' b = \"2\"><R x=\"&lt;\"/><R><BladTxt q='>'>v</BladTxt><Pol/></R><R>\n</R></K>");
        // BladTxt and Numer each lie one level too deep, so a reader that matches names without
        // regard to depth would pick them up.
        QTest::newRow("deep names") << QByteArray(
            "<K><R><z><BladTxt>no</BladTxt></z><Pol><p><q><Numer>1</Numer></q></p></Pol></R></K>");
        // A byte order mark comes first, and the value ends in FF, a byte that never occurs in
        // UTF-8.
        QTest::newRow("utf-8 and bom") << QByteArray("\xEF\xBB\xBF<K><R><BladTxt>\xc5\x82\xff</BladTxt></R></K>");
    }
    void odczytJakDrzewo()
    {
        QFETCH(QByteArray, plik);
        TBrakKomunikatu k;
        pugi::xml_document doc;
        XmlZBajtow(doc, plik, "KontaSts.kes");
        TKontaSts wczytane;
        StanZBajtow(plik, "KontaSts.kes", wczytane, k);
        qsizetype i = 0;
        for (const pugi::xml_node &e : doc.document_element().children()) {
            // Comments and the like are children in the tree but not records, so they must not
            // advance the index.
            if (e.type() != pugi::node_element)
                continue;
            QCOMPARE(wczytane.at(i).BladTxt, TekstElementu(e, "BladTxt"));
            QStringList numery;
            for (const pugi::xml_node &poz : e.child("Pol").children())
                if (poz.type() == pugi::node_element)
                    numery << TekstElementu(poz, "Numer");
            QStringList wczytaneNumery;
            for (const TPolaczenie &p : wczytane.at(i).Pol)
                wczytaneNumery << p.Numer;
            QCOMPARE(wczytaneNumery, numery);
            ++i;
        }
        // Catches records that the element reader made beyond those in the tree.
        QCOMPARE(wczytane.size(), i);
    }

    // Many records are read side by side; a value that does not convert still keeps the
    // records before it, the fields of its own record before it, and nothing after.
    void bladWartosciWsrodWielu()
    {
        // Forty records, of which only number 17 has a days value, "x", that can't convert; its
        // other values and the rest of the file are good.
        QByteArray plik = "<KontaSts>";
        for (int i = 0; i < 40; ++i)
            plik += "<KontoSts_" + QByteArray::number(i) + "><ileKasyLeft>" + QByteArray::number(i)
                    + "</ileKasyLeft><ileDaysLeft>" + (i == 17 ? "x" : "9") + "</ileDaysLeft><Pol><p><Koszt>"
                    + QByteArray::number(i) + "</Koszt></p></Pol></KontoSts_" + QByteArray::number(i) + ">";
        plik += "</KontaSts>";
        TKontaSts wczytane;
        TBrakKomunikatu k;
        QVERIFY_THROWS_EXCEPTION(EBlad, StanZBajtow(plik, "KontaSts.kes", wczytane, k));
        // The list is sized for the whole file even though the fault lies in the middle.
        QCOMPARE(wczytane.size(), 40);
        for (int i = 0; i < 17; ++i) {
            QCOMPARE(wczytane[i].ileKasyLeft, i);
            QCOMPARE(wczytane[i].Pol, (TPolKonta{TPolaczenie{0, "", 0, i}}));
        }
        QCOMPARE(wczytane[17].ileKasyLeft, 17);
        // The cost of 17 in this record's call is good but comes after the fault, so the call list
        // stays empty.
        QCOMPARE(wczytane[17].ileDaysLeft, 0);
        QVERIFY(wczytane[17].Pol.isEmpty());
        // These records are good by themselves and may have been read already; they must still be
        // left at their defaults.
        for (int i = 18; i < 40; ++i)
            QCOMPARE(wczytane[i], TKontoSts{});
    }

    // The values are converted after the record is read, in the record's order and then
    // the calls': a fault leaves what came before it, whether the text was read from the
    // bytes as they stand or decoded.
    void bladWartosciZostawiaPoczatek_data()
    {
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<QString>("blad");
        QTest::addColumn<TKontoSts>("rekord");
        // The date stands last in the file but is converted first, so the 5 before it is not
        // stored and the record stays empty.
        QTest::newRow("date after the list") << QByteArray("<K><R><ileSecLeft>5</ileSecLeft><Pol><p><Koszt>1</Koszt>"
                                                           "</p></Pol><DataOdczytu>x</DataOdczytu></R></K>")
                                             << "'x' nie jest poprawną liczbą" << TKontoSts{};
        // What remains after a fault in the second call's duration: the seconds, the whole first
        // call, and the second call's date and number. Its cost and the third call come later and
        // are absent. The CRLF in the number has become LF.
        TKontoSts dwie;
        dwie.ileSecLeft = 5;
        dwie.Pol = {TPolaczenie{0, "", 0, 1}, TPolaczenie{2.5, "7\n7", 0, 0}};
        QTest::newRow("call value") << QByteArray("<K><R><ileSecLeft>5</ileSecLeft><Pol><p><Koszt>1</Koszt></p><q>"
                                                  "<Data>2,5</Data><Numer>7\r\n7</Numer><CzasTrw>1,5</CzasTrw>"
                                                  "<Koszt>3</Koszt></q><r/></Pol></R></K>")
                                    << "'1,5' nie jest poprawną liczbą całkowitą" << dwie;
        // The same values written with references, &#49; for "1" and &#44; for a comma, so the
        // text has to be decoded first. The partial record must be the same.
        QTest::newRow("decoded call value")
            << QByteArray("<K><R><ileSecLeft>5</ileSecLeft><Pol><p><Koszt>&#49;</Koszt></p><q><Data>2&#44;5</Data>"
                          "<Numer>7&#10;7</Numer><CzasTrw>&#49;,5</CzasTrw></q></Pol></R></K>")
            << "'1,5' nie jest poprawną liczbą całkowitą" << dwie;
        // In the row below, &#54; is "6", which makes the date 46086.5. Under the C locale both
        // "46086.5" and "2,5" are read, and blanks around a number are ignored, no-break spaces
        // (C2 A0) included. The literal is split before "5" so that the digit doesn't join the hex
        // escape.
        TKontoSts dobre;
        dobre.DataOdczytu = 46086.5;
        dobre.ileKasyLeft = -7;
        dobre.Pol = {TPolaczenie{2.5, "+48", 12, 5}, TPolaczenie{1e-7, "ł", -3, 4}};
        QTest::newRow("values decoded and as they stand")
            << QByteArray("<K><R><DataOdczytu>4&#54;086.5</DataOdczytu><ileKasyLeft>\r\n-7\r\n</ileKasyLeft><Pol>"
                          "<p><Data><![CDATA[2,5]]></Data><Numer>+48</Numer><CzasTrw>&#49;2</CzasTrw>"
                          "<Koszt>\xc2\xa0"
                          "5\xc2\xa0</Koszt></p><q><Data> 1E-7</Data><Numer>\xc5\x82</Numer>"
                          "<CzasTrw>-3</CzasTrw><Koszt>+4</Koszt></q></Pol></R></K>")
            << QString() << dobre;
    }
    void bladWartosciZostawiaPoczatek()
    {
        QFETCH(QByteArray, plik);
        QFETCH(QString, blad);
        QFETCH(TKontoSts, rekord);
        const TOdczyt o = Czytaj(plik);
        // An empty expectation demands both that nothing was thrown and that no loss was noted.
        QCOMPARE(o.wynik, blad.isEmpty() ? QString() : "EBlad: " + blad);
        // The list holds exactly one record, with or without a fault.
        QCOMPARE(o.sts, TKontaSts{rekord});
    }

    // What reading leaves out is named as the tree reader names it, the first of it:
    // the bytes, then what stands beside the root, then in it, then the records by index,
    // each its code, its own content, then its list of calls.
    void stratyNazwane_data()
    {
        QTest::addColumn<QByteArray>("plik");
        QTest::addColumn<QString>("opis");
        QTest::addColumn<int>("rekordy");
        // A BladTxt always comes first, so a row that adds another one makes it a duplicate.
        const auto rekord = [](const QByteArray &w) { return "<K><R><BladTxt>b</BladTxt>" + w + "</R></K>"; };
        const auto pol = [&](const QByteArray &w) { return rekord("<Pol>" + w + "</Pol>"); };
        // Stays just inside the limits: status 255, a number of 255 two-byte letters, known
        // entities, CDATA as a value's only text, and blanks between elements. None of it may be
        // noted.
        QTest::newRow("nothing left out")
            << "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<K>\r\n <R>\r\n  <BladTxt>&lt;&#65;&#x142;</BladTxt>\r\n"
               "  <CzytSts><![CDATA[255]]></CzytSts>\r\n  <Pol>\r\n   <p><Numer>"
                   + QString(255, u'ł').toUtf8() + "</Numer></p>\r\n  </Pol>\r\n </R>\r\n <S>\n</S><T/>\r\n</K>\r\n"
            << QString() << 3;
        // Numer directly in a record is an unknown element as well, but faults in the bytes are
        // named before structure. The next rows with Numer in a record rest on the same order.
        QTest::newRow("not utf-8") << rekord("<Numer>\xc3</Numer>") << "bajty, które nie są tekstem UTF-8" << 1;
        // The length of 8 is given because a plain literal would end at the zero byte.
        QTest::newRow("nul") << rekord(QByteArray("<x>\0</x>", 8)) << "znak o kodzie 0" << 1;
        QTest::newRow("unknown entity") << rekord("<Numer>&nbsp;x</Numer>")
                                        << "odwołanie „&nbsp;”, którego program nie zna" << 1;
        QTest::newRow("reference to 0") << rekord("<Numer>a&#0;b</Numer>")
                                        << "odwołanie „&#0;”, którego program nie zna" << 1;
        QTest::newRow("doctype") << "<!DOCTYPE K>" + rekord({}) << "deklaracja typu dokumentu" << 1;
        QTest::newRow("comment before root") << "<!-- c -->" + rekord({}) << "komentarz poza elementem głównym" << 1;
        QTest::newRow("instruction after root") << rekord({}) + "<?x y?>"
                                                << "instrukcja przetwarzania poza elementem głównym" << 1;
        // The record in the second root is not counted, so the list still has one.
        QTest::newRow("second root, not read") << rekord({}) + "<L><R/></L>"
                                               << "element „L” poza elementem głównym" << 1;
        QTest::newRow("root attribute") << QByteArray("<K a='1'><R/></K>") << "atrybut „a” elementu „K”" << 1;
        QTest::newRow("text in root") << QByteArray("<K><R/>x</K>") << "tekst w „K”" << 1;
        QTest::newRow("comment in root") << QByteArray("<K><R/><!-- c --></K>") << "komentarz w „K”" << 1;
        QTest::newRow("record attribute") << QByteArray("<K><R id=\"1\"/></K>") << "atrybut „id” elementu „R”" << 1;
        QTest::newRow("value attribute") << rekord("<ileSecLeft q='1'>7</ileSecLeft>")
                                         << "atrybut „q” elementu „ileSecLeft”" << 1;
        QTest::newRow("comment in record") << rekord("<!-- c -->") << "komentarz w „R”" << 1;
        QTest::newRow("instruction in record") << rekord("<?pi?>") << "instrukcja przetwarzania w „R”" << 1;
        QTest::newRow("text in record") << rekord("x") << "tekst w „R”" << 1;
        QTest::newRow("unknown element") << rekord("<Uwagi>u</Uwagi>") << "element „Uwagi” w „R”" << 1;
        QTest::newRow("second value") << rekord("<BladTxt>c</BladTxt>") << "drugi element „BladTxt” w „R”" << 1;
        QTest::newRow("second list") << rekord("<Pol/><Pol/>") << "drugi element „Pol” w „R”" << 1;
        // A value may hold a single piece of text. An element, a comment, or CDATA followed by
        // more text each makes its content something else.
        QTest::newRow("element in value")
            << rekord("<ileSecLeft>1<x/></ileSecLeft>") << "zawartość elementu „ileSecLeft” w „R” inna niż tekst" << 1;
        QTest::newRow("comment in value") << rekord("<ileSecLeft><!-- c --></ileSecLeft>")
                                          << "zawartość elementu „ileSecLeft” w „R” inna niż tekst" << 1;
        QTest::newRow("two texts in value") << rekord("<ileSecLeft><![CDATA[1]]>2</ileSecLeft>")
                                            << "zawartość elementu „ileSecLeft” w „R” inna niż tekst" << 1;
        // The note gives the number from the file, 256, and not what is left of it in 8 bits.
        QTest::newRow("code above 255") << rekord("<CzytSts>256</CzytSts>") << "kod stanu 256 w „R”" << 1;
        QTest::newRow("code below 0") << rekord("<CzytSts>-1</CzytSts>") << "kod stanu -1 w „R”" << 1;
        QTest::newRow("list attribute") << rekord("<Pol n=\"1\"/>") << "atrybut „n” elementu „Pol”" << 1;
        QTest::newRow("text in list") << pol("<p/>x") << "tekst w „Pol”" << 1;
        QTest::newRow("comment in call") << pol("<p><!-- c --></p>") << "komentarz w „p”" << 1;
        QTest::newRow("element in call") << pol("<p><Numer>1</Numer><Opis>o</Opis></p>") << "element „Opis” w „p”" << 1;
        QTest::newRow("second number") << pol("<p><Numer>1</Numer><Numer>2</Numer></p>")
                                       << "drugi element „Numer” w „p”" << 1;
        QTest::newRow("number of 256") << pol("<p><Numer>" + QByteArray(256, '7') + "</Numer></p>")
                                       << "numer dłuższy niż 255 znaków w „p”" << 1;
        // From here on the rows hold two losses each, and the expected text is the one that comes
        // first in the order of naming, whatever their order in the file.
        QTest::newRow("bytes before structure")
            << "<!-- c -->" + rekord("<Numer>\xff</Numer>") << "bajty, które nie są tekstem UTF-8" << 1;
        QTest::newRow("beside the root before in it") << rekord("<!-- a -->") + "<!-- b -->"
                                                      << "komentarz poza elementem głównym" << 1;
        QTest::newRow("root before records") << QByteArray("<K><R><!-- a --></R>x</K>") << "tekst w „K”" << 1;
        // The unknown element stands earlier in the file, but a record's code is named before its
        // content.
        QTest::newRow("code before content") << rekord("<Uwagi/><CzytSts>300</CzytSts>") << "kod stanu 300 w „R”" << 1;
        // The loss inside the call comes first in the file, yet the record's own content is named
        // before its list.
        QTest::newRow("record before its list")
            << rekord("<Pol><p><Opis/></p></Pol><Uwagi/>") << "element „Uwagi” w „R”" << 1;
        QTest::newRow("list before its calls") << pol("<p><Opis/></p><!-- c -->") << "komentarz w „Pol”" << 1;
        // Calls are taken in turn: the first one's long number is named before the second one's
        // unknown element.
        QTest::newRow("call by call") << pol("<p><Numer>" + QByteArray(256, '7') + "</Numer></p><q><Opis/></q>")
                                      << "numer dłuższy niż 255 znaków w „p”" << 1;

        // Read side by side, the records still name the first by index.
        QByteArray wiele = "<K>";
        // Record 9 has an unknown element; records 14, 21 and so on up to 56 have a comment. A
        // reader that reports whichever loss it meets first could name one of those instead.
        for (int i = 0; i < 60; ++i)
            wiele += "<R" + QByteArray::number(i) + ">"
                     + (i == 9                ? "<Uwagi/>"
                        : i > 9 && i % 7 == 0 ? "<!--c-->"
                                              : "")
                     + "<ileKasyLeft>" + QByteArray::number(i) + "</ileKasyLeft></R" + QByteArray::number(i) + ">";
        QTest::newRow("first record by index") << wiele + "</K>"
                                               << "element „Uwagi” w „R9”" << 60;
    }
    void stratyNazwane()
    {
        QFETCH(QByteArray, plik);
        QFETCH(QString, opis);
        QFETCH(int, rekordy);
        TBrakKomunikatu k;
        TKontaSts wczytane;
        // A loss is returned as text and not thrown; an empty text means that nothing was left
        // out.
        QCOMPARE(StanZBajtow(plik, "KontaSts.kes", wczytane, k), opis);
        QCOMPARE(wczytane.size(), rekordy);
        // What was read is in place all the same.
        if (rekordy == 60)
            for (int i = 0; i < rekordy; ++i)
                QCOMPARE(wczytane[i].ileKasyLeft, i);
    }

    // A file cut into records by its tags alone reads exactly as one read whole: the same
    // records, notes and faults, with the same partial result. The whole reading is forced
    // by a blank inside the root's start tag, which changes nothing else, not even an
    // offset in an error.
    void podzialJakCalosc_data()
    {
        QTest::addColumn<QByteArray>("plik");
        // Whether the tags alone suffice to cut the file. When they don't, the two readings must
        // still agree.
        QTest::addColumn<bool>("poTagach");
        // A good record with two calls is put before the damage and a short one after it, so
        // partial results show both what must be kept and what must not be filled.
        const QByteArray r0 = "<KontoSts_0><DataOdczytu>46086,5</DataOdczytu><CzytSts>2</CzytSts><BladTxt>a&amp;b</"
                              "BladTxt><ileKasyLeft>-50</ileKasyLeft><Pol><poz_0><Data>46085,25</Data><Numer>+4822</"
                              "Numer><CzasTrw>61</CzasTrw><Koszt>12</Koszt></poz_0><poz_1><Data>46085,5</"
                              "Data><CzasTrw>3</CzasTrw></poz_1></Pol></KontoSts_0>";
        const QByteArray r1 = "<KontoSts_1><ileSecLeft>7</ileSecLeft><Pol/></KontoSts_1>";
        // The blank after the root's start tag is needed: the test moves it inside the tag to
        // force the whole reading.
        const auto plik = [&](const QByteArray &w) { return "<KontaSts> " + w + "</KontaSts>"; };
        const auto wRekordzie = [&](const QByteArray &w) { return plik(r0 + "<R>" + w + "</R>" + r1); };
        const auto wRozmowie = [&](const QByteArray &w) {
            return plik(r0 + "<R><Pol><p><Numer>1</Numer>" + w + "</p></Pol></R>" + r1);
        };
        QTest::newRow("good") << plik(r0 + r1) << true;
        QTest::newRow("declaration, bom, crlf") << "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                                       + plik("\r\n" + r0 + "\r\n\t" + r1 + "\r\n") + "\r\n"
                                                << true;
        QTest::newRow("crlf in a value") << wRekordzie("<BladTxt>a\r\nb</BladTxt>") << true;
        QTest::newRow("self-closing record") << plik(r0 + "<R/>" + r1) << true;
        // A ">" or "/>" inside quotes must not be taken for the end of a tag.
        QTest::newRow("record attributes with > and /")
            << plik(r0 + "<R a=\"x>y\" b='/'><BladTxt q=\"/>\">t</BladTxt></R><S c='/>'/>" + r1) << true;
        QTest::newRow("< in an attribute") << wRekordzie("<BladTxt q=\"<\">t</BladTxt>") << true;
        // The cut falls at the </R> inside the comment, which leaves " -->" as text between
        // records, so the file can't be cut. The CDATA and the instruction below hide an end tag
        // in the same way.
        QTest::newRow("comment in a record") << wRekordzie("<!-- </R> -->") << false;
        QTest::newRow("cdata in a record") << wRekordzie("<BladTxt><![CDATA[</R><x>]]></BladTxt>") << false;
        QTest::newRow("instruction in a record") << wRekordzie("<?pi </R>?>") << false;
        // Losses and faults inside a record don't prevent the cut; the reader of that record's
        // bytes finds them.
        QTest::newRow("text in a record") << wRekordzie("x") << true;
        QTest::newRow("unknown element in a record") << wRekordzie("<Uwagi>u</Uwagi>") << true;
        QTest::newRow("doctype in a record") << wRekordzie("<!DOCTYPE x>") << true;
        QTest::newRow("mismatch in a record") << wRekordzie("<a></b>") << true;
        QTest::newRow("record closed by another name") << plik(r0 + "<R><a/></S>" + r1) << false;
        QTest::newRow("unclosed element at the record's end") << wRekordzie("<a>") << true;
        // After the cut at </R> an end tag </a> stands where a record should start, so the cut
        // fails.
        QTest::newRow("crossed ends") << plik(r0 + "<R><a></R></a>" + r1) << false;
        // The inner </R> ends the first piece and the outer one is left over.
        QTest::newRow("nested of the same name") << wRekordzie("<R>x</R>") << false;
        // "</R >" is not taken as the end, so the piece runs on to the next </R> and takes in two
        // records. The cut succeeds, and the result must still equal the whole reading.
        QTest::newRow("end with a blank, the same name after") << plik(r0 + "<R><a/></R ><R>x</R>" + r1) << true;
        QTest::newRow("end of another record's name inside")
            << plik(r0 + "<R><KontoSts_1/></R><S></R></S>" + r1) << true;
        QTest::newRow("open quote in a record") << wRekordzie("<a b=\"1></a>") << true;
        QTest::newRow("bad attribute in a record") << wRekordzie("<a b=1></a>") << true;
        QTest::newRow("bad name in a record") << wRekordzie("<1/>") << true;
        QTest::newRow("stray end in a record") << wRekordzie("</>") << true;
        // Unlike the closed comment above, this one leaves nothing after </R>, so the cut succeeds
        // and the fault is left to the reader.
        QTest::newRow("open comment in a record") << wRekordzie("<!-- x") << true;
        QTest::newRow("not utf-8 in a record") << wRekordzie("<BladTxt>\xc3</BladTxt>") << true;
        // 9 bytes of start tag, the zero byte and 10 of end tag make the 20.
        QTest::newRow("nul in a record") << wRekordzie(QByteArray("<BladTxt>\0</BladTxt>", 20)) << true;
        QTest::newRow("unknown entity in a record") << wRekordzie("<BladTxt>&nbsp;</BladTxt>") << true;
        QTest::newRow("value that does not convert") << wRekordzie("<ileSecLeft>x</ileSecLeft>") << true;
        QTest::newRow("date that does not convert")
            << wRekordzie("<DataOdczytu>1e999</DataOdczytu><Pol><p/></Pol>") << true;
        QTest::newRow("code out of range") << wRekordzie("<CzytSts>300</CzytSts>") << true;
        QTest::newRow("comment in a call") << wRozmowie("<!-- c -->") << true;
        QTest::newRow("mismatch in a call") << wRozmowie("<a></b>") << true;
        QTest::newRow("call value that does not convert") << wRozmowie("<Koszt>1,5</Koszt>") << true;
        QTest::newRow("cdata in a call") << wRozmowie("<Data><![CDATA[2,5]]></Data>") << true;
        // Only blanks may stand between records; anything else calls for the whole reading.
        QTest::newRow("comment between records") << plik(r0 + "<!-- c -->" + r1) << false;
        QTest::newRow("instruction between records") << plik(r0 + "<?pi?>" + r1) << false;
        QTest::newRow("text between records") << plik(r0 + "x" + r1) << false;
        QTest::newRow("cdata between records") << plik(r0 + "<![CDATA[x]]>" + r1) << false;
        QTest::newRow("doctype between records") << plik(r0 + "<!DOCTYPE x>" + r1) << false;
        QTest::newRow("no records") << plik("\n") << false;
        // Before the root only a byte order mark, the XML declaration and blanks let the cut go
        // on.
        QTest::newRow("comment before the root") << "<!-- c -->" + plik(r0) << false;
        QTest::newRow("doctype") << "<!DOCTYPE KontaSts>" + plik(r0) << false;
        // Begins with the same letters as the declaration, so comparing "<?xml" alone would not
        // tell them apart.
        QTest::newRow("instruction, not the declaration") << "<?xml-stylesheet a?>" + plik(r0) << false;
        QTest::newRow("comment after the root") << plik(r0) + "<!-- c -->" << false;
        QTest::newRow("text after the root") << plik(r0) + "x" << false;
        QTest::newRow("second root") << plik(r0) + "<L><R/></L>" << false;
        QTest::newRow("root end of another name") << "<KontaSts> " + r0 + "</L>" << false;
        QTest::newRow("root not closed") << "<KontaSts> " + r0 << false;
        // The root tag and its blank take 11 bytes and the first record 295, so 300 bytes end
        // inside that record's own end tag.
        QTest::newRow("truncated in a record") << plik(r0 + r1).first(300) << false;
        // The root's 11 bytes and the first record leave 3 of the 14, so the file ends in "<Ko" of
        // the second record.
        QTest::newRow("truncated in a tag") << plik(r0 + r1).first(r0.size() + 14) << false;
    }
    void podzialJakCalosc()
    {
        QFETCH(QByteArray, plik);
        QFETCH(bool, poTagach);
        QCOMPARE(Granice(plik).has_value(), poTagach);
        QByteArray calosc = plik;
        const qsizetype korzen = calosc.indexOf("<KontaSts> ");
        // A row without this exact text would make the replacement below meaningless.
        QVERIFY(korzen >= 0);
        // Both forms have 11 bytes, so everything after them keeps its offset and error texts that
        // quote one can be compared.
        calosc.replace(korzen, 11, "<KontaSts >");
        // Makes sure that the reference really is read whole; otherwise the test would compare the
        // cut reading with itself.
        QVERIFY(!Granice(calosc));
        const TOdczyt podzial = Czytaj(plik);
        const TOdczyt wzor = Czytaj(calosc);
        // The first result may come from the cut, the second can't. Notes, faults and partial
        // records must all agree.
        QCOMPARE(podzial.wynik, wzor.wynik);
        QCOMPARE(podzial.sts, wzor.sts);
    }

    // A record is cut at the first end tag of its name, whatever stands before it; the
    // reader of its bytes finds out when that was not the record's end.
    void granicePoTagach()
    {
        // The pieces show four rules: a quoted ">" does not end a tag, a self-closing element is a
        // record, a quoted </R> is passed over, and "</R >" does not end the record. Blanks
        // between records belong to no piece.
        const QByteArray plik = "<?xml version='1.0'?>\n<K>\n <A x='>'/> <B><C>t&lt;</C></B>\r\n"
                                " <R b=\"</R>\"><a/></R ><R>x</R>\n</K>\n";
        const auto granice = Granice(plik);
        QVERIFY(granice);
        QCOMPARE(*granice,
                 (QVector<QByteArrayView>{"<A x='>'/>", "<B><C>t&lt;</C></B>", "<R b=\"</R>\"><a/></R ><R>x</R>"}));
        // The first </B> lies in the comment, and the text left after it is no record, so there is
        // no cut.
        QVERIFY(!Granice("<K><B><!-- </B> --></B></K>"));
    }

    // A document that is not well formed fills nothing, wherever its fault lies.
    void bledyJakDrzewo_data()
    {
        QTest::addColumn<QByteArray>("plik");
        QTest::newRow("unclosed") << QByteArray("<K><R><BladTxt>a</BladTxt></R>");
        QTest::newRow("mismatch") << QByteArray("<K><R></K></R>");
        // The first record is complete and good, but it must not be kept, unlike one that precedes
        // a value that fails to convert.
        QTest::newRow("late mismatch") << QByteArray("<K><R><BladTxt>a</BladTxt></R><R></S></K>");
        QTest::newRow("bad name") << QByteArray("<K><1/></K>");
        QTest::newRow("open comment") << QByteArray("<K><!-- x</K>");
        QTest::newRow("open cdata") << QByteArray("<K><![CDATA[x</K>");
        QTest::newRow("bad attribute") << QByteArray("<K a=1></K>");
        QTest::newRow("unquoted end") << QByteArray("<K a=\"1></K>");
        QTest::newRow("stray end") << QByteArray("</K>");
        QTest::newRow("cut tag") << QByteArray("<K><R");
        // A comment alone is no document: a root element is required.
        QTest::newRow("no root") << QByteArray("<!-- only -->");
        QTest::newRow("empty") << QByteArray();
    }
    void bledyJakDrzewo()
    {
        QFETCH(QByteArray, plik);
        pugi::xml_document doc;
        // The tree reader must reject the row too, which keeps the two readers' idea of well
        // formed the same.
        QVERIFY_THROWS_EXCEPTION(EBlad, XmlZBajtow(doc, plik, "KontaSts.kes"));
        TBrakKomunikatu k;
        // Starts with one record, so that the empty list at the end proves the old content was
        // cleared and not just left alone.
        TKontaSts wczytane{TKontoSts{}};
        try {
            StanZBajtow(plik, "/tmp/KontaSts.kes", wczytane, k);
            QFAIL("a document that is not well formed must not read");
        } catch (const EBlad &e) {
            QVERIFY2(e.Tekst().contains("KontaSts.kes nie jest poprawnym dokumentem XML"), qPrintable(e.Tekst()));
        }
        // Reached only through the catch, as QFAIL returns from the test.
        QVERIFY(wczytane.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStanKontStrumien)
#include "tst_stankontstrumien.moc"
