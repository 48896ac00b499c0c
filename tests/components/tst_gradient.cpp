/*
 * Paints gradients, aligned text and labels into small images and checks them pixel by pixel. The
 * helpers at the top make an image of one known colour, draw into it and find the rectangle that a
 * colour, or anything but that colour, takes up. The tests go from the bare gradient through the
 * text functions to TWynLabel, whose picture is read with Obraz or by grabbing the widget. Exact
 * colour comparisons rely on letters drawn without smoothing, and expected positions come from the
 * metrics of the same font.
 */
#include "components/Gradient.h"
#include "components/WynLabel.h"

#include <QPainter>
#include <QTest>

namespace {

// The colour around a painted area. The tests that measure with it paint with colours that differ
// from it, since a painted pixel of this colour would count as untouched.
const QColor Tlo(10, 20, 30);

QImage Obrazek(int w, int h, QColor c = Qt::white)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(c);
    return i;
}

// The smallest rectangle holding every pixel of colour `c` (or of any other colour).
QRect ZakresKoloru(const QImage &i, QColor c, bool inny = false)
{
    // Starts as a null rectangle, and uniting a null one with a pixel gives just that pixel. With
    // no match it stays null, which Zawiera reports as false and pustyProstokat checks with
    // isNull.
    QRect r;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (((i.pixel(x, y) & 0xFFFFFF) == (c.rgb() & 0xFFFFFF)) != inny)
                r |= QRect(x, y, 1, 1);
    return r;
}

QRect Zakres(const QImage &i, QColor tlo) { return ZakresKoloru(i, tlo, true); }

bool Zawiera(const QImage &i, QColor c) { return ZakresKoloru(i, c).isValid(); }

QFont FontOstry()
{
    QFont f(QStringLiteral("DejaVu Sans"), 12);
    // Smoothed edges would mix letter and background into colours that the tests do not expect;
    // without them a letter's pixel has exactly the letter's colour.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// The letters run from black to blue and the background from b1 to white. Green and red are passed
// as the two key colours, which must not remain in the result, and the frame around r keeps Tlo so
// that painting outside it shows.
QImage Gradientowy(const QString &tekst, QRect r, int x, int y, int kodTla, int kodLiter, bool przezroczysty,
                   QColor b1 = QColor(128, 128, 128))
{
    QImage i = Obrazek(120, 60, Tlo);
    QPainter p(&i);
    p.setFont(FontOstry());
    PiszTekstGradientowy(p, tekst, r, x, y, Qt::black, Qt::blue, b1, Qt::white, QColor(0, 255, 0), QColor(255, 0, 0),
                         kodTla, kodLiter, przezroczysty);
    return i;
}

// The parent owns the label and deletes it, so a test keeps only a plain pointer to it.
TWynLabel *Etykieta(QWidget *rodzic, QSize rozmiar, const QString &tekst)
{
    auto *l = new TWynLabel(rodzic);
    l->setFont(FontOstry());
    l->setText(tekst);
    l->resize(rozmiar);
    return l;
}

} // namespace

