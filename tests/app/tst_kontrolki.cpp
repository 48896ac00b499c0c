/*
 * Tests fonts and two self-painted controls by what ends up on the screen. Font requests are
 * checked through the font that is really used, and the button and the list are grabbed as images
 * and examined at chosen pixels. The list is also driven with keys and wheel events, where the
 * item height and the viewport size fix the expected positions. The steps within a test build on
 * each other, as selection, scroll position and focus carry over.
 */
#include "app/BitBtnWithColor.h"
#include "app/ListaRysowana.h"
#include "components/Czcionki.h"

#include <QFontInfo>
#include <QPainter>
#include <QWheelEvent>
#include <QtTest>

class TestKontrolki : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZarejestrujCzcionki(); }

    void czcionki_data()
    {
        QTest::addColumn<QString>("rodzina");
        QTest::addColumn<QString>("zastepcza");
        QTest::addColumn<bool>("stalaSzerokosc");
        QTest::newRow("Tahoma") << "Tahoma"
                                << "Liberation Sans" << false;
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans" << false;
        QTest::newRow("Courier New") << "Courier New"
                                     << "Liberation Mono" << true;
    }

    void czcionki()
    {
        QFETCH(QString, rodzina);
        QFETCH(QString, zastepcza);
        QFETCH(bool, stalaSzerokosc);
        // QFontInfo describes the font the system found, while QFont would just repeat the family
        // that was asked for.
        const QFontInfo info(Czcionka(rodzina, 8));
        QCOMPARE(info.family(), zastepcza);
        QCOMPARE(info.fixedPitch(), stalaSzerokosc);
        // Points as the layout means them: 96 pixels per inch whatever the screen.
        QCOMPARE(info.pixelSize(), 11);
        QCOMPARE(QFontInfo(Czcionka(rodzina, 7)).pixelSize(), 9);
    }

    // Up: raised edges on the face colour; pressed: a frame and the caption one pixel
    // right and down; focused: a dotted rectangle four pixels inside the edge.
    void przyciskZKolorem()
    {
        TBitBtnWithColor b(QStringLiteral("Przerwij"));
        b.setColor(QColor(255, 0, 0));
        b.setFont(Czcionka(Tahoma, 8, true));
        QPalette pal = b.palette();
        pal.setColor(QPalette::ButtonText, Qt::white);
        b.setPalette(pal);
        b.resize(75, 21);
        auto obraz = [&] { return b.grab().toImage(); };
        // Finds the first white pixel of the leftmost column that has one, or (-1, -1). The margin
        // of five pixels keeps the white raised edge and the focus rectangle out of the search, so
        // what it finds is the caption.
        auto bialeOd = [](const QImage &o) {
            for (int x = 5; x < o.width() - 5; ++x)
                for (int y = 5; y < o.height() - 5; ++y)
                    if (o.pixelColor(x, y) == Qt::white)
                        return QPoint(x, y);
            return QPoint(-1, -1);
        };

        const QImage gora = obraz();
        QCOMPARE(gora.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(gora.pixelColor(74, 20), QColor(Qt::black));
        QCOMPARE(gora.pixelColor(37, 2), QColor(255, 0, 0));
        const QPoint napisGora = bialeOd(gora);
        QVERIFY(napisGora.x() > 0);
        // Column 4 is where the focus rectangle would run; the face colour here shows that none is
        // drawn without focus.
        QCOMPARE(gora.pixelColor(4, 10), QColor(255, 0, 0));

        b.setDown(true);
        const QImage wcisniety = obraz();
        QCOMPARE(wcisniety.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(wcisniety.pixelColor(1, 1), QColor(128, 128, 128));
        QCOMPARE(bialeOd(wcisniety), napisGora + QPoint(1, 1));
        b.setDown(false);

        b.show();
        b.setFocus();
        QTRY_VERIFY(b.hasFocus());
        const QImage fokus = obraz();
        int kropki = 0;
        for (int x = 4; x <= 70; ++x)
            kropki += fokus.pixelColor(x, 4) == Qt::black;
        // Columns 4 to 70 are 67 pixels, and a dotted line blackens about every second one, some
        // 33. A solid line or a missing one falls outside the limits.
        QVERIFY2(kropki > 25 && kropki < 40, qPrintable(QString::number(kropki)));
        QCOMPARE(fokus.pixelColor(3, 10), QColor(255, 0, 0));

        // Disabled: the face loses its colour, the caption turns grey over a white shadow.
        auto szare = [](const QImage &o) {
            int n = 0;
            for (int x = 5; x < o.width() - 5; ++x)
                for (int y = 5; y < o.height() - 5; ++y)
                    n += o.pixelColor(x, y) == QColor(128, 128, 128);
            return n;
        };
        // The enabled button has no grey of this shade inside the margin, so the grey counted
        // after disabling comes from the caption.
        QCOMPARE(szare(gora), 0);
        b.setEnabled(false);
        const QImage wylaczony = obraz();
        QVERIFY(szare(wylaczony) > 10);
        QCOMPARE(wylaczony.pixelColor(37, 2), b.palette().color(QPalette::Disabled, QPalette::Button));
        QCOMPARE(wylaczony.pixelColor(4, 10), b.palette().color(QPalette::Disabled, QPalette::Button));
    }

    // The owner-drawn list: keys move the selection and keep it in view, the wheel
    // scrolls by three items a notch, the focused item wears an inverted dotted frame.
    void listaRysowana()
    {
        TListaRysowana lista;
        lista.UstawOnDrawItem([](QPainter &p, int, const QRect &r) { p.fillRect(r, Qt::white); });
        lista.SetItemHeight(20);
        lista.SetCount(10);
        // The frame is added on both sides to leave a viewport 100 pixels high, which shows
        // exactly five items of 20 pixels.
        lista.resize(120, 100 + 2 * lista.frameWidth());
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        QCOMPARE(lista.ItemIndex(), -1);
        QTest::keyClick(&lista, Qt::Key_Down);
        QCOMPARE(lista.ItemIndex(), 0);
        QTest::keyClick(&lista, Qt::Key_End);
        QCOMPARE(lista.ItemIndex(), 9);
        // With item 9 at the bottom of five visible rows, the top one is 9 - 4 = 5.
        QCOMPARE(lista.TopIndex(), 5);
        QTest::keyClick(&lista, Qt::Key_Home);
        QCOMPARE(lista.TopIndex(), 0);
        QCOMPARE(lista.ItemAtPos(QPoint(5, 99)), 4);
        lista.SetItemIndex(5);
        lista.SetCount(3);
        // Three items fill rows 0 to 59, so a point at 61 lies below the last one and belongs to
        // no item.
        QCOMPARE(lista.ItemAtPos(QPoint(5, 61)), -1);
        QCOMPARE(lista.ItemIndex(), -1); // the selected item went away
        lista.SetCount(10);

        auto krec = [&](int kat) {
            QWheelEvent e(QPointF(10, 10), lista.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, kat), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(lista.viewport(), &e);
        };
        krec(-120);
        QCOMPARE(lista.TopIndex(), 3);
        // A notch is 120 units. Half of one moves nothing yet but is remembered, and the next half
        // completes it.
        krec(-60);
        QCOMPARE(lista.TopIndex(), 3);
        krec(-60);
        // Three more items would make 6, but the last possible top is 10 - 5 = 5.
        QCOMPARE(lista.TopIndex(), 5);
        // Five notches up are worth 15 items; the list stops at the first.
        krec(600);
        QCOMPARE(lista.TopIndex(), 0);

        lista.SetItemIndex(1);
        lista.setFocus();
        QTRY_VERIFY(lista.hasFocus());
        QImage obraz = lista.viewport()->grab().toImage();
        int czarne = 0;
        // Item 1 covers rows 20 to 39, so row 20 is the top edge of its frame. Of 100 pixels on
        // white about half turn black when a dotted line is inverted.
        for (int x = 0; x < 100; ++x)
            czarne += obraz.pixelColor(x, 20) == Qt::black;
        QVERIFY2(czarne > 40 && czarne < 60, qPrintable(QString::number(czarne)));
        QCOMPARE(obraz.pixelColor(10, 30), QColor(Qt::white));
        lista.clearFocus();
        QTRY_VERIFY(!lista.hasFocus());
        obraz = lista.viewport()->grab().toImage();
        // Two neighbouring pixels are checked because a dotted line could leave one of them white.
        QCOMPARE(obraz.pixelColor(2, 20), QColor(Qt::white));
        QCOMPARE(obraz.pixelColor(3, 20), QColor(Qt::white));
    }
};

QTEST_MAIN(TestKontrolki)
#include "tst_kontrolki.moc"
