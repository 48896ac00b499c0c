#include "app/IkonyListy.h"
#include "app/RysujKonto.h"
#include "components/Czcionki.h"

#include "support/RekordyTestowe.h"

#include <QtTest>

namespace {

constexpr int W = 190;
const QColor Bialy(255, 255, 255);
const QColor Szary(128, 128, 128);
const QColor Czerwony(255, 0, 0);
const QColor Niebieski(0, 0, 255);
const QColor Granatowy(0, 0, 128);
const QColor Zielony(0, 128, 0);
const QColor Czarny(0, 0, 0);

struct TPrzypadek {
    TKonto konto;
    TKontoSts sts;
    TKonf konf = KonfDomyslna;
    int proba = 0;
};

const TDateTime gTeraz = ZbudujDataCzas(2026, 6, 17, 12, 0, 0); // a Wednesday

TKontoSts Odczytane(TDateTime kiedy = gTeraz - 0.1)
{
    TKontoSts s = ::Odczytane(kiedy, 1234, 30, 3600);
    s.SekNaDzien = {0, 600, 1200, 0, 60, 59, 7200};
    return s;
}

QImage Rysuj(const TPrzypadek &p)
{
    QImage obraz(W, WysokoscPozycji, QImage::Format_ARGB32_Premultiplied);
    RysujKonto(obraz, {p.konto, p.sts, p.konf, p.proba, gTeraz, Bialy});
    return obraz;
}

// Small text is smoothed, so hardly a pixel has the text's colour. A pixel counts as
// colour c when it is c laid over white with at least half coverage: every channel
// that c lowers below white gives the same coverage, and the others stay white.
bool Podobny(QRgb p, const QColor &c)
{
    const int kanaly[3][2] = {{qRed(p), c.red()}, {qGreen(p), c.green()}, {qBlue(p), c.blue()}};
    double pokrycie = -1;
    for (const auto &k : kanaly) {
        if (k[1] >= 250) {
            if (k[0] < 235)
                return false;
            continue;
        }
        const double a = (255.0 - k[0]) / (255.0 - k[1]);
        if (pokrycie < 0)
            pokrycie = a;
        else if (std::abs(a - pokrycie) > 0.2)
            return false;
    }
    return pokrycie >= 0.45 && pokrycie <= 1.1;
}

int Ile(const QImage &obraz, const QRect &obszar, const QColor &c)
{
    int n = 0;
    const QRect r = obszar.intersected(obraz.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += Podobny(obraz.pixel(x, y), c);
    return n;
}

// The rightmost column holding a pixel of the colour, -1 when none.
int Prawa(const QImage &obraz, const QRect &obszar, const QColor &c)
{
    const QRect r = obszar.intersected(obraz.rect());
    for (int x = r.right(); x >= r.left(); --x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (Podobny(obraz.pixel(x, y), c))
                return x;
    return -1;
}

bool Dokladnie(const QImage &obraz, int x, int y, const QColor &c) { return obraz.pixel(x, y) == c.rgb(); }

int ColW() { return QFontMetrics(Czcionka(Tahoma, 7)).horizontalAdvance(QStringLiteral("0000")); }

const QRect WierszStanu(24, 15, W - 24, 10);
const QRect WierszKonta(24, 25, W - 24, 10);
const QRect Ikona(4, 2, 16, 16);

} // namespace

Q_DECLARE_METATYPE(TPrzypadek)

class TestRysujKonto : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ZarejestrujCzcionki();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        QCOMPARE(TekstX(), 24);
    }

    // The image lists as the drawing expects them.
    void ikony()
    {
        const TIkonyListy &il = IkonyListy();
        for (const QImage &i : il.ilSts)
            QCOMPARE(i.size(), QSize(16, 16));
        for (const QImage &i : il.ilCB)
            QCOMPARE(i.size(), QSize(16, 16));
        QCOMPARE(il.ilLstTab.size(), QSize(8, 9));
        auto przezroczystych = [](const QImage &i) {
            int n = 0;
            for (int y = 0; y < i.height(); ++y)
                for (int x = 0; x < i.width(); ++x)
                    n += qAlpha(i.pixel(x, y)) == 0;
            return n;
        };
        QCOMPARE(przezroczystych(il.ilSts[csNieCzytano]), 256);
        for (int s : {csCzytanie, csOdczytano, csBlad})
            QVERIFY(przezroczystych(il.ilSts[s]) < 200);
        // The sum sign: black on a transparent ground.
        QCOMPARE(il.ilLstTab.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(qAlpha(il.ilLstTab.pixel(3, 1)), 0);
        // The two boxes differ only by the black tick.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (il.ilCB[0].pixel(x, y) != il.ilCB[1].pixel(x, y)) {
                    QCOMPARE(il.ilCB[1].pixel(x, y), qRgb(0, 0, 0));
                    QCOMPARE(il.ilCB[0].pixel(x, y), qRgb(255, 255, 255));
                }
        QVERIFY(!QImage(QStringLiteral(":/ikony/kestrova.png")).isNull());
        QVERIFY(!QImage(QStringLiteral(":/ikony/czytaj.png")).isNull());
    }

