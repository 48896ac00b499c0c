/*
 * Sends keys and context menu requests to the main window and checks what it does in answer. Each
 * test builds its own window from test accounts and settings, so no state passes between tests.
 * The window is made active before its first key, because Qt matches shortcuts only in the active
 * window. The outcome is then read from the window's data, its signals or the state of its
 * controls.
 */
#include "OknoObserwacji.h"
#include "app/ListaRysowana.h"
#include "app/Zasobnik.h"
#include "components/Czcionki.h"
#include "support/KontaPrzykladowe.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {

// Takes the links the program opens, so that no browser starts.
class TPrzegladarka : public QObject {
    Q_OBJECT
public:
    QList<QUrl> FOtwarte;
public slots:
    // QDesktopServices calls this by its name, given as a string, so it must stay a slot taking a
    // QUrl; renaming it breaks the link only at run time.
    void Otworz(const QUrl &adres) { FOtwarte << adres; }
};

// Stops the whole run on failure: a QVERIFY here would return only from this helper, and the test
// would go on sending keys to an inactive window.
void Aktywuj(QWidget &okno)
{
    QApplication::setActiveWindow(&okno);
    if (!QTest::qWaitForWindowActive(&okno))
        qFatal("the window did not become active");
}

} // namespace

class TestSkroty : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ZarejestrujCzcionki();
        QLocale::setDefault(Polski());
    }

    // F5 and Ctrl+R read as the button does; not while the button is off.
    void czytanie()
    {
        TOknoObserwacji t({KontoObserwowane("a")}, UstawieniaObserwacji);
        TMainForm &okno = *t.okno;
        Aktywuj(okno);
        for (const QKeyCombination klawisz : {QKeyCombination(Qt::Key_F5), Qt::CTRL | Qt::Key_R}) {
            // Both marks are cleared on each pass, so Ctrl+R can't pass on what F5 read before it.
            okno.Dane().UstawLastCzyt(0);
            okno.Dane().Sts(0).CzytSts = csNieCzytano;
            // The checks follow without a wait, so the reading has to be finished when keyClick
            // returns.
            QTest::keyClick(&okno, klawisz.key(), klawisz.keyboardModifiers());
            QCOMPARE(okno.Dane().Sts(0).CzytSts, csOdczytano);
            QVERIFY(okno.Dane().LastCzyt() != 0);
        }
        // The loop left a time here; zeroed, it shows whether the next F5 read anything.
        okno.Dane().UstawLastCzyt(0);
        Kontrolka<QPushButton>(okno, "bbCzytajDane")->setEnabled(false);
        QTest::keyClick(&okno, Qt::Key_F5);
        QCOMPARE(okno.Dane().LastCzyt(), 0.0);
    }

    // Escape stops a reading while "Przerwij" is on, and only then.
    void przerwanie()
    {
        TOknoObserwacji t({KontoObserwowane("a")}, UstawieniaObserwacji);
        TMainForm &okno = *t.okno;
        Aktywuj(okno);
        // The button is still off here, so this press must leave no request to stop behind.
        QTest::keyClick(&okno, Qt::Key_Escape);
        QVERIFY(!okno.Przerwano());
        TKontrolki k;
        k.bbPrzerwij = true;
        okno.UstawKontrolki(k);
        QTest::keyClick(&okno, Qt::Key_Escape);
        QVERIFY(okno.Przerwano());
        QVERIFY(!Kontrolka<QPushButton>(okno, "bbPrzerwij")->isEnabled());
    }

    // Ctrl+Q ends the program even where the close box only hides the window in the tray.
    void koniec()
    {
        TOknoObserwacji t({KontoObserwowane("a")}, UstawieniaObserwacji + "ZamykanieDoZasobnika=1\r\n", true);
        TMainForm &okno = *t.okno;
        // Set before the key is sent, so that a signal emitted during the key press is counted
        // too.
        QSignalSpy zakonczono(&okno, &TMainForm::Zakonczono);
        Aktywuj(okno);
        QTest::keyClick(&okno, Qt::Key_Q, Qt::ControlModifier);
        QTRY_VERIFY(okno.Zamknieta());
        QCOMPARE(zakonczono.size(), 1);
    }

    // F1 opens the guide, named in the help menu beside its item.
    void przewodnik()
    {
        TPrzegladarka przegladarka;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &przegladarka, "Otworz");
        TOknoObserwacji t({}, UstawieniaObserwacji);
        Aktywuj(*t.okno);
        QTest::keyClick(t.okno.get(), Qt::Key_F1);
        // Removed before the comparisons, since a failed one returns from the test at once and
        // would skip this.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(przegladarka.FOtwarte.size(), 1);
        QCOMPARE(przegladarka.FOtwarte[0].fileName(), QStringLiteral("czytaj.html"));
        QCOMPARE(Kontrolka<QAction>(*t.okno, "Otwrzplikczytaj1")->shortcut(), QKeySequence(Qt::Key_F1));
    }

    // The menu keys open the list's menu at the focused item, the mouse under the pointer;
    // with no item focused the keys open nothing.
    void menuListy_data()
    {
        QTest::addColumn<QKeyCombination>("klawisz");
        // The item focused beforehand; "oczekiwana" is the one the menu must act on, with -1 for
        // none in both.
        QTest::addColumn<int>("wybrana");
        QTest::addColumn<int>("oczekiwana");
        QTest::newRow("Menu") << QKeyCombination(Qt::Key_Menu) << int(pBlad) << int(pBlad);
        QTest::newRow("Shift+F10") << (Qt::SHIFT | Qt::Key_F10) << int(pNieczytane) << int(pNieczytane);
        QTest::newRow("Shift+F10, no item") << (Qt::SHIFT | Qt::Key_F10) << -1 << -1;
        // The empty key combination stands for the mouse. The two items differ, so a menu that
        // followed the focus instead of the pointer would fail.
        QTest::newRow("mouse") << QKeyCombination() << int(pBlad) << int(pOdczytane);
    }

    void menuListy()
    {
        QFETCH(QKeyCombination, klawisz);
        QFETCH(int, wybrana);
        QFETCH(int, oczekiwana);
        TOknoObserwacji t({}, UstawieniaObserwacji);
        TMainForm &okno = *t.okno;
        WypelnijPrzykladowe(okno.Dane(), Teraz());
        // The accounts were put in after the window was made, so the list has to be filled again.
        okno.WypelnijListe();
        auto *lista = Kontrolka<TListaRysowana>(okno, "lbKonta");
        Aktywuj(okno);
        lista->setFocus();
        QTRY_VERIFY(lista->hasFocus());
        lista->SetItemIndex(wybrana);
        auto *menu = Kontrolka<QMenu>(okno, "pmKonta");
        if (klawisz == QKeyCombination()) {
            // ItemRect is in the viewport's coordinates, so the event goes to the viewport and the
            // global point is mapped from it.
            QContextMenuEvent mysz(QContextMenuEvent::Mouse, lista->ItemRect(oczekiwana).center(),
                                   lista->viewport()->mapToGlobal(lista->ItemRect(oczekiwana).center()));
            QCoreApplication::sendEvent(lista->viewport(), &mysz);
        } else if (klawisz.key() == Qt::Key_Menu) {
            // What the desktop makes of the Menu key: a request without a place, in the middle.
            QContextMenuEvent menuKlawisz(QContextMenuEvent::Keyboard, lista->rect().center(),
                                          lista->mapToGlobal(lista->rect().center()));
            QCoreApplication::sendEvent(lista, &menuKlawisz);
        } else {
            QTest::keyClick(lista, klawisz.key(), klawisz.keyboardModifiers());
        }
        // Returns before the geometry checks, which need a real item.
        if (oczekiwana < 0) {
            QVERIFY(!menu->isVisible());
            return;
        }
        QTRY_VERIFY(menu->isVisible());
        // The action carries the index of the account the menu was opened for.
        QCOMPARE(Kontrolka<QAction>(okno, "Historiakonta1")->data().toInt(), oczekiwana);
        // The item's rectangle in screen coordinates, as a popup's pos() is; the menu's top left
        // corner must fall inside it.
        const QRect pozycja(lista->viewport()->mapToGlobal(lista->ItemRect(oczekiwana).topLeft()),
                            lista->ItemRect(oczekiwana).size());
        QVERIFY2(pozycja.contains(menu->pos()),
                 qPrintable(QStringLiteral("menu at %1,%2").arg(menu->x()).arg(menu->y())));
        menu->close();
    }
};

QTEST_MAIN(TestSkroty)
#include "tst_skroty.moc"
