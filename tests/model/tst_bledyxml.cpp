#include "model/BledyXml.h"
#include "model/Xml.h"
#include "model/ini/Blad.h"

#include <QtTest>

class TestBledyXml : public QObject {
    Q_OBJECT

private slots:
    // Damaged files as a crash, a hand edit or another program leaves them.
    void opis_data()
    {
        QTest::addColumn<QByteArray>("dane");
        QTest::addColumn<QString>("opis");
        const QString urwany = QStringLiteral("plik urywa się przed końcem dokumentu");
        const QString znak = QStringLiteral("niedozwolony znak w znaczniku");
        QTest::newRow("urwany po elemencie") << QByteArray("<Konta><Konto_0><Nazwa>x</Nazwa>") << urwany;
        QTest::newRow("urwany w znaczniku") << QByteArray("<Konta><Konto_0><Na") << urwany;
        // Cut inside an end tag: the name given so far may still be the open element's.
        QTest::newRow("urwany w nazwie zamykającego") << QByteArray("<Konta><Konto_0><Nazwa>A</Naz") << urwany;
        QTest::newRow("urwany po </") << QByteArray("<Konta><Konto_0><Nazwa>A</") << urwany;
        QTest::newRow("urwany przed >") << QByteArray("<Konta><Konto_0><Nazwa>A</Nazwa") << urwany;
        QTest::newRow("urwany po spacji") << QByteArray("<Konta><Konto_0><Nazwa>A</Nazwa ") << urwany;
        QTest::newRow("urwany w nazwie rodzica") << QByteArray("<Konta><Konto_0><Nazwa>A</Nazwa></Konto_") << urwany;
        // A closed end tag of the wrong name stays a mismatch, also as the file's last bytes.
        QTest::newRow("zły zamykający na końcu")
            << QByteArray("<Konta><a></b>") << QStringLiteral("znacznik zamykający nie pasuje do otwierającego");
        QTest::newRow("urwany w komentarzu") << QByteArray("<Konta><!-- x") << urwany;
        QTest::newRow("znaczniki nie pasują") << QByteArray("<Konta><a></b></Konta>")
                                              << QStringLiteral("znacznik zamykający nie pasuje do otwierającego");
        QTest::newRow("cyfra na początku nazwy") << QByteArray("<Konta><1a/></Konta>") << znak;
        QTest::newRow("spacja w nazwie") << QByteArray("<Konta><Konto 0>x</Konto 0></Konta>") << znak;
        QTest::newRow("pusty") << QByteArray() << QStringLiteral("plik nie zawiera żadnego elementu");
        QTest::newRow("same spacje") << QByteArray("  \r\n") << QStringLiteral("plik nie zawiera żadnego elementu");
        QTest::newRow("komentarz bez końca")
            << QByteArray("<Konta><!-- x </Konta>") << QStringLiteral("plik urywa się przed końcem dokumentu");
        QTest::newRow("spoza tabeli, w środku")
            << QByteArray("<Konta><!DOCTYPE x></Konta>")
            << QStringLiteral("błąd składni (Error parsing document type declaration)");
    }

    void opis()
    {
        QFETCH(QByteArray, dane);
        QFETCH(QString, opis);
        pugi::xml_document doc;
        const auto wynik = doc.load_buffer(dane.constData(), size_t(dane.size()));
        QVERIFY(!wynik);
        QCOMPARE(OpisBleduXml(wynik, dane), opis);
    }

    // An accounts file as the program writes it, cut after every one of its bytes, reads
    // as cut off whatever it was cut in: a name, an end tag, the space between elements.
    void kazdeUciecie()
    {
        const QByteArray plik("<Konta>\r\n  <Konto_0>\r\n    <Nazwa>Dom</Nazwa>\r\n    <Betamax>poivy.com</Betamax>\r\n"
                              "    <login>9C9E91</login>\r\n    <pass></pass>\r\n    <Wybrane>1</Wybrane>\r\n"
                              "  </Konto_0>\r\n</Konta>\r\n");
        const qsizetype koniec = plik.lastIndexOf('>') + 1;
        for (qsizetype n = 1; n < koniec; ++n) {
            const QByteArray dane = plik.left(n);
            pugi::xml_document doc;
            const auto wynik = doc.load_buffer(dane.constData(), size_t(dane.size()));
            QVERIFY2(!wynik, dane.constData());
            QVERIFY2(OpisBleduXml(wynik, dane) == QStringLiteral("plik urywa się przed końcem dokumentu"),
                     qPrintable(QString::fromUtf8(dane) + QStringLiteral(" -> ") + OpisBleduXml(wynik, dane)));
        }
    }

    // The file's message carries the meaning, not the parser's English.
    void komunikatPliku()
    {
        pugi::xml_document doc;
        try {
            XmlZBajtow(doc, "<Konta><a></b></Konta>", QStringLiteral("/dane/Konta.kes"));
            QFAIL("no error raised");
        } catch (const EBlad &e) {
            QCOMPARE(e.Tekst(), QStringLiteral("Plik /dane/Konta.kes nie jest poprawnym dokumentem XML: "
                                               "znacznik zamykający nie pasuje do otwierającego, bajt 12."));
        }
    }
};

QTEST_GUILESS_MAIN(TestBledyXml)
#include "tst_bledyxml.moc"
