#include "provider/ListaRozmow.h"
#include "support/StronaRozmow.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

TWierszStrony Wiersz(const QString &data, const QString &godzina, const QString &czas = QStringLiteral("00:01:30"),
                     const QString &koszt = QStringLiteral("0.29"),
                     const QString &numer = QStringLiteral("0048221234567"))
{
    return {data, godzina, numer, czas, koszt};
}

TPolKonta Czytaj(const QStringList &wiersze)
{
    TPolKonta lista;
    CzytajListeRozmow(lista, StronaRozmow(wiersze));
    return lista;
}

} // namespace

class TestListaRozmow : public QObject {
    Q_OBJECT

private slots:
    void przykladowyWiersz()
    {
        const TPolKonta lista = Czytaj({WierszStrony(Wiersz("07-03-15", "14:05:09"))});
        QCOMPARE(lista.size(), 1);
        QCOMPARE(lista[0].Data, ZbudujDataCzas(2007, 3, 15, 14, 5, 9));
        QCOMPARE(lista[0].Numer, QStringLiteral("0048221234567"));
        QCOMPARE(lista[0].CzasTrw, 90);
        QCOMPARE(lista[0].Koszt, 29);
    }

    void stronaBezTabeli_data()
    {
        QTest::addColumn<QString>("strona");
        const QString wiersz = WierszStrony(Wiersz("07-03-15", "14:05:09"));
        const QString pelna = StronaRozmow({wiersz});
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks only") << QStringLiteral(" \t\r\n\x01");
        QTest::newRow("no table") << QString(pelna).replace("callstable", "calls");
        QTest::newRow("no table end") << QString(pelna).replace("</table>", "</tabel>");
        QTest::newRow("end before start") << "</table>" + pelna.left(pelna.indexOf("</table>"));
        QTest::newRow("start marker at the end") << pelna.left(pelna.indexOf("<tr"));
    }

    void stronaBezTabeli()
    {
        QFETCH(QString, strona);
        TPolKonta lista{TPolaczenie{1, "stare", 5, 5}};
        CzytajListeRozmow(lista, strona);
        QVERIFY(lista.isEmpty());
    }