    void stanIIkona_data()
    {
        QTest::addColumn<TPrzypadek>("p");
        QTest::addColumn<QColor>("kolorStanu");
        QTest::addColumn<QColor>("kolorIkony"); // white: no icon
        TPrzypadek nie;
        QTest::newRow("never read") << nie << Niebieski << Bialy;
        TPrzypadek ok{{}, Odczytane()};
        QTest::newRow("read") << ok << Niebieski << Zielony;
        TPrzypadek stare{{}, Odczytane(gTeraz - 1.01)};
        QTest::newRow("read over a day ago") << stare << Czerwony << Zielony;
        TPrzypadek dzien{{}, Odczytane(gTeraz - 1.0)};
        QTest::newRow("read exactly a day ago") << dzien << Niebieski << Zielony;
        TPrzypadek blad;
        blad.sts.CzytSts = csBlad;
        blad.sts.DataOdczytu = gTeraz - 2;
        blad.sts.BladTxt = QStringLiteral("x");
        QTest::newRow("failed long ago") << blad << Niebieski << QColor(190, 0, 0);
        TPrzypadek czyt;
        czyt.sts.CzytSts = csCzytanie;
        czyt.sts.DataOdczytu = gTeraz;
        QTest::newRow("being read") << czyt << Niebieski << QColor(0, 130, 0);
    }

    void stanIIkona()
    {
        QFETCH(TPrzypadek, p);
        QFETCH(QColor, kolorStanu);
        QFETCH(QColor, kolorIkony);
        const QImage obraz = Rysuj(p);
        const QColor inny = kolorStanu == Czerwony ? Niebieski : Czerwony;
        QVERIFY(Ile(obraz, WierszStanu, kolorStanu) > 10);
        QCOMPARE(Ile(obraz, WierszStanu, inny), 0);
        if (kolorIkony == Bialy) {
            // The empty image leaves the name band as it is: every row one colour.
            for (int y = 2; y < 15; ++y)
                for (int x = 4; x < 20; ++x)
                    QCOMPARE(obraz.pixel(x, y), obraz.pixel(2, y));
        } else {
            QVERIFY(Ile(obraz, Ikona, kolorIkony) > 0);
            QVERIFY(obraz.pixel(10, 10) != obraz.pixel(2, 10));
        }
    }

