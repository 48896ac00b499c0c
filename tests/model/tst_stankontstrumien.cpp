// The status file's element-by-element writer and reader against the tree writer and
// reader that the other XML files use: same bytes out, same texts in, same faults.
#include "Blad.h"
#include "Komunikat.h"
#include "Liczby.h"
#include "StanKontPlik.h"
#include "Xml.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Texts with every character the escapes care about, and some they do not.
QString LosowyTekst(QRandomGenerator &los)
{
    static const QString znaki = QStringLiteral("ab +48&<>\"'\t\r\n;\x01\x1f\x7fąę€\U0001F600]]>");
    QString t;
    const int n = los.bounded(8);
    for (int i = 0; i < n; ++i)
        t += los.bounded(10) == 0 ? QChar(char16_t(los.bounded(32))) : znaki.at(los.bounded(znaki.size()));
    return t;
}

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

} // namespace

class TestStanKontStrumien : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void zapisJakDrzewo()
    {
        QRandomGenerator los(13);
        TBrakKomunikatu k;
        QCOMPARE(StanDoBajtow({}, k), ZDrzewa({}));
        for (int proba = 0; proba < 200; ++proba) {
            TKontaSts sts(los.bounded(4));
            for (TKontoSts &s : sts) {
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
            QCOMPARE(i, wczytane.size());
        }
    }

    // Hand-edited files: what the tree reader makes of each, the element reader makes too.
    void odczytJakDrzewo_data()
    {
        QTest::addColumn<QByteArray>("plik");
        QTest::newRow("comments and instructions")
            << QByteArray("<?xml version=\"1.0\"?><!-- c --><!DOCTYPE x [<!ENTITY a \"b\">]><K><?pi x?>"
                          "<R><BladTxt>a<!-- x -->b</BladTxt></R><!-- > --></K><!-- end -->");
        QTest::newRow("entities") << QByteArray("<K><R><BladTxt>&lt;&gt;&amp;&quot;&apos;&#65;&#x42;&#x1F600;&#13;&bad; & &#;&#xZ;</BladTxt></R></K>");
        QTest::newRow("line ends") << QByteArray("<K><R><BladTxt>a\r\nb\rc\n\r</BladTxt></R></K>");
        QTest::newRow("cdata") << QByteArray("<K><R><BladTxt><![CDATA[<&a>\r\n]]>x</BladTxt></R></K>");
        QTest::newRow("blanks alone") << QByteArray("<K><R><BladTxt> \r\n </BladTxt></R></K>");
        QTest::newRow("blanks beside an element") << QByteArray("<K><R><BladTxt> <x/>t</BladTxt></R></K>");
        QTest::newRow("blanks before a comment") << QByteArray("<K><R><BladTxt> <!-- -->t</BladTxt></R></K>");
        QTest::newRow("blanks after a comment") << QByteArray("<K><R><BladTxt><!-- --> </BladTxt></R></K>");
        QTest::newRow("nested text skipped") << QByteArray("<K><R><BladTxt><x>in</x>out<y/>more</BladTxt></R></K>");
        QTest::newRow("first of two") << QByteArray("<K><R><BladTxt>1</BladTxt><BladTxt>2</BladTxt><Pol><a><Numer>7</Numer><Numer>8</Numer></a></Pol><Pol><b/></Pol></R></K>");
        QTest::newRow("attributes and empty tags")
            << QByteArray("<K a='1' b = \"2\"><R x=\"&lt;\"/><R><BladTxt q='>'>v</BladTxt><Pol/></R><R>\n</R></K>");
        QTest::newRow("deep names") << QByteArray("<K><R><z><BladTxt>no</BladTxt></z><Pol><p><q><Numer>1</Numer></q></p></Pol></R></K>");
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
        QCOMPARE(wczytane.size(), i);
    }

    // Many records are read side by side; a value that does not convert still keeps the
    // records before it, the fields of its own record before it, and nothing after.
    void bladWartosciWsrodWielu()
    {
        QByteArray plik = "<KontaSts>";
        for (int i = 0; i < 40; ++i)
            plik += "<KontoSts_" + QByteArray::number(i) + "><ileKasyLeft>" + QByteArray::number(i)
                + "</ileKasyLeft><ileDaysLeft>" + (i == 17 ? "x" : "9") + "</ileDaysLeft><Pol><p><Koszt>"
                + QByteArray::number(i) + "</Koszt></p></Pol></KontoSts_" + QByteArray::number(i) + ">";
        plik += "</KontaSts>";
        TKontaSts wczytane;
        TBrakKomunikatu k;
        QVERIFY_THROWS_EXCEPTION(EBlad, StanZBajtow(plik, "KontaSts.kes", wczytane, k));
        QCOMPARE(wczytane.size(), 40);
        for (int i = 0; i < 17; ++i) {
            QCOMPARE(wczytane[i].ileKasyLeft, i);
            QCOMPARE(wczytane[i].Pol, (TPolKonta{TPolaczenie{0, "", 0, i}}));
        }
        QCOMPARE(wczytane[17].ileKasyLeft, 17);
        QCOMPARE(wczytane[17].ileDaysLeft, 0);
        QVERIFY(wczytane[17].Pol.isEmpty());
        for (int i = 18; i < 40; ++i)
            QCOMPARE(wczytane[i], TKontoSts{});
    }

    // A document that is not well formed fills nothing, wherever its fault lies.
    void bledyJakDrzewo_data()
    {
        QTest::addColumn<QByteArray>("plik");
        QTest::newRow("unclosed") << QByteArray("<K><R><BladTxt>a</BladTxt></R>");
        QTest::newRow("mismatch") << QByteArray("<K><R></K></R>");
        QTest::newRow("late mismatch") << QByteArray("<K><R><BladTxt>a</BladTxt></R><R></S></K>");
        QTest::newRow("bad name") << QByteArray("<K><1/></K>");
        QTest::newRow("open comment") << QByteArray("<K><!-- x</K>");
        QTest::newRow("open cdata") << QByteArray("<K><![CDATA[x</K>");
        QTest::newRow("bad attribute") << QByteArray("<K a=1></K>");
        QTest::newRow("unquoted end") << QByteArray("<K a=\"1></K>");
        QTest::newRow("stray end") << QByteArray("</K>");
        QTest::newRow("cut tag") << QByteArray("<K><R");
        QTest::newRow("no root") << QByteArray("<!-- only -->");
        QTest::newRow("empty") << QByteArray();
    }
    void bledyJakDrzewo()
    {
        QFETCH(QByteArray, plik);
        pugi::xml_document doc;
        QVERIFY_THROWS_EXCEPTION(EBlad, XmlZBajtow(doc, plik, "KontaSts.kes"));
        TBrakKomunikatu k;
        TKontaSts wczytane{TKontoSts{}};
        try {
            StanZBajtow(plik, "/tmp/KontaSts.kes", wczytane, k);
            QFAIL("a document that is not well formed must not read");
        } catch (const EBlad &e) {
            QVERIFY2(e.Tekst().contains("KontaSts.kes nie jest poprawnym dokumentem XML"), qPrintable(e.Tekst()));
        }
        QVERIFY(wczytane.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStanKontStrumien)
#include "tst_stankontstrumien.moc"
