// The gradient label on a screen of two device pixels per point (run with QT_SCALE_FACTOR=2).
#include "components/Czcionki.h"
#include "components/WynLabel.h"

#include <QtTest>

class TestSkala : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ZarejestrujCzcionki();
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    void etykieta_data()
    {
        QTest::addColumn<TObrot>("obrot");
        QTest::addColumn<QSize>("rozmiar");
        QTest::newRow("upright") << ob0 << QSize(240, 40);
        QTest::newRow("a quarter turn") << ob90 << QSize(40, 240);
    }

    // Drawn in device pixels: a scaled-up bitmap would have every aligned block of
    // 2 x 2 pixels in one colour, and the label's size stays the same in points.
    void etykieta()
    {
        QFETCH(TObrot, obrot);
        QFETCH(QSize, rozmiar);
        TWynLabel l;
        l.setFont(Czcionka(Tahoma, 8, true));
        l.setText(QStringLiteral("Pobieranie danych"));
        l.UstawGradientTla(true);
        l.UstawKolorTla1(QColor(128, 128, 128));
        l.UstawKolorTla2(Qt::white);
        l.UstawObrot(obrot);
        l.resize(rozmiar / 2);
        const QImage obraz = l.Obraz();
        QCOMPARE(obraz.devicePixelRatio(), 2.0);
        QCOMPARE(obraz.size(), rozmiar);
        int drobnych = 0;
        for (int y = 0; y + 1 < obraz.height(); y += 2)
            for (int x = 0; x + 1 < obraz.width(); x += 2) {
                const QRgb a = obraz.pixel(x, y);
                drobnych += obraz.pixel(x + 1, y) != a || obraz.pixel(x, y + 1) != a || obraz.pixel(x + 1, y + 1) != a;
            }
        QVERIFY2(drobnych > 20, qPrintable(QString::number(drobnych)));
    }
};

QTEST_MAIN(TestSkala)
#include "tst_skala.moc"
