#include "provider/BledyCurl.h"

#include <QtTest>

class TestBledyCurl : public QObject {
    Q_OBJECT

private slots:
    // A failure of the table is told in Polish alone; the rest keep curl's text. The
    // table's entries meet real failures in tst_klient.
    void opis_data()
    {
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("opis");
        QTest::newRow("w tabeli") << int(CURLE_COULDNT_RESOLVE_HOST) << "Nie znaleziono serwera.";
        QTest::newRow("spoza tabeli") << int(CURLE_TOO_MANY_REDIRECTS) << "Błąd połączenia (tekst curl).";
    }

    void opis()
    {
        QFETCH(int, kod);
        QFETCH(QString, opis);
        QCOMPARE(OpisBleduCurl(CURLcode(kod), QStringLiteral("tekst curl")), opis);
    }
};

QTEST_GUILESS_MAIN(TestBledyCurl)
#include "tst_bledycurl.moc"