    void poleWyboruILicznik_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("wybrane");
        QTest::addColumn<int>("proba");
        QTest::newRow("selected") << int(csOdczytano) << true << 0;
        QTest::newRow("not selected") << int(csNieCzytano) << false << 0;
        QTest::newRow("failed, selected") << int(csBlad) << true << 0;
        QTest::newRow("third attempt") << int(csCzytanie) << true << 2;
    }

    void poleWyboruILicznik()
    {
        QFETCH(int, status);
        QFETCH(bool, wybrane);
        QFETCH(int, proba);
        TPrzypadek p;
        p.konto.Wybrane = wybrane;
        p.sts.CzytSts = std::uint8_t(status);
        p.proba = proba;
        const QImage obraz = Rysuj(p);
        const QImage &cb = IkonyListy().ilCB[1];
        // The tick's first column: black in the ticked image, white in the other.
        QCOMPARE(cb.pixel(4, 8), qRgb(0, 0, 0));
        const QRect licznik(0, 19, 24, 10);
        if (status == csCzytanie) {
            QVERIFY(!Dokladnie(obraz, 5, 27, Szary));
            QVERIFY(Ile(obraz, licznik, Zielony) > 5);
            // Centred in the strip left of the texts.
            int lewa = 24, prawa = -1;
            for (int y = 19; y < 29; ++y)
                for (int x = 0; x < 24; ++x)
                    if (Podobny(obraz.pixel(x, y), Zielony)) {
                        lewa = std::min(lewa, x);
                        prawa = std::max(prawa, x);
                    }
            QVERIFY2(std::abs((lewa + prawa) - 23) <= 3, qPrintable(QStringLiteral("%1..%2").arg(lewa).arg(prawa)));
            QVERIFY(prawa - lewa >= 2 * QFontMetrics(Czcionka(Tahoma, 7)).horizontalAdvance(u'3'));
        } else {
            QVERIFY(Dokladnie(obraz, 5, 27, Szary));
            QCOMPARE(Dokladnie(obraz, 4 + 4, 26 + 8, Czarny), wybrane);
            QCOMPARE(Ile(obraz, licznik, Zielony), 0);
        }
    }

    void ostrzezenia_data()
    {
        QTest::addColumn<int>("kasa");
        QTest::addColumn<int>("dni");
        QTest::addColumn<bool>("wlaczone");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("czerwono");
        QTest::newRow("balance at the limit") << 100 << 30 << true << int(csOdczytano) << true;
        QTest::newRow("balance a cent above") << 101 << 30 << true << int(csOdczytano) << false;
        QTest::newRow("days at the limit") << 500 << 10 << true << int(csOdczytano) << true;
        QTest::newRow("days one above") << 500 << 11 << true << int(csOdczytano) << false;
        QTest::newRow("both low, warnings off") << 0 << 0 << false << int(csOdczytano) << false;
        QTest::newRow("low but never read") << 0 << 0 << true << int(csNieCzytano) << false;
        QTest::newRow("low but being read") << 0 << 0 << true << int(csCzytanie) << false;
    }

    void ostrzezenia()
    {
        QFETCH(int, kasa);
        QFETCH(int, dni);
        QFETCH(bool, wlaczone);
        QFETCH(int, status);
        QFETCH(bool, czerwono);
        TPrzypadek p{{}, Odczytane()};
        p.sts.CzytSts = std::uint8_t(status);
        p.sts.ileKasyLeft = kasa;
        p.sts.ileDaysLeft = dni;
        p.konf.OstrzMinEuro = p.konf.OstrzMinDni = wlaczone;
        p.konf.OstrzMinEuroWart = 100;
        p.konf.OstrzMinDniWart = 10;
        const QImage obraz = Rysuj(p);
        QCOMPARE(Ile(obraz, WierszKonta, Czerwony) > 0, czerwono);
        QVERIFY(Ile(obraz, WierszKonta, Granatowy) > 10);
    }

    // The end of the account line moves with the date and the day word.
    void liniaKonta()
    {
        auto koniec = [](int dni, bool data) {
            TPrzypadek p{{}, Odczytane()};
            p.sts.ileDaysLeft = dni;
            p.konf.PokDateKon = data;
            return Prawa(Rysuj(p), WierszKonta, Granatowy);
        };
        QVERIFY(koniec(30, true) > koniec(30, false) + 40);
        QCOMPARE(koniec(0, true), koniec(0, false));
        QVERIFY(koniec(1, false) > koniec(2, false)); // "1 dzień" is longer than "2 dni"
        TPrzypadek nie;
        nie.sts.ileDaysLeft = 30;
        nie.sts.DataOdczytu = gTeraz;
        nie.sts.CzytSts = csBlad;
        // A failed reading has no account line at all, dates or not.
        QCOMPARE(Ile(Rysuj(nie), WierszKonta, Granatowy), 0);
    }

    // On a screen of two device pixels per point the item is drawn in device pixels,
    // not as a bitmap scaled up, and keeps its layout in points.
    void gestyEkran()
    {
        TPrzypadek p{{}, Odczytane()};
        p.konto.Nazwa = QStringLiteral("Konto domowe");
        const QImage jeden = Rysuj(p);
        QImage dwa(2 * W, 2 * WysokoscPozycji, QImage::Format_ARGB32_Premultiplied);
        dwa.setDevicePixelRatio(2);
        RysujKonto(dwa, {p.konto, p.sts, p.konf, p.proba, gTeraz, Bialy});
        QCOMPARE(dwa.size(), jeden.size() * 2);

        // A scaled-up bitmap has every aligned block of 2 x 2 pixels in one colour.
        auto drobnych = [&dwa](const QRect &punkty) {
            int n = 0;
            for (int y = punkty.top(); y <= punkty.bottom(); ++y)
                for (int x = punkty.left(); x <= punkty.right(); ++x) {
                    const QRgb a = dwa.pixel(2 * x, 2 * y);
                    n += dwa.pixel(2 * x + 1, 2 * y) != a || dwa.pixel(2 * x, 2 * y + 1) != a
                         || dwa.pixel(2 * x + 1, 2 * y + 1) != a;
                }
            return n;
        };
        QVERIFY(drobnych(QRect(TekstX(), 0, W - TekstX(), 15)) > 20); // the name on its band
        QVERIFY(drobnych(WierszStanu) > 20);
        QVERIFY(drobnych(WierszKonta) > 20);

        // The texts end where they end at one pixel per point, give or take a glyph's hinting.
        for (const auto &[wiersz, kolor] : {std::pair{WierszStanu, Niebieski}, std::pair{WierszKonta, Granatowy}}) {
            const int naJeden = Prawa(jeden, wiersz, kolor);
            const int naDwa = Prawa(dwa, QRect(wiersz.topLeft() * 2, wiersz.size() * 2), kolor);
            QVERIFY(naJeden > TekstX());
            QVERIFY2(std::abs(naDwa / 2 - naJeden) <= 4, qPrintable(QStringLiteral("%1 %2").arg(naDwa).arg(naJeden)));
        }
        // The name band spans the item's width in points, not in device pixels.
        QCOMPARE(QColor(dwa.pixel(2 * W - 1, 20)), QColor(jeden.pixel(W - 1, 10)));
    }

    void tabelaMinut_data()
    {
        QTest::addColumn<bool>("suma");
        QTest::newRow("with sum column") << true;
        QTest::newRow("without") << false;
    }

    void tabelaMinut()
    {
        QFETCH(bool, suma);
        TPrzypadek p{{}, Odczytane()};
        p.konf.PokSumeMinWyg = suma;
        p.sts.SekNaDzien = {0, 600, 1200, -60, 60, 59, 7200};
        const QImage obraz = Rysuj(p);
        const int colW = ColW();
        for (int i = 0; i < 7; ++i) {
            const int colX = 24 + i * colW;
            for (int y = 47; y < 72; ++y)
                QVERIFY2(Dokladnie(obraz, colX - 1, y, Szary),
                         qPrintable(QStringLiteral("column %1, y %2").arg(i).arg(y)));
            QVERIFY(!Dokladnie(obraz, colX - 1, 46, Szary));
            const QRect minuty(colX, 59, colW - 1, 11);
            const std::int32_t m = p.sts.SekNaDzien[i] / 60;
            QCOMPARE(Ile(obraz, minuty, Czerwony) > 0, m == 0);
            QCOMPARE(Ile(obraz, minuty, Niebieski) > 0, m > 0);
            QVERIFY(Ile(obraz, QRect(colX, 46, colW - 1, 11), Czarny) > 0); // the day name
        }
        const int x7 = 24 + 7 * colW;
        QVERIFY(Dokladnie(obraz, 24 + 3, 58, Szary));
        QVERIFY(Dokladnie(obraz, x7 - 2, 58, Szary));
        QVERIFY(!Dokladnie(obraz, x7, 58, Szary));
        QCOMPARE(Dokladnie(obraz, x7 - 1, 50, Szary), suma);
        QCOMPARE(Dokladnie(obraz, x7 + 2, 47, Czarny), suma); // the sum sign's corner
        QCOMPARE(Ile(obraz, QRect(x7 + 2, 59, W - x7 - 2, 11), Czarny) > 0, suma);
        // Row labels end two pixels before the texts.
        QVERIFY(Ile(obraz, QRect(0, 59, 22, 11), Czarny) > 0);
        QVERIFY(qRed(obraz.pixel(23, 46)) > 200); // the label's end, above the first line
    }

    void nieczytaneBezMinut()
    {
        TPrzypadek p;
        const QImage obraz = Rysuj(p);
        const int colW = ColW();
        const QRect minuty(24, 59, 7 * colW, 13);
        QCOMPARE(Ile(obraz, minuty, Czerwony) + Ile(obraz, minuty, Niebieski), 0);
        // "b/d" in every day column and under the sum sign.
        for (int i = 0; i < 7; ++i)
            QVERIFY(Ile(obraz, QRect(24 + i * colW, 46, colW - 1, 11), Czarny) > 0);
        QVERIFY(Ile(obraz, QRect(24 + 7 * colW + 2, 59, 20, 11), Czarny) > 0);
    }

    void blad()
    {
        TPrzypadek p;
        p.sts.CzytSts = csBlad;
        p.sts.DataOdczytu = gTeraz;
        p.sts.BladTxt = QStringLiteral("Bardzo długi opis błędu, który nie mieści się w jednej linii "
                                       "i musi zostać złamany na kilka linii w dolnej części pozycji");
        const QImage obraz = Rysuj(p);
        QVERIFY(Ile(obraz, QRect(24, 25, 40, 10), Czarny) > 5); // "Błąd:"
        QCOMPARE(Ile(obraz, QRect(24, 25, W - 24, 10), Czerwony), 0);
        // The text is wrapped: red on at least three lines below y = 35.
        int linie = 0;
        for (int y = 35; y < 72; y += 11)
            linie += Ile(obraz, QRect(24, y, W - 24, 11), Czerwony) > 0;
        QVERIFY(linie >= 3);
        QCOMPARE(Ile(obraz, QRect(24, 59, W - 24, 13), Szary), 0); // no table
        QVERIFY(!Dokladnie(obraz, 23, 50, Szary));

        // Whole lines only: nothing red where a further line would be cut by the item's edge.
        const int wys = QFontMetrics(Czcionka(Tahoma, 7)).height();
        const int koniec = 35 + (72 - 35) / wys * wys;
        p.sts.BladTxt = p.sts.BladTxt.repeated(3);
        const QImage dlugi = Rysuj(p);
        QVERIFY(Ile(dlugi, QRect(24, koniec - wys, W - 24, wys), Czerwony) > 0);
        QCOMPARE(Ile(dlugi, QRect(0, koniec, W, 72 - koniec), Czerwony), 0);

        // A line break in the text starts a new line.
        p.sts.BladTxt = QStringLiteral("Serwer:\nbrak");
        const QImage dwieLinie = Rysuj(p);
        QVERIFY(Ile(dwieLinie, QRect(24, 35, W - 24, wys), Czerwony) > 0);
        QVERIFY(Ile(dwieLinie, QRect(24, 35 + wys, W - 24, wys), Czerwony) > 0);
        QCOMPARE(Ile(dwieLinie, QRect(70, 35, W - 70, 2 * wys), Czerwony), 0);

        p.sts.BladTxt.clear();
        QCOMPARE(Ile(Rysuj(p), QRect(24, 35, W - 24, 37), Czerwony), 0);
    }

    void pasekNazwy_data()
    {
        QTest::addColumn<bool>("stare");
        QTest::newRow("fresh") << false;
        QTest::newRow("stale") << true;
    }

    void pasekNazwy()
    {
        QFETCH(bool, stare);
        TPrzypadek p{{}, Odczytane(stare ? gTeraz - 2 : gTeraz - 0.5)};
        p.konto.Nazwa = QStringLiteral("IIIIIIII");
        const QImage obraz = Rysuj(p);
        // Grey at the top, one step towards white; white in the last band line.
        QVERIFY(Podobny(obraz.pixel(W - 1, 0), Szary));
        QVERIFY(Dokladnie(obraz, W - 1, 14, Bialy));
        // Letters are black; the grey of the band is not.
        auto ciemny = [&](int x, int y) {
            return qMax(qMax(qRed(obraz.pixel(x, y)), qGreen(obraz.pixel(x, y))), qBlue(obraz.pixel(x, y))) < 40;
        };
        int litery = 0, przed = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 84; ++x)
                (x < 24 ? przed : litery) += ciemny(x, y);
        QVERIFY(litery > 10);
        QCOMPARE(przed, 0);
        // Bold: every stem of the eight letters is at least two pixels wide.
        int stem = 0;
        for (int x = 24; x < W; ++x)
            stem += ciemny(x, 8);
        QVERIFY2(stem >= 16, qPrintable(QString::number(stem)));
        // Italic letters lean right: their upper half sits further right than the lower.
        int gora = 0, dol = 0;
        int ileGora = 0, ileDol = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 24; x < 84; ++x)
                if (ciemny(x, y))
                    (y < 7 ? gora : dol) += x, ++(y < 7 ? ileGora : ileDol);
        QVERIFY(ileGora > 0 && ileDol > 0);
        const double pochylenie = double(gora) / ileGora - double(dol) / ileDol;
        QVERIFY2(stare ? pochylenie >= 0.7 : std::abs(pochylenie) < 0.3, qPrintable(QString::number(pochylenie)));
    }
};

QTEST_MAIN(TestRysujKonto)
#include "tst_rysujkonto.moc"