class TstGradient : public QObject {
    Q_OBJECT

private slots:
    void kroki_data()
    {
        QTest::addColumn<QColor>("start");
        QTest::addColumn<QColor>("koniec");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("czerwone"); // the red channel of every line
        // Line k, counted from 0, has the colour start + (end - start) * (k + 1) / n. Here that is
        // 2.5 and 5, and the tie 2.5 goes to the even 2; in the next row 1.5 goes to 2, also even.
        QTest::newRow("ties go to even") << QColor(0, 0, 0) << QColor(5, 0, 0) << 2 << QList<int>{2, 5};
        QTest::newRow("ties go to even upwards") << QColor(0, 0, 0) << QColor(3, 0, 0) << 2 << QList<int>{2, 3};
        // The exact values are 7.5, 5, 2.5 and 0; the ties go up to 8 and down to 2, so rounding
        // follows the even neighbour and not the direction of the gradient.
        QTest::newRow("falling") << QColor(10, 0, 0) << QColor(0, 0, 0) << 4 << QList<int>{8, 5, 2, 0};
        QTest::newRow("first line is one step on")
            << QColor(0, 0, 0) << QColor(255, 0, 0) << 3 << QList<int>{85, 170, 255};
        QTest::newRow("one line is the end colour") << QColor(0, 0, 0) << QColor(200, 0, 0) << 1 << QList<int>{200};
    }
    void kroki()
    {
        QFETCH(QColor, start);
        QFETCH(QColor, koniec);
        QFETCH(int, n);
        QFETCH(QList<int>, czerwone);
        for (TTypGradientu typ : {tgPoziomy, tgPionowy}) {
            // The image is larger than the rectangle on every side, so a line too many changes the
            // measured range. The rows use no green, which keeps their colours apart from Tlo.
            QImage i = Obrazek(n + 4, n + 4, Tlo);
            const QRect r = typ == tgPoziomy ? QRect(2, 1, n, 3) : QRect(1, 2, 3, n);
            {
                QPainter p(&i);
                RysujGradient(p, r, start, koniec, typ);
            }
            QCOMPARE(Zakres(i, Tlo), r);
            for (int k = 0; k < n; ++k) {
                // The points a and b are the two ends of one line across the gradient; equal
                // colours there show that the line was drawn over the full width of the rectangle.
                const QPoint a = typ == tgPoziomy ? QPoint(r.left() + k, r.top()) : QPoint(r.left(), r.top() + k);
                const QPoint b = typ == tgPoziomy ? QPoint(r.left() + k, r.bottom()) : QPoint(r.right(), r.top() + k);
                QCOMPARE(QColor(i.pixel(a)).red(), czerwone[k]);
                QCOMPARE(i.pixel(a), i.pixel(b));
            }
        }
    }

    void wszystkieKanaly()
    {
        QImage i = Obrazek(10, 2);
        QPainter p(&i);
        RysujGradient(p, QRect(0, 0, 10, 2), QColor(0, 100, 250), QColor(100, 0, 50), tgPoziomy);
        // Each channel moves by a tenth of its own difference: red 0 + 10, green 100 - 10, blue
        // 250 - 20.
        QCOMPARE(QColor(i.pixel(0, 0)), QColor(10, 90, 230));
        QCOMPARE(QColor(i.pixel(9, 1)), QColor(100, 0, 50));
    }

    void pustyProstokat()
    {
        QImage i = Obrazek(8, 8, Tlo);
        QPainter p(&i);
        RysujGradient(p, QRect(2, 2, 0, 5), Qt::black, Qt::white, tgPoziomy);
        RysujGradient(p, QRect(2, 2, 5, 0), Qt::black, Qt::white, tgPionowy);
        p.end();
        QVERIFY(Zakres(i, Tlo).isNull());
    }

    void tekstWyrownany_data()
    {
        // Mode 0 puts the text at the margin, 1 centres it and 2 sets it against the far edge less
        // the margin. The margins passed below are 2 across and 3 down, so left top starts at (22,
        // 13) in the image.
        QTest::addColumn<int>("trybX");
        QTest::addColumn<int>("trybY");
        QTest::addColumn<int>("x"); // from the rectangle's corner (20, 10) of a 200 x 60 rectangle
        QTest::addColumn<int>("y");
        const int tw = QFontMetrics(FontOstry()).horizontalAdvance(QStringLiteral("HHH"));
        const int th = QFontMetrics(FontOstry()).height();
        // Whole-number division drops the half pixel when the space left over is odd, and the
        // function has to round the same way.
        const int sx = (200 - tw) / 2, sy = (60 - th) / 2;
        const int px = 200 - tw - 2, py = 60 - th - 3;
        QTest::newRow("left top") << 0 << 0 << 2 << 3;
        QTest::newRow("left centre") << 0 << 1 << 2 << sy;
        QTest::newRow("left bottom") << 0 << 2 << 2 << py;
        QTest::newRow("centre top") << 1 << 0 << sx << 3;
        QTest::newRow("centre centre") << 1 << 1 << sx << sy;
        QTest::newRow("right bottom") << 2 << 2 << px << py;
        QTest::newRow("right centre") << 2 << 1 << px << sy;
        // For other modes the text starts at 0 in the image and not at the rectangle's corner,
        // hence -20 and -10 as seen from (20, 10).
        QTest::newRow("other modes at 0") << 3 << -1 << -20 << -10;
    }
    void tekstWyrownany()
    {
        QFETCH(int, trybX);
        QFETCH(int, trybY);
        QFETCH(int, x);
        QFETCH(int, y);
        QImage i = Obrazek(260, 90);
        QPainter p(&i);
        p.setFont(FontOstry());
        p.setBrush(QColor(0, 0, 255)); // paints the text's cell, so the cell can be found
        PiszTekstWyrownany(p, QRect(20, 10, 200, 60), QStringLiteral("HHH"), trybX, trybY, 2, 3);
        p.end();
        const QFontMetrics fm(FontOstry());
        QCOMPARE(Zakres(i, Qt::white), QRect(20 + x, 10 + y, fm.horizontalAdvance(QStringLiteral("HHH")), fm.height()));
        QCOMPARE(QColor(i.pixel(20 + x, 10 + y)), QColor(0, 0, 255));
    }

