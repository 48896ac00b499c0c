/*
 * Checks what a screen reader learns about the account list: the description of an account, the
 * accessible items of the drawn list, and the focus and check events. The description is compared
 * as plain text against a fixed present moment. The list is tested alone, fed by a callback, and
 * then inside the main window with sample accounts, through QAccessibleInterface as a reader would
 * ask. Events reach one update handler, which copies them into a global list that is emptied
 * before each test function and between steps. Event checks need an active accessibility bridge
 * and are skipped without one.
 */
#include "app/ListaRysowana.h"
#include "app/MainForm.h"
#include "app/OpisKonta.h"
#include "components/Czcionki.h"
#include "support/KontaPrzykladowe.h"

#include "support/Katalog.h"

#include "support/Kontrolka.h"
#include "support/RekordyTestowe.h"
#include <QAccessible>

#include <QtTest>

namespace {

// The present moment for opis(), so that the age of a reading does not depend on the day the test
// runs.
const TDateTime gTeraz = ZbudujDataCzas(2026, 12, 31, 8, 0, 0);

// What the update handler saw: the event's type, the child it names and that child's name.
struct TZdarzenie {
    QAccessible::Event typ;
    // Index of the item within the list, or -1 when the event concerns the object itself.
    int dziecko;
    QString nazwa;
    // Says that the check mark changed, not what it changed to.
    bool zmianaZaznaczenia;
};

// Global because the update handler is a plain function with no context of its own.
QList<TZdarzenie> gZdarzenia;

// Copies what the tests need, since the event does not outlive the call. The cast is valid only
// for StateChanged, so the type is tested first. For an event that names a child,
// accessibleInterface() gives the child's interface, which is why the name is the item's and not
// the list's.
void Zapisz(QAccessibleEvent *e)
{
    const QAccessibleInterface *iface = e->accessibleInterface();
    const bool zaznaczenie = e->type() == QAccessible::StateChanged
                             && static_cast<QAccessibleStateChangeEvent *>(e)->changedStates().checked;
    gZdarzenia << TZdarzenie{e->type(), e->child(), iface ? iface->text(QAccessible::Name) : QString(), zaznaczenie};
}

QList<TZdarzenie> Fokusy()
{
    QList<TZdarzenie> wynik;
    for (const TZdarzenie &z : std::as_const(gZdarzenia))
        if (z.typ == QAccessible::Focus)
            wynik << z;
    return wynik;
}

} // namespace

Q_DECLARE_METATYPE(TKontoSts)

