/*
 * Compares TPasekZakladek, a scrolling tab bar, with Qt's QTabBar and then tests its input
 * handling by itself. The look test builds a window around each bar, puts both through the same
 * selections, button clicks, touchpad strokes and resizing, and expects equal geometry and
 * identical pixels. The other tests use TPasekZakladek alone: keys sent to the bar or to the field
 * below it, mouse and wheel, replacing the tabs, and what a screen reader finds. Windows are built
 * anew for each run, so no tab state passes from one to the next.
 */
#include "components/Czcionki.h"
#include "components/PasekZakladek.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

QStringList Nazwy(int ile)
{
    QStringList n;
    for (int i = 0; i < ile; ++i)
        n << QStringLiteral("Konto numer %1").arg(i);
    return n;
}

// A window with the bar above a text field, as the billing view has it.
template <class TPasek> struct TOkno {
    // Must stay the first member: the bar and the field are created with it as their parent, and
    // its destructor deletes them both.
    QWidget okno;
    TPasek *pasek = new TPasek(&okno);
    QLineEdit *pole = new QLineEdit(&okno);
    explicit TOkno(Qt::LayoutDirection kierunek = Qt::LeftToRight)
    {
        // Set on the window, so that the bar and the field inherit the direction from it.
        okno.setLayoutDirection(kierunek);
        okno.setFont(Czcionka(Tahoma, 8));
        auto *uklad = new QVBoxLayout(&okno);
        uklad->setContentsMargins(1, 1, 1, 1);
        uklad->setSpacing(0);
        uklad->addWidget(pasek);
        uklad->addWidget(pole);
        // With a margin of 1 on each side the bar gets 460 of the 462 pixels, too few for the rows
        // of 40 tabs, which therefore have to scroll.
        okno.resize(462, 80);
    }
};

// Qt's bar as the billing view used to set it up: the picture to match.
struct TWzor : QTabBar {
    explicit TWzor(QWidget *rodzic) : QTabBar(rodzic)
    {
        setExpanding(false);
        setUsesScrollButtons(true);
    }
    // Appends to the tabs already there, so it is called once on each new bar. QTabBar takes a
    // single ampersand for a mnemonic, hence the doubling: "A&B" goes in as "A&&B" and is drawn as
    // "A&B". TPasekZakladek is given the plain text.
    void UstawZakladki(const QStringList &teksty)
    {
        for (QString t : teksty)
            addTab(t.replace(u'&', QStringLiteral("&&")));
    }
};

// Finds a scroll button by its object name, which has to be the same in both bars. The result is
// null if there is no such child, and the callers use it unchecked.
QToolButton *Przycisk(QWidget *pasek, const char *nazwa)
{
    return pasek->findChild<QToolButton *>(QLatin1String(nazwa));
}

} // namespace