    void dataIGodzina_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("godzina");
        QTest::addColumn<bool>("czyta");
        QTest::addColumn<double>("wynik");
        QTest::newRow("two-digit year") << "07-03-15"
                                        << "14:05:09" << true << ZbudujDataCzas(2007, 3, 15, 14, 5, 9);
        QTest::newRow("four-digit year") << "2007-03-15"
                                         << "14:05:09" << true << ZbudujDataCzas(2007, 3, 15, 14, 5, 9);
        QTest::newRow("single digits, no seconds") << "7-3-5"
                                                   << "1:02" << true << ZbudujDataCzas(2007, 3, 5, 1, 2, 0);
        QTest::newRow("year 0") << "0-01-01"
                                << "00:00:00" << true << ZbudujDataCzas(2000, 1, 1);
        QTest::newRow("year 99") << "99-12-31"
                                 << "23:59:59" << true << ZbudujDataCzas(2099, 12, 31, 23, 59, 59);
        QTest::newRow("before the origin") << "1899-12-29"
                                           << "06:00:00" << true << ZbudujDataCzas(1899, 12, 29, 6);
        QTest::newRow("leap day") << "08-02-29"
                                  << "12:00:00" << true << ZbudujDataCzas(2008, 2, 29, 12);
        QTest::newRow("no leap day") << "07-02-29"
                                     << "12:00:00" << false << 0.0;
        QTest::newRow("month 13") << "07-13-01"
                                  << "12:00:00" << false << 0.0;
        QTest::newRow("day 0") << "07-03-00"
                               << "12:00:00" << false << 0.0;
        QTest::newRow("hour 24") << "07-03-15"
                                 << "24:00:00" << false << 0.0;
        QTest::newRow("minute 60") << "07-03-15"
                                   << "12:60:00" << false << 0.0;
        QTest::newRow("second 60") << "07-03-15"
                                   << "12:00:60" << false << 0.0;
        QTest::newRow("other separator") << "07/03/15"
                                         << "14:05:09" << false << 0.0;
        QTest::newRow("heading") << "Date"
                                 << "Time" << false << 0.0;
        QTest::newRow("no time") << "07-03-15"
                                 << "" << false << 0.0;
        QTest::newRow("hour alone") << "07-03-15"
                                    << "14" << false << 0.0;
        QTest::newRow("trailing text") << "07-03-15"
                                       << "14:05:09 x" << false << 0.0;
        QTest::newRow("five-digit year") << "02007-03-15"
                                         << "14:05:09" << false << 0.0;
    }

    void dataIGodzina()
    {
        QFETCH(QString, data);
        QFETCH(QString, godzina);
        QFETCH(bool, czyta);
        QFETCH(double, wynik);
        const TPolKonta lista = Czytaj({WierszStrony(Wiersz(data, godzina))});
        QCOMPARE(lista.size(), czyta ? 1 : 0);
        if (czyta)
            QCOMPARE(lista[0].Data, wynik);
    }

    void czasZTekstu_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("sekundy"); // -1: not a time
        QTest::newRow("h:m:s") << "00:01:30" << 90;
        QTest::newRow("single-digit hour") << "1:02:03" << 3723;
        QTest::newRow("two parts are h:m") << "02:30" << 9000;
        QTest::newRow("last second") << "23:59:59" << 86399;
        QTest::newRow("24 hours") << "24:00:00" << -1;
        QTest::newRow("minute 60") << "00:60:00" << -1;
        QTest::newRow("second 60") << "00:00:60" << -1;
        QTest::newRow("hour alone") << "5" << -1;
        QTest::newRow("four parts") << "1:02:03:04" << -1;
        QTest::newRow("empty seconds") << "1:02:" << -1;
        QTest::newRow("negative") << "-1:00" << -1;
        QTest::newRow("word") << "FREE!" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("many digits") << "000000000001:00" << -1;
        QTest::newRow("huge") << "99999999999999999999:00" << -1;
    }

    void czasZTekstu()
    {
        QFETCH(QString, tekst);
        QFETCH(int, sekundy);
        const auto czas = CzasZTekstu(tekst);
        QCOMPARE(czas.has_value(), sekundy >= 0);
        if (czas)
            QCOMPARE(*czas, sekundy);
    }

    void kosztZTekstu_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("grosze");
        QTest::newRow("free") << "FREE!" << 0;
        QTest::newRow("comma") << "0,05" << 5;
        QTest::newRow("exact cents") << "0.29" << 29;
        QTest::newRow("all two-decimal amounts exact") << "1.13" << 113;
        QTest::newRow("minus dropped") << "-0.05" << 5;
        QTest::newRow("third decimal truncated") << "0.054" << 5;
        QTest::newRow("truncated, not rounded") << "0.999" << 99;
        QTest::newRow("thousands and decimals") << "1.234,56" << 0;
        QTest::newRow("two points") << "1.2.3" << 0;
        QTest::newRow("currency around") << "\u20ac 12.34 EUR" << 1234;
        QTest::newRow("whole euro") << "3" << 300;
        QTest::newRow("point first") << ".5" << 50;
        QTest::newRow("point last") << "5." << 500;
        QTest::newRow("point alone") << "." << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("largest cents") << "21474836.47" << 2147483647;
        QTest::newRow("past 32 bits") << "21474836.48" << 0;
        QTest::newRow("huge") << "99999999999999999999999999.99" << 0;
        QTest::newRow("long fraction") << "1.2999999999999999999999999" << 129;
    }

    void kosztZTekstu()
    {
        QFETCH(QString, tekst);
        QFETCH(int, grosze);
        QCOMPARE(KosztZTekstu(tekst), grosze);
    }

    void komorki_data()
    {
        QTest::addColumn<QString>("numer");
        QTest::addColumn<QString>("zapisany");
        QTest::newRow("tags and entities") << "<a href=\"x?1\">0048&nbsp;22</a>&NBSP;"
                                           << "0048 22";
        QTest::newRow("stray closing bracket") << "12>34"
                                               << "1234";
        QTest::newRow("unclosed tag") << "555<b"
                                      << "555";
        QTest::newRow("control characters trimmed") << "\x01\t 123 \x1f"
                                                    << "123";
        QTest::newRow("other entities kept") << "&amp;1"
                                             << "&amp;1";
        QTest::newRow("300 characters") << QString(300, u'7') << QString(255, u'7');
    }

    void komorki()
    {
        QFETCH(QString, numer);
        QFETCH(QString, zapisany);
        const TPolKonta lista = Czytaj({WierszStrony(Wiersz("07-03-15", "14:05:09", "00:01:30", "0.29", numer))});
        QCOMPARE(lista.size(), 1);
        QCOMPARE(lista[0].Numer, zapisany);
    }

    void wycinanieKomorek()
    {
        QStringView wiersz = u"<td>a</td><td> b<i>c</i> </td>reszta";
        QCOMPARE(WytnijKomorke(wiersz), QStringLiteral("a"));
        QCOMPARE(WytnijKomorke(wiersz), QStringLiteral("bc"));
        // Without a cell end the rest of the row is the cell, and stays.
        QCOMPARE(WytnijKomorke(wiersz), QStringLiteral("reszta"));
        QCOMPARE(WytnijKomorke(wiersz), QStringLiteral("reszta"));
        QCOMPARE(wiersz, u"reszta");
    }

    void krotkiWierszPowtarzaReszte()
    {
        // Seven cells: cells 7 to 9 are all the rest of the row, so the duration text is
        // also read as the cost.
        TPolKonta lista;
        CzytajListeRozmow(lista, "<table class=\"callstable\" cellpadding=\"2\" cellspacing=\"0\" width=\"480\">"
                                 "<tr><td>07-03-15</td><td></td><td>14:05:09</td><td></td><td>123</td><td></td>"
                                 "<td>00:01:00</td></tr></table>");
        QCOMPARE(lista.size(), 1);
        QCOMPARE(lista[0].Numer, QStringLiteral("123"));
        QCOMPARE(lista[0].CzasTrw, 60);
        QCOMPARE(lista[0].Koszt, 10000);
    }

    void odrzuconeWierszeNieZostawiajaSladu()
    {
        const TPolKonta lista = Czytaj({WierszStrony(Wiersz("07-03-15", "10:00:00", "24:00:00")),
                                        WierszStrony(Wiersz("07-03-15", "11:00:00", "00:00:07", "FREE!")),
                                        WierszStrony(Wiersz("07-02-30", "12:00:00")),
                                        WierszStrony(Wiersz("07-03-16", "13:00:00", "1:00", "x"))});
        QCOMPARE(lista.size(), 2);
        QCOMPARE(lista[0], (TPolaczenie{ZbudujDataCzas(2007, 3, 15, 11), "0048221234567", 7, 0}));
        QCOMPARE(lista[1], (TPolaczenie{ZbudujDataCzas(2007, 3, 16, 13), "0048221234567", 3600, 0}));
    }

    void tekstPoOstatnimWierszu()
    {
        QString wiersz = WierszStrony(Wiersz("07-03-15", "14:05:09"));
        const QString bezKonca = wiersz.left(wiersz.indexOf("</td></tr>"));
        QCOMPARE(Czytaj({wiersz, bezKonca + "</tr>\n  "}).size(), 1);
        QCOMPARE(Czytaj({wiersz, bezKonca}).size(), 1);
    }

    void tabelaKonczySiePierwszymZnacznikiem()
    {
        // Rows after the first "</table>" belong to no table.
        const QString w = WierszStrony(Wiersz("07-03-15", "14:05:09"));
        QCOMPARE(Czytaj({w, "</table>", w}).size(), 1);
    }

    void listaZastepowana()
    {
        TPolKonta lista = Czytaj({WierszStrony(Wiersz("07-03-15", "14:05:09"))});
        CzytajListeRozmow(lista, StronaRozmow({WierszStrony(Wiersz("07-03-16", "14:05:09")),
                                               WierszStrony(Wiersz("07-03-17", "14:05:09"))}));
        QCOMPARE(lista.size(), 2);
        QCOMPARE(lista[0].Data, ZbudujDataCzas(2007, 3, 16, 14, 5, 9));
    }

    void wieleWierszyWKolejnosci()
    {
        // Random rows, some of them unreadable, each checked against what it was built from.
        QRandomGenerator los(20070315);
        QStringList wiersze;
        TPolKonta oczekiwane;
        for (int i = 0; i < 2000; ++i) {
            const int r = 1 + los.bounded(99), m = 1 + los.bounded(12), d = 1 + los.bounded(28);
            const int g = los.bounded(24), mi = los.bounded(60), s = los.bounded(60);
            const int czas = los.bounded(86400), grosze = los.bounded(100000);
            const bool zly = los.bounded(10) == 0;
            const QString numer = QString::number(los.generate64());
            wiersze << WierszStrony(
                {QStringLiteral("%1-%2-%3").arg(r).arg(m).arg(d), QStringLiteral("%1:%2:%3").arg(g).arg(mi).arg(s),
                 numer,
                 zly ? QStringLiteral("%1:00").arg(24 + czas % 100)
                     : QStringLiteral("%1:%2:%3").arg(czas / 3600).arg(czas / 60 % 60).arg(czas % 60),
                 QStringLiteral("%1,%2").arg(grosze / 100).arg(grosze % 100, 2, 10, QLatin1Char('0'))});
            if (!zly)
                oczekiwane << TPolaczenie{ZbudujDataCzas(2000 + r, m, d, g, mi, s), numer, czas, grosze};
        }
        QCOMPARE(Czytaj(wiersze), oczekiwane);
    }
};

QTEST_GUILESS_MAIN(TestListaRozmow)
#include "tst_ListaRozmow.moc"