class TestDostepnosc : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ZarejestrujCzcionki();
        QLocale::setDefault(Polski());
        QAccessible::installUpdateHandler(&Zapisz);
        // The bridge connects to the accessibility bus after the start.
        if (qEnvironmentVariableIsSet("KESTROVA_ATSPI"))
            QTRY_VERIFY(QAccessible::isActive());
    }

    // QtTest calls this before every test function and data row, so events left by an earlier one
    // are not counted.
    void init() { gZdarzenia.clear(); }

    void opis_data()
    {
        QTest::addColumn<TKontoSts>("sts");
        QTest::addColumn<QString>("opis");
        const TDateTime rano = ZbudujDataCzas(2026, 12, 31, 6, 23, 31);
        // 1234 cents read as 12,34 and 3720 s as 62 min; 95 days counted from 31 December end on 5
        // April.
        QTest::newRow("odczytane") << Odczytane(rano, 1234, 95, 3720)
                                   << "Stan z: 2026.12.31 06:23:31; Konto: € 12,34; 95 dni (do 2027.04.05); "
                                      "Zostało (z 7dni): 01:02:00 (62 min)";
        // 80 cents lie below the limit of 100, and 1 day equals its limit of 1, so the limit of
        // days is inclusive.
        QTest::newRow("ostrzezenia") << Odczytane(rano, 80, 1, 0)
                                     << "Stan z: 2026.12.31 06:23:31; Konto: € 0,80; 1 dzień (do 2027.01.01); "
                                        "Zostało (z 7dni): 00:00:00 (0 min); niskie saldo; mało dni";
        // TDateTime counts in days, so this reading is three days old and is marked stale. Its
        // 5000 cents bring no balance warning.
        QTest::newRow("stare") << Odczytane(gTeraz - 3, 5000, 0, 60)
                               << "Stan z: 2026.12.28 08:00:00; Konto: € 50,00; 0 dni; "
                                  "Zostało (z 7dni): 00:01:00 (1 min); mało dni; dane nieaktualne";
        // A status never read gives no warnings, although both are switched on in opis().
        QTest::newRow("nieczytane") << TKontoSts{}
                                    << "Stan z: b/d (nie czytano); Konto: b/d; b/d; Zostało (z 7dni): b/d";
        TKontoSts blad;
        blad.DataOdczytu = rano;
        blad.CzytSts = csBlad;
        // The line break must come out as a single space, so that the description stays on one
        // line.
        blad.BladTxt = QStringLiteral("Złe hasło.\r\nSprawdź dane konta.");
        QTest::newRow("blad") << blad << "Stan z: 2026.12.31 06:23:31; błąd: Złe hasło. Sprawdź dane konta.";
        // Without a text the colon after the word goes too.
        blad.BladTxt.clear();
        QTest::newRow("blad bez tekstu") << blad << "Stan z: 2026.12.31 06:23:31; błąd";
    }

    void opis()
    {
        QFETCH(TKontoSts, sts);
        QFETCH(QString, opis);
        // The same limits serve every row, so the warnings differ only through the status.
        TKonf konf;
        konf.OstrzMinEuro = true;
        konf.OstrzMinEuroWart = 100;
        konf.OstrzMinDni = true;
        konf.OstrzMinDniWart = 1;
        const TKonto konto = KontoTestowe(QStringLiteral("Dom"), QStringLiteral("example.com"));
        QCOMPARE(OpisKonta({konto, sts, konf, 0, gTeraz}), opis);
    }

    void pozycjeListy()
    {
        TListaRysowana lista;
        lista.resize(200, 100);
        lista.SetItemHeight(30);
        QList<TOpisPozycji> opisy{{"A", "opis A", true},
                                  {"B", "opis B", false},
                                  {"C", "opis C", true},
                                  {"D", "opis D", false},
                                  {"E", "opis E", false}};
        // The callback refers to opisy itself and not to a copy, which lets the test change an
        // item later without telling the list.
        lista.UstawOnOpisz([&opisy](int i) { return opisy[i]; });
        lista.SetCount(int(opisy.size()));
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&lista);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::List);
        QCOMPARE(iface->childCount(), 5);
        for (int i = 0; i < 5; ++i) {
            QAccessibleInterface *poz = iface->child(i);
            QVERIFY(poz);
            QCOMPARE(poz->role(), QAccessible::ListItem);
            QCOMPARE(poz->text(QAccessible::Name), opisy[i].nazwa);
            QCOMPARE(poz->text(QAccessible::Description), opisy[i].opis);
            // The state's flags are bit fields, which cannot bind to the references QCOMPARE
            // takes, hence the conversion to bool.
            QCOMPARE(bool(poz->state().checkable), true);
            QCOMPARE(bool(poz->state().checked), opisy[i].zaznaczona);
            QCOMPARE(poz->parent(), iface);
            QCOMPARE(iface->indexOfChild(poz), i);
            QCOMPARE(iface->child(i), poz); // the same object each time: readers compare them
        }
        // Valid indexes run from 0 to 4; either side of them there is a null interface.
        QVERIFY(!iface->child(5));
        QVERIFY(!iface->child(-1));
        // The viewport holds three items whole and a part of the fourth.
        QVERIFY(!iface->child(3)->state().invisible);
        // At 30 pixels each, item 3 starts at 90 and item 4 at 120, beyond a list 100 pixels high.
        QVERIFY(iface->child(4)->state().invisible);
        const QRect r = iface->child(1)->rect();
        QCOMPARE(r.size(), QSize(lista.viewport()->width(), 30));
        // rect() and childAt() both work in screen coordinates, so the centre of an item must lead
        // back to it.
        QCOMPARE(iface->childAt(r.center().x(), r.center().y()), iface->child(1));

        // The texts and the check box are read when asked, not when the item was made.
        opisy[1] = {"B2", "nowy opis", true};
        QCOMPARE(iface->child(1)->text(QAccessible::Name), QStringLiteral("B2"));
        QVERIFY(iface->child(1)->state().checked);

        // A reader may keep an item after the list shrinks. The pointer must stay usable, but the
        // item reports itself invalid, has an empty name and is no longer found in the list.
        QAccessibleInterface *ostatnia = iface->child(4);
        lista.SetCount(2);
        QCOMPARE(iface->childCount(), 2);
        QVERIFY(!ostatnia->isValid());
        QCOMPARE(ostatnia->text(QAccessible::Name), QString());
        QCOMPARE(iface->indexOfChild(ostatnia), -1);
    }

    void fokusZaKlawiatura()
    {
        // Without a bridge the toolkit delivers no events, not even to a handler.
        if (!QAccessible::isActive())
            QSKIP("no accessibility bridge: tst_dostepnosc_atspi runs this");
        TListaRysowana lista;
        lista.resize(200, 100);
        lista.SetItemHeight(30);
        const QStringList nazwy{"A", "B", "C"};
        lista.UstawOnOpisz([&nazwy](int i) { return TOpisPozycji{nazwy[i], {}, false}; });
        lista.SetCount(3);
        lista.SetItemIndex(0);
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        // A widget gets the keyboard focus only while its window is active.
        QApplication::setActiveWindow(&lista);
        lista.setFocus();
        QTRY_VERIFY(lista.hasFocus());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&lista);
        // The item's focus event comes after the list's own, so the reader ends on it.
        QTRY_VERIFY(!Fokusy().isEmpty() && Fokusy().last().dziecko == 0);
        QCOMPARE(Fokusy().last().nazwa, QStringLiteral("A"));
        QCOMPARE(iface->focusChild(), iface->child(0));
        QVERIFY(iface->child(0)->state().focused);

        gZdarzenia.clear();
        QTest::keyClick(&lista, Qt::Key_Down);
        QTest::keyClick(&lista, Qt::Key_End);
        QTest::keyClick(&lista, Qt::Key_End); // no move, no event
        // Down moves from 0 to 1 and the first End from 1 to 2, which makes two events for three
        // keys.
        QCOMPARE(Fokusy().size(), 2);
        QCOMPARE(Fokusy()[0].dziecko, 1);
        QCOMPARE(Fokusy()[0].nazwa, QStringLiteral("B"));
        QCOMPARE(Fokusy()[1].nazwa, QStringLiteral("C"));
        QVERIFY(iface->child(2)->state().focused);
        QVERIFY(iface->child(2)->state().selected);
        // The selection moves along with the focus, so the item left behind must not stay
        // selected.
        QVERIFY(!iface->child(1)->state().selected);

        // A change of the selection without the focus is no focus event.
        lista.clearFocus();
        QTRY_VERIFY(!lista.hasFocus());
        gZdarzenia.clear();
        // This does move the selection, from 2 to 0, so the absence of an event is due to the
        // missing focus alone.
        lista.SetItemIndex(0);
        QVERIFY(Fokusy().isEmpty());
        QVERIFY(!iface->child(0)->state().focused);
        QVERIFY(!iface->focusChild());
    }

    void spacjaZmieniaZaznaczenie()
    {
        // Declared before the window, so it is destroyed after it.
        TKatalogTestu kat;
        TMainForm okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        // Stopped so that its timeout cannot act on the window in the middle of the test.
        Kontrolka<QTimer>(okno, "TimerParam")->stop();
        WypelnijPrzykladowe(okno.Dane(), Teraz());
        // The accounts were put straight into the window's data, so the list is filled again
        // before it is asked.
        okno.WypelnijListe();
        QApplication::setActiveWindow(&okno);
        Kontrolka<TListaRysowana>(okno, "lbKonta")->setFocus();
        Kontrolka<TListaRysowana>(okno, "lbKonta")->SetItemIndex(pOdczytane);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(Kontrolka<TListaRysowana>(okno, "lbKonta"));
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Konta"));
        QCOMPARE(iface->childCount(), int(IloscPrzykladow));
        QAccessibleInterface *poz = iface->child(pOdczytane);
        QCOMPARE(poz->text(QAccessible::Name), NazwaKonta(okno.Dane().Konto(pOdczytane)));
        QVERIFY(poz->text(QAccessible::Description).startsWith(QStringLiteral("Stan z: ")));
        QVERIFY(poz->text(QAccessible::Description).contains(QStringLiteral("Konto: € 12,34; 95 dni")));
        QVERIFY(iface->child(pOstrzezenia)
                    ->text(QAccessible::Description)
                    .endsWith(QStringLiteral("niskie saldo; mało dni")));
        QVERIFY(poz->state().checked);
        QVERIFY(!iface->child(2)->state().checked); // "Babcia" is not chosen

        // Drops the events of focusing and selecting above, because exactly one is expected after
        // the key.
        gZdarzenia.clear();
        QTest::keyClick(Kontrolka<TListaRysowana>(okno, "lbKonta"), Qt::Key_Space);
        // Space changes the account itself, and the item already held shows the new state when
        // asked again.
        QVERIFY(!okno.Dane().Konto(pOdczytane).Wybrane);
        QVERIFY(!poz->state().checked);
        // The model and state checks above run without a bridge; only the event count needs one.
        if (!QAccessible::isActive())
            QSKIP("no accessibility bridge: tst_dostepnosc_atspi checks the event");
        QCOMPARE(gZdarzenia.size(), 1);
        QCOMPARE(gZdarzenia[0].typ, QAccessible::StateChanged);
        QVERIFY(gZdarzenia[0].zmianaZaznaczenia);
        QCOMPARE(gZdarzenia[0].dziecko, int(pOdczytane));
    }
};

QTEST_MAIN(TestDostepnosc)
#include "tst_dostepnosc.moc"