class TstPasekZakladek : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so the fonts are there before any window asks for one.
    void initTestCase() { ZarejestrujCzcionki(); }

    // The same tabs, current tab and scrolling give the same tab places and the same
    // picture as Qt's bar, scroll buttons and tear marks included.
    void wygladJakQt_data()
    {
        QTest::addColumn<QStringList>("nazwy");
        // The tabs are made current in this order, not just the last one. The scroll position
        // depends on the way there: reaching tab 28 from the end can leave the row elsewhere than
        // going straight to it.
        QTest::addColumn<QList<int>>("biezace");
        QTest::addColumn<int>("wPrawo");
        QTest::addColumn<int>("wLewo");
        QTest::addColumn<QList<int>>("piksele"); // a touchpad's horizontal strokes
        QTest::addColumn<int>("szerokosc");      // of the window at the end, 0 for as it was
        const QStringList trzy{u"Dom"_qs, u"Praca"_qs, u"voipdiscount.com (piotr)"_qs};
        QTest::newRow("trzy") << trzy << QList<int>{0} << 0 << 0 << QList<int>{} << 0;
        QTest::newRow("trzy, ostatnia") << trzy << QList<int>{2} << 0 << 0 << QList<int>{} << 0;
        QTest::newRow("jedna") << QStringList{u"Dom"_qs} << QList<int>{0} << 0 << 0 << QList<int>{} << 0;
        QTest::newRow("ampersand") << QStringList{u"Dom & Praca"_qs, u"A&B"_qs} << QList<int>{1} << 0 << 0
                                   << QList<int>{} << 0;
        QTest::newRow("wiele, pierwsza") << Nazwy(40) << QList<int>{0} << 0 << 0 << QList<int>{} << 0;
        QTest::newRow("wiele, krokami w prawo")
            << Nazwy(40) << QList<int>{1, 2, 3, 4, 5, 6} << 0 << 0 << QList<int>{} << 0;
        QTest::newRow("wiele, czwarta") << Nazwy(40) << QList<int>{3} << 0 << 0 << QList<int>{} << 0;
        QTest::newRow("wiele, ostatnia") << Nazwy(40) << QList<int>{39} << 0 << 0 << QList<int>{} << 0;
        QTest::newRow("wiele, z końca w lewo")
            << Nazwy(40) << QList<int>{39, 30, 29, 28} << 0 << 0 << QList<int>{} << 0;
        QTest::newRow("wiele, środkowa") << Nazwy(40) << QList<int>{20} << 0 << 0 << QList<int>{} << 0;
        QTest::newRow("przyciskiem w prawo") << Nazwy(40) << QList<int>{0} << 5 << 0 << QList<int>{} << 0;
        QTest::newRow("przyciskiem w prawo do końca") << Nazwy(12) << QList<int>{0} << 12 << 0 << QList<int>{} << 0;
        QTest::newRow("przyciskiem tam i z powrotem") << Nazwy(40) << QList<int>{10} << 3 << 5 << QList<int>{} << 0;
        // Negative strokes move the row towards its end: -150, -40 and 30 add up to 160 pixels
        // that way.
        QTest::newRow("touchpadem") << Nazwy(40) << QList<int>{0} << 0 << 0 << QList<int>{-150, -40, 30} << 0;
        // The first stroke is far longer than the row, so it has to stop at the end. The 70 back
        // must then count from that end and not from 5000, and the 0 must change nothing.
        QTest::newRow("touchpadem za koniec i z powrotem")
            << Nazwy(12) << QList<int>{0} << 0 << 0 << QList<int>{-5000, 70, 0} << 0;
        QTest::newRow("touchpadem przed początek") << Nazwy(40) << QList<int>{3} << 0 << 0 << QList<int>{90} << 0;
        // The window shrinks after the last tab was scrolled into sight, so the scroll position
        // has to be worked out again as Qt does it.
        QTest::newRow("ostatnia, węższe okno") << Nazwy(40) << QList<int>{39} << 0 << 0 << QList<int>{} << 300;
        QTest::newRow("środkowa, szersze okno") << Nazwy(40) << QList<int>{20} << 0 << 0 << QList<int>{} << 900;
        QTest::newRow("przyciskiem w prawo, szersze okno")
            << Nazwy(40) << QList<int>{2} << 6 << 0 << QList<int>{} << 700;
        QTest::newRow("wszystkie się mieszczą") << Nazwy(12) << QList<int>{11} << 0 << 0 << QList<int>{} << 1400;
    }

    void wygladJakQt()
    {
        QFETCH(QStringList, nazwy);
        QFETCH(QList<int>, biezace);
        QFETCH(int, wPrawo);
        QFETCH(int, wLewo);
        QFETCH(QList<int>, piksele);
        QFETCH(int, szerokosc);
        // Right to left as well: the row, its buttons and its tear marks mirrored.
        for (const Qt::LayoutDirection kierunek : {Qt::LeftToRight, Qt::RightToLeft}) {
            // Both windows are new for each direction, so the scrolling of the first pass cannot
            // leak into the second.
            TOkno<TWzor> wzor(kierunek);
            TOkno<TPasekZakladek> nasz(kierunek);
            wzor.pasek->UstawZakladki(nazwy);
            nasz.pasek->UstawZakladki(nazwy);
            // Both windows are on the screen before the first selection, so scrolling starts from
            // their real widths.
            for (QWidget *okno : {&wzor.okno, &nasz.okno}) {
                okno->show();
                QVERIFY(QTest::qWaitForWindowExposed(okno));
            }
            for (const int i : biezace) {
                wzor.pasek->setCurrentIndex(i);
                nasz.pasek->setCurrentIndex(i);
            }
            // Clicking a disabled button does nothing, so a row may ask for more clicks than there
            // is room to scroll.
            for (int i = 0; i < wPrawo; ++i) {
                Przycisk(wzor.pasek, "ScrollRightButton")->click();
                Przycisk(nasz.pasek, "ScrollRightButton")->click();
            }
            for (int i = 0; i < wLewo; ++i) {
                Przycisk(wzor.pasek, "ScrollLeftButton")->click();
                Przycisk(nasz.pasek, "ScrollLeftButton")->click();
            }
            // The device declares PixelScroll so that Qt's bar scrolls by the pixel delta instead
            // of treating the event as a turn of a mouse wheel that changes tabs.
            const QPointingDevice touchpad(
                u"touchpad"_qs, 1, QInputDevice::DeviceType::TouchPad, QPointingDevice::PointerType::Finger,
                QInputDevice::Capability::Position | QInputDevice::Capability::PixelScroll, 1, 0);
            for (const int p : piksele)
                for (QWidget *pasek : {static_cast<QWidget *>(wzor.pasek), static_cast<QWidget *>(nasz.pasek)}) {
                    // The stroke is horizontal only, with its pixel and angle deltas both set to
                    // p. sendEvent delivers it at once, so the bars stay in step.
                    QWheelEvent e(QPointF(5, 5), pasek->mapToGlobal(QPointF(5, 5)), QPoint(p, 0), QPoint(p, 0),
                                  Qt::NoButton, {}, Qt::ScrollUpdate, false, Qt::MouseEventNotSynthesized, &touchpad);
                    QApplication::sendEvent(pasek, &e);
                }
            // Resizing comes last, so it acts on a row that has already been scrolled.
            if (szerokosc > 0)
                for (QWidget *okno : {&wzor.okno, &nasz.okno}) {
                    okno->resize(szerokosc, okno->height());
                    // The window system may apply the new size later, so the width is awaited
                    // before anything is compared.
                    QTRY_COMPARE(okno->width(), szerokosc);
                }
            QCOMPARE(nasz.pasek->geometry(), wzor.pasek->geometry());
            QCOMPARE(nasz.pasek->sizeHint(), wzor.pasek->sizeHint());
            QCOMPARE(nasz.pasek->currentIndex(), wzor.pasek->currentIndex());
            for (int i = 0; i < nazwy.size(); ++i)
                QCOMPARE(nasz.pasek->tabRect(i), wzor.pasek->tabRect(i));
            for (const char *nazwa : {"ScrollLeftButton", "ScrollRightButton"}) {
                QCOMPARE(Przycisk(nasz.pasek, nazwa)->isVisible(), Przycisk(wzor.pasek, nazwa)->isVisible());
                // A hidden button's place and enabled state cannot be seen, so they need not
                // match.
                if (Przycisk(wzor.pasek, nazwa)->isVisible()) {
                    QCOMPARE(Przycisk(nasz.pasek, nazwa)->isEnabled(), Przycisk(wzor.pasek, nazwa)->isEnabled());
                    QCOMPARE(Przycisk(nasz.pasek, nazwa)->geometry(), Przycisk(wzor.pasek, nazwa)->geometry());
                }
            }
            const QImage a = nasz.pasek->grab().toImage();
            const QImage b = wzor.pasek->grab().toImage();
            // The match is exact, pixel for pixel. The images are written only on a difference,
            // and QFAIL then leaves the test, so a failure left to right skips the right-to-left
            // pass.
            if (a != b) {
                a.save(QDir::temp().filePath(u"pasek-nasz.png"_qs));
                b.save(QDir::temp().filePath(u"pasek-qt.png"_qs));
                QFAIL(qPrintable(
                    u"the pictures differ (%1): pasek-nasz.png and pasek-qt.png in the temporary folder"_qs.arg(
                        kierunek == Qt::LeftToRight ? u"left to right"_qs : u"right to left"_qs)));
            }
        }
    }

    // Which tab a key selects, from the bar itself or from the field below it.
    void klawisze_data()
    {
        QTest::addColumn<bool>("zPaska");
        QTest::addColumn<int>("od");
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<int>("modyfikatory");
        QTest::addColumn<int>("wynik");
        // The columns hold plain ints, so keys and modifiers go into the table as numbers and are
        // turned back into Qt's types in klawisze.
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        // The cases run on ten tabs, so 9 is the last. Arrows stop at the ends, while the Ctrl
        // keys wrap round: Ctrl+Tab from 9 gives 0, and Ctrl+PgUp from 0 gives 9. Shift+Tab
        // reaches Qt as Key_Backtab. Where the result equals the start, the key must leave the
        // selection alone.
        struct {
            const char *nazwa;
            bool zPaska;
            int od, klawisz, modyfikatory, wynik;
        } const przypadki[] = {
            {"w prawo", true, 2, Qt::Key_Right, 0, 3},
            {"w prawo na końcu", true, 9, Qt::Key_Right, 0, 9},
            {"w lewo", true, 2, Qt::Key_Left, 0, 1},
            {"w lewo na początku", true, 0, Qt::Key_Left, 0, 0},
            {"Home", true, 6, Qt::Key_Home, 0, 0},
            {"End", true, 2, Qt::Key_End, 0, 9},
            {"w dół nic", true, 2, Qt::Key_Down, 0, 2},
            {"Ctrl+Tab", true, 2, Qt::Key_Tab, ctrl, 3},
            {"Ctrl+Tab na końcu", false, 9, Qt::Key_Tab, ctrl, 0},
            {"Ctrl+Shift+Tab", false, 2, Qt::Key_Backtab, ctrl | shift, 1},
            {"Ctrl+Shift+Tab na początku", false, 0, Qt::Key_Backtab, ctrl | shift, 9},
            {"Ctrl+PgDn", false, 4, Qt::Key_PageDown, ctrl, 5},
            {"Ctrl+PgUp", false, 4, Qt::Key_PageUp, ctrl, 3},
            {"Ctrl+PgUp na początku", true, 0, Qt::Key_PageUp, ctrl, 9},
            {"strzałka w polu zostaje w polu", false, 4, Qt::Key_Right, 0, 4},
            {"Home w polu zostaje w polu", false, 4, Qt::Key_Home, 0, 4},
        };
        for (const auto &p : przypadki)
            QTest::newRow(p.nazwa) << p.zPaska << p.od << p.klawisz << p.modyfikatory << p.wynik;
    }

    void klawisze()
    {
        QFETCH(bool, zPaska);
        QFETCH(int, od);
        QFETCH(int, klawisz);
        QFETCH(int, modyfikatory);
        QFETCH(int, wynik);
        TOkno<TPasekZakladek> o;
        o.pasek->UstawZakladki(Nazwy(10));
        o.pasek->setCurrentIndex(od);
        o.okno.show();
        // Exposed would not be enough here: a widget has keyboard focus only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&o.okno));
        QWidget *cel = zPaska ? static_cast<QWidget *>(o.pasek) : o.pole;
        cel->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(cel->hasFocus());
        // Created after the starting tab is set, so that selection is not counted.
        QSignalSpy zmiany(o.pasek, &TPasekZakladek::currentChanged);
        QTest::keyClick(cel, Qt::Key(klawisz), Qt::KeyboardModifiers(modyfikatory));
        QCOMPARE(o.pasek->currentIndex(), wynik);
        // A change must be announced exactly once, and a key that changes nothing must stay
        // silent.
        QCOMPARE(zmiany.size(), wynik == od ? 0 : 1);
        if (wynik != od)
            QCOMPARE(zmiany.at(0).at(0).toInt(), wynik);
        // The current tab is always in sight.
        QVERIFY(o.pasek->rect().contains(o.pasek->tabRect(wynik).center()));
        // The keys select a tab without moving the focus, so Ctrl+Tab in the field leaves the user
        // in the field.
        QCOMPARE(QApplication::focusWidget(), cel);
    }

    // A click and the wheel select as on Qt's bar; new tabs start at the first, quietly.
    void myszIZmianaZakladek()
    {
        TOkno<TPasekZakladek> o;
        o.pasek->UstawZakladki(Nazwy(30));
        o.okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o.okno));
        const QPoint trzecia = o.pasek->tabRect(2).center();
        QCOMPARE(o.pasek->tabAt(trzecia), 2);
        QTest::mouseClick(o.pasek, Qt::LeftButton, {}, trzecia);
        QCOMPARE(o.pasek->currentIndex(), 2);
        // Only the left button selects; tab 2 stays current.
        QTest::mouseClick(o.pasek, Qt::RightButton, {}, o.pasek->tabRect(1).center());
        QCOMPARE(o.pasek->currentIndex(), 2);
        // Sends one turn of a plain wheel, with no pixel delta and no scroll phase. A step is 120:
        // -120 goes to the next tab and 120 to the previous one, so the calls below go from 2 to
        // 3, then back through 2 to 1.
        const auto krec = [&](int kat) {
            QWheelEvent e(trzecia, o.pasek->mapToGlobal(trzecia), {}, {0, kat}, Qt::NoButton, {}, Qt::NoScrollPhase,
                          false);
            QApplication::sendEvent(o.pasek, &e);
        };
        krec(-120);
        QCOMPARE(o.pasek->currentIndex(), 3);
        krec(120);
        krec(120);
        QCOMPARE(o.pasek->currentIndex(), 1);

        // Tab 1 is current here, so the new list moves the selection to 0 and the empty list to
        // -1. Neither may emit currentChanged, which the check at the end confirms for both.
        QSignalSpy zmiany(o.pasek, &TPasekZakladek::currentChanged);
        o.pasek->UstawZakladki({u"Jedno"_qs});
        QCOMPARE(o.pasek->currentIndex(), 0);
        QCOMPARE(o.pasek->tabText(0), u"Jedno"_qs);
        QVERIFY(Przycisk(o.pasek, "ScrollRightButton")->isHidden());
        o.pasek->UstawZakladki({});
        QCOMPARE(o.pasek->currentIndex(), -1);
        QCOMPARE(o.pasek->tabAt(QPoint(2, 2)), -1);
        // An index without a tab gives a null rectangle.
        QCOMPARE(o.pasek->tabRect(0), QRect());
        QVERIFY(zmiany.isEmpty());
    }

    // A reader finds a page tab list named after its current tab, each tab by its name,
    // and can select one.
    void dostepnosc()
    {
        TOkno<TPasekZakladek> o;
        o.pasek->UstawZakladki({u"Dom"_qs, u"A&B"_qs, u"Praca"_qs});
        o.okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o.okno));
        QAccessibleInterface *pasek = QAccessible::queryAccessibleInterface(o.pasek);
        QVERIFY(pasek);
        QCOMPARE(pasek->role(), QAccessible::PageTabList);
        QCOMPARE(pasek->text(QAccessible::Name), u"Dom"_qs);
        // Three tabs come first, at 0 to 2, then the left and right scroll buttons at 3 and 4.
        QCOMPARE(pasek->childCount(), 5);
        QStringList nazwy;
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface *z = pasek->child(i);
            QCOMPARE(z->role(), QAccessible::PageTab);
            QCOMPARE(pasek->indexOfChild(z), i);
            QCOMPARE(z->state().selected, i == 0);
            // Accessible rectangles are in screen coordinates, hence the mapping from the bar's
            // own.
            QCOMPARE(z->rect(), QRect(o.pasek->mapToGlobal(o.pasek->tabRect(i).topLeft()), o.pasek->tabRect(i).size()));
            nazwy << z->text(QAccessible::Name);
        }
        QCOMPARE(nazwy, (QStringList{u"Dom"_qs, u"A&B"_qs, u"Praca"_qs}));
        QCOMPARE(pasek->child(3)->object(), Przycisk(o.pasek, "ScrollLeftButton"));
        QCOMPARE(pasek->child(4)->object(), Przycisk(o.pasek, "ScrollRightButton"));
        QCOMPARE(pasek->child(3)->text(QAccessible::Name), u"Przewiń w lewo"_qs);
        QCOMPARE(pasek->child(4)->text(QAccessible::Name), u"Przewiń w prawo"_qs);
        // Pressing through the accessible action must select the tab, and the list's name then
        // follows it from Dom to Praca.
        pasek->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(o.pasek->currentIndex(), 2);
        QCOMPARE(pasek->text(QAccessible::Name), u"Praca"_qs);
        const QPoint srodek = o.pasek->mapToGlobal(o.pasek->tabRect(1).center());
        // Pointers are compared, so childAt and child must return the same interface object for a
        // tab, not a new one on each call.
        QCOMPARE(pasek->childAt(srodek.x(), srodek.y()), pasek->child(1));
    }
};

// Widgets and their pictures need a full QApplication, which this macro creates.
QTEST_MAIN(TstPasekZakladek)
#include "tst_pasek_zakladek.moc"
