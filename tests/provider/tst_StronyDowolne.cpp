// Both page readers on arbitrary input: they must neither fail nor crash, and what
// they read must still be well formed.

#include "Cp1250.h"
#include "ListaRozmow.h"
#include "StronaKonta.h"
#include "StronaRozmow.h"

#include <QRandomGenerator>
#include <QTest>
#include <cmath>

namespace {

const QStringList gKawalki = {
    "<table class=\"callstable\" cellpadding=\"2\" cellspacing=\"0\" width=\"480\">", "</table>", "</td></tr>",
    "</td>", "<td>", "<tr>", "<span id=\"balanceid\">", "<div width=\"100%\"", "&nbsp;", "&NBSP;", "&nbsp", "<",
    ">", "<b", "-", ",", ".", ":", " ", "\t", QString(1, QChar(0)), "07-03-15", "14:05:09", "00:01:30", "0.29",
    "FREE!", "2147483648", "99999999999999999999", "12", "7", "x", "\u20ac", "\n",
};

QString Losowy(QRandomGenerator &los)
{
    QString s;
    const int ile = los.bounded(300);
    for (int i = 0; i < ile; ++i) {
        if (los.bounded(4) == 0)
            s += QChar(char16_t(los.bounded(0x10000)));
        else
            s += gKawalki[los.bounded(gKawalki.size())];
    }
    return s;
}

// A page with characters deleted, doubled or replaced at random places.
QString Zepsuty(QRandomGenerator &los, QString s)
{
    const int ile = 1 + los.bounded(20);
    for (int i = 0; i < ile && !s.isEmpty(); ++i) {
        const int p = los.bounded(int(s.size()));
        switch (los.bounded(3)) {
        case 0: s.remove(p, 1 + los.bounded(10)); break;
        case 1: s.insert(p, s.mid(p, 1 + los.bounded(30))); break;
        default: s[p] = QChar(char16_t(los.bounded(128))); break;
        }
    }
    return s;
}

void SprawdzListe(const TPolKonta &lista)
{
    for (const TPolaczenie &p : lista) {
        QVERIFY(p.Numer.size() <= 255);
        QVERIFY(!p.Numer.contains(u'<') && !p.Numer.contains(u'>'));
        QVERIFY(p.Numer.isEmpty() || (p.Numer.front().unicode() > 32 && p.Numer.back().unicode() > 32));
        QVERIFY(p.CzasTrw >= 0 && p.CzasTrw < 86400);
        QVERIFY(p.Koszt >= 0);
        QVERIFY(std::isfinite(p.Data) && DataCzasDoQt(p.Data).isValid());
    }
}

void Czytaj(const QString &strona)
{
    TPolKonta lista;
    CzytajListeRozmow(lista, strona);
    SprawdzListe(lista);
    TKontoSts sts;
    CzytajStanKonta(&sts, strona);
    QVERIFY(sts.ileDaysLeft >= 0);
}

} // namespace

class TestStronyDowolne : public QObject {
    Q_OBJECT

private slots:
    void losoweKawalki()
    {
        QRandomGenerator los(1250);
        for (int i = 0; i < 5000; ++i) {
            Czytaj(Losowy(los));
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("input %1").arg(i)));
        }
    }

    void losoweBajty()
    {
        QRandomGenerator los(1251);
        for (int i = 0; i < 2000; ++i) {
            QByteArray b(los.bounded(2000), Qt::Uninitialized);
            for (char &c : b)
                c = char(los.bounded(256));
            Czytaj(DekodujCp1250(b));
        }
    }

    void zepsuteStrony()
    {
        QRandomGenerator los(1252);
        const QString strona = StronaRozmow(WierszePrzykladowe(20));
        for (int i = 0; i < 2000; ++i)
            Czytaj(Zepsuty(los, strona));
    }

    void uciete()
    {
        // Cut anywhere, the table is either whole or missing its end.
        const QString strona = StronaRozmow(WierszePrzykladowe(10));
        TPolKonta pelna;
        CzytajListeRozmow(pelna, strona);
        QCOMPARE(pelna.size(), 10);
        const qsizetype koniecTabeli = strona.indexOf("</table>") + 8;
        for (qsizetype n = 0; n <= strona.size(); ++n) {
            const QString czesc = strona.left(n);
            TPolKonta lista;
            CzytajListeRozmow(lista, czesc);
            QCOMPARE(lista.size(), n < koniecTabeli ? 0 : 10);
            TKontoSts sts;
            CzytajStanKonta(&sts, czesc);
            QVERIFY(sts.ileDaysLeft == 0 || sts.ileDaysLeft == 27);
        }
    }
};

QTEST_GUILESS_MAIN(TestStronyDowolne)
#include "tst_StronyDowolne.moc"