    void kluczeZnikaja_data()
    {
        QTest::addColumn<int>("kodTla");
        QTest::addColumn<int>("kodLiter");
        QTest::newRow("gradient letters on a gradient") << 1 << 1;
        QTest::newRow("vertical letters on a vertical gradient") << 2 << 5;
        QTest::newRow("plain letters on a plain background") << 0 << 0;
    }
    void kluczeZnikaja()
    {
        QFETCH(int, kodTla);
        QFETCH(int, kodLiter);
        const QRect r(10, 5, 100, 40);
        const QImage i = Gradientowy(QStringLiteral("Ważne & HH"), r, -1, -1, kodTla, kodLiter, false);
        QVERIFY(!Zawiera(i, QColor(0, 255, 0)));
        QVERIFY(!Zawiera(i, QColor(255, 0, 0)));
        QCOMPARE(Zakres(i, Tlo), r); // an opaque composition covers exactly its rectangle
        // The letters are there, in a colour of the letters' gradient.
        int litery = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c(i.pixel(x, y));
                // Black to blue has neither red nor green, while the background has at least 128
                // of both, so this condition picks out letter pixels alone.
                if (c.red() == 0 && c.green() == 0)
                    ++litery;
            }
        QVERIFY(litery > 20);
    }

    void tloListyKont()
    {
        // The main list: a black name on a grey-to-white vertical gradient.
        const QRect r(0, 0, 120, 20);
        const QImage i = Gradientowy(QStringLiteral("Konto"), r, 4, 2, 2, 0, false);
        // Grey 128 rises to 255 over 20 lines, so the first line is 128 + 127 / 20 = 134.35,
        // rounded to 134. Column 119 is read because the name starts at the left and does not
        // reach it.
        QCOMPARE(QColor(i.pixel(119, 0)), QColor(134, 134, 134));
        QCOMPARE(QColor(i.pixel(119, 19)), QColor(Qt::white));
        QVERIFY(Zawiera(i, Qt::black));
    }

    void polozenieTekstu()
    {
        const QRect r(10, 5, 100, 40);
        const QFontMetrics fm(FontOstry());
        const QString t = QStringLiteral("Abc");
        // A position of -1 centres the text in r. The explicit position for comparison is counted
        // from the image's corner, which is why r.left() and r.top() are added to it.
        const QImage srodek = Gradientowy(t, r, -1, -1, 0, 0, false, Qt::white);
        const QImage wskazany = Gradientowy(t, r, r.left() + (100 - fm.horizontalAdvance(t)) / 2,
                                            r.top() + (40 - fm.height()) / 2, 0, 0, false, Qt::white);
        QCOMPARE(srodek, wskazany);
        // Cropping to r removes the Tlo frame, which would otherwise count as not white and hide
        // the size of the text. Moving the position from (20, 10) to (23, 14) must then shift the
        // letters by (3, 4).
        const QRect a = Zakres(Gradientowy(t, r, 20, 10, 0, 0, false, Qt::white).copy(r), Qt::white);
        const QRect b = Zakres(Gradientowy(t, r, 23, 14, 0, 0, false, Qt::white).copy(r), Qt::white);
        QCOMPARE(b, a.translated(3, 4));
    }

    void przezroczystyZwyklymTlem()
    {
        const QRect r(10, 5, 100, 40);
        const QImage i = Gradientowy(QStringLiteral("HH"), r, -1, -1, 0, 0, true, Qt::white);
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x) {
                const QColor c(i.pixel(x, y));
                // With a plain transparent background the white of b1 must not appear anywhere: a
                // pixel is either the untouched Tlo or a black letter.
                QVERIFY(c == Tlo || c == QColor(Qt::black));
            }
        QVERIFY(Zawiera(i, Qt::black));
    }

    void etykietaDomyslna()
    {
        TWynLabel l;
        QCOMPARE(l.size(), QSize(40, 20));
        QCOMPARE(l.KolorTla1(), QColor(255, 0, 0));
        QCOMPARE(l.KolorTla2(), QColor(0, 255, 0));
        QCOMPARE(l.KolorTransparentL(), QColor(128, 0, 0));
        QCOMPARE(l.KolorTransparentT(), QColor(0, 128, 0));
        QCOMPARE(l.PrzesTekstuX(), 1);
        QVERIFY(l.GradientLiter() && l.GradientTla() && !l.Transparent());
        QCOMPARE(l.Obrot(), ob0);
    }

    void etykietaPionowaZLewej()
    {
        QWidget rodzic;
        TWynLabel *l = Etykieta(&rodzic, {120, 40}, QStringLiteral("Nagłówek"));
        l->UstawGradientLiter(false);
        l->UstawTypGradientuTla(tgPionowy);
        l->UstawKolorTla1(QColor(0, 0, 200));
        l->UstawKolorTla2(QColor(0, 200, 0));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(255, 255, 0));
        l->setPalette(p);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

        const QImage i = l->Obraz();
        // Over 40 rows the first is one step on: green 200 / 40 = 5 and blue 200 - 5 = 195. The
        // column at the right edge is clear of the left-aligned letters.
        QCOMPARE(QColor(i.pixel(119, 0)), QColor(0, 5, 195));
        QCOMPARE(QColor(i.pixel(119, 39)), QColor(0, 200, 0));
        const QRect litery = ZakresKoloru(i, QColor(255, 255, 0));
        QVERIFY(litery.left() >= 1 && litery.left() <= 3); // the margin plus the glyph's bearing

        l->UstawPrzesTekstuX(5);
        const QRect przesuniete = ZakresKoloru(l->Obraz(), QColor(255, 255, 0));
        // The margin goes from its default 1 to 5, so the letters move by 4 and keep their height.
        QCOMPARE(przesuniete, litery.translated(4, 0));

        // Centred: the text's cell starts (height - text height) / 2 from the top.
        l->UstawPrzesTekstuY(0);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const QRect naGorze = ZakresKoloru(l->Obraz(), QColor(255, 255, 0));
        QCOMPARE(przesuniete.top() - naGorze.top(), (40 - QFontMetrics(FontOstry()).height()) / 2);
    }

    void przezroczystosc()
    {
        QWidget rodzic;
        rodzic.resize(60, 30);
        rodzic.setAutoFillBackground(true);
        QPalette pr = rodzic.palette();
        pr.setColor(QPalette::Window, QColor(0, 0, 255));
        rodzic.setPalette(pr);
        TWynLabel *l = Etykieta(&rodzic, {60, 30}, QString());
        l->UstawTypGradientuTla(tgPionowy);
        l->UstawKolorTla1(QColor(200, 0, 0));
        l->UstawKolorTla2(Qt::white);
        l->UstawTransparent(true);
        l->UstawGradientTla(true);
        // Turning the background gradient on switches transparency off, so it has to be set again
        // after that call, as is done below.
        QVERIFY(!l->Transparent());
        QCOMPARE(QColor(rodzic.grab().toImage().pixel(5, 29)), QColor(Qt::white));
        l->UstawTransparent(true);
        const QImage i = rodzic.grab().toImage();
        QCOMPARE(QColor(i.pixel(5, 29)), QColor(0, 0, 255));     // the white line shows the parent
        // Row 28 is step 29 of 30: red 200 + 55 * 29 / 30 = 253.17 gives 253, and green and blue
        // 246.5 go to the even 246. Nearly white is not white, so the pixel stays opaque.
        QCOMPARE(QColor(i.pixel(5, 28)), QColor(253, 246, 246)); // the line before it does not

        // A plain background shows only the letters.
        l->setText(QStringLiteral("HH"));
        l->UstawGradientTla(false);
        l->UstawGradientLiter(false);
        l->UstawTransparent(true);
        QPalette pl = l->palette();
        pl.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(pl);
        const QImage j = rodzic.grab().toImage();
        bool litery = false;
        for (int y = 0; y < j.height(); ++y)
            for (int x = 0; x < j.width(); ++x) {
                const QColor c(j.pixel(x, y));
                QVERIFY(c == QColor(0, 0, 255) || c == QColor(Qt::black));
                litery |= c == QColor(Qt::black);
            }
        QVERIFY(litery);
    }

    void marginesyMinusJedenCentruja()
    {
        QWidget rodzic;
        TWynLabel *a = Etykieta(&rodzic, {100, 30}, QStringLiteral("Abc"));
        TWynLabel *b = Etykieta(&rodzic, {100, 30}, QStringLiteral("Abc"));
        // On the label too, -1 in either direction means centred, so the picture must equal one
        // with the centred offsets worked out by hand.
        a->UstawPrzesTekstuX(-1);
        a->UstawPrzesTekstuY(-1);
        const QFontMetrics fm(FontOstry());
        b->UstawPrzesTekstuX((100 - fm.horizontalAdvance(QStringLiteral("Abc"))) / 2);
        b->UstawPrzesTekstuY((30 - fm.height()) / 2);
        QCOMPARE(a->Obraz(), b->Obraz());
    }

    void obroty_data()
    {
        QTest::addColumn<int>("obrot");
        QTest::newRow("90") << int(ob90);
        QTest::newRow("180") << int(ob180);
        QTest::newRow("270") << int(ob270);
    }
    void obroty()
    {
        QFETCH(int, obrot);
        const auto o = TObrot(obrot);
        // A quarter turn swaps the sides, so the turned label is made 20 x 100 to hold the 100 x
        // 20 picture without cutting or padding.
        const bool cwierc = o == ob90 || o == ob270;
        QWidget rodzic;
        TWynLabel *plaska = Etykieta(&rodzic, {100, 20}, QStringLiteral("AB"));
        TWynLabel *obrocona = Etykieta(&rodzic, cwierc ? QSize(20, 100) : QSize(100, 20), QStringLiteral("AB"));
        obrocona->UstawObrot(o);
        const QImage z = plaska->Obraz(), c = obrocona->Obraz();
        QCOMPARE(c.size(), obrocona->size());
        const int sw = z.width(), sh = z.height();
        for (int y = 0; y < sh; ++y)
            for (int x = 0; x < sw; ++x) {
                // Where the flat picture's pixel (x, y) lands. For its corner (0, 0) at 100 x 20
                // that is (19, 0) after 90, which is clockwise, (99, 19) after 180 and (0, 99)
                // after 270.
                const QPoint cel = o == ob90    ? QPoint(sh - 1 - y, x)
                                   : o == ob180 ? QPoint(sw - 1 - x, sh - 1 - y)
                                                : QPoint(y, sw - 1 - x);
                QCOMPARE(c.pixel(cel), z.pixel(x, y));
            }
        // The painted label shows the turned picture.
        QCOMPARE(obrocona->grab().toImage().convertToFormat(QImage::Format_RGB32), c);
    }
};

QTEST_MAIN(TstGradient)
#include "tst_gradient.moc"
