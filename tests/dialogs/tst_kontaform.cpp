/*
 * Checks the account list dialog and the single-account dialog as a user meets them: looks,
 * keyboard, mouse, painting, and what comes back to the caller. Account data starts in the fixed
 * list Trzy, goes in through UstawKonta or EdytujKonta, is changed by actions or typed text, and
 * is compared again through Konta or the caller's own list. Controls are reached by object name,
 * so renaming one in a form breaks these tests. Opening a dialog blocks until it ends, so a test
 * first hands PoOtwarciu a callback and then makes the call that opens the window.
 */
#include "dialogs/KontaForm.h"
#include "dialogs/KontoEditForm.h"
#include "model/ini/Ini.h"
#include "model/ini/Pliki.h"
#include "support/Katalog.h"
#include "support/Kontrolka.h"
#include "support/OknoModalne.h"
#include "support/TestZKatalogiem.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

namespace {

// Takes the login and password plain and scrambles them with KodujTekst, because TKonto holds them
// scrambled. An account built here can therefore be compared as a whole with one that came out of
// the dialogs.
TKonto Konto(const QString &nazwa, const QString &domena, const QString &login, const QString &haslo,
             bool wybrane = true)
{
    // The braces fill TKonto by position: name, login, password, domain, flag. The parameters
    // follow the order of the edit fields instead, with the domain second, so swapping two strings
    // here would compile and go unnoticed until a comparison fails.
    return {nazwa, KodujTekst(login), KodujTekst(haslo), domena, wybrane};
}

// The tests rely on these positions and differences: item 1 has its flag off, so a lost flag
// shows, and item 2 has no name and a login with Polish letters, so it exercises both the
// substitute text and the scrambling of non-ASCII characters.
const TKonta Trzy{
    Konto(QStringLiteral("Dom"), QStringLiteral("voipbuster.com"), QStringLiteral("jan"), QStringLiteral("tajne")),
    Konto(QStringLiteral("Praca"), QStringLiteral("sipdiscount.com"), QStringLiteral("biuro"), QStringLiteral("x1"),
          false),
    Konto(QString(), QStringLiteral("poivy.com"), QStringLiteral("żółw"), QStringLiteral("p"))};

// Reads the text stored in the items, which lacks the running number that is painted in front of
// it; rysowaniePozycji checks the painted form.
QStringList Teksty(const QListWidget *lista)
{
    QStringList t;
    for (int i = 0; i < lista->count(); ++i)
        t << lista->item(i)->text();
    return t;
}

// The actions enabled, in tool bar order, as their hints.
QStringList Wlaczone(const TKontaForm &f)
{
    // The order comes from the fixed list below and not from the tool bar, so expected lists have
    // to name the hints in this same order.
    QStringList t;
    for (const QAction *a :
         {Kontrolka<QAction>(f, "ActDodaj"), Kontrolka<QAction>(f, "ActEdytuj"), Kontrolka<QAction>(f, "ActUsun"),
          Kontrolka<QAction>(f, "ActWGore"), Kontrolka<QAction>(f, "ActWDol")})
        if (a->isEnabled())
            t << a->toolTip();
    return t;
}

// Replaces the contents of all four fields, so an empty argument clears a field. The domain goes
// in with setEditText, which accepts text that is not among the entries of the combo box.
void Wpisz(TKontoEditForm &e, const QString &nazwa, const QString &domena, const QString &login, const QString &haslo)
{
    Kontrolka<QLineEdit>(e, "eNazwa")->setText(nazwa);
    Kontrolka<QComboBox>(e, "cbBetamax")->setEditText(domena);
    Kontrolka<QLineEdit>(e, "eLogin")->setText(login);
    Kontrolka<QLineEdit>(e, "ePass")->setText(haslo);
}

// Finds the caption through the buddy link, so it also proves that the label's shortcut and focus
// would lead to the right field. Without such a label the result is a null string, which fails the
// comparison with the expected caption.
QString EtykietaPola(const QWidget *okno, const QWidget *pole)
{
    for (const QLabel *l : okno->findChildren<QLabel *>())
        if (l->buddy() == pole)
            return l->text();
    return {};
}

} // namespace

// Qt Test runs the private slots one by one; a slot ending in _data supplies the rows for the slot
// of the same name. FKatalog, used for the file check in konczenieEdytora, is inherited from the
// base class.
class TstKontaForm : public TTestZKatalogiem {
    Q_OBJECT

private slots:
    void wygladEdytora()
    {
        TKontaForm f;
        QCOMPARE(f.objectName(), QStringLiteral("KontaForm"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Konta"));
        QVERIFY(!f.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!f.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        // Equal minimum and maximum sizes are what makes the window impossible to resize.
        QCOMPARE(f.minimumSize(), f.maximumSize());
        QCOMPARE(f.font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(Kontrolka<QListWidget>(f, "lbKonta")->font().family(), QStringLiteral("Courier New"));

        // Separators have no hint worth comparing, so they are written as a bar; this way one list
        // checks the hints, their order and the grouping.
        QStringList pasek;
        for (const QAction *a : Kontrolka<QToolBar>(f, "ToolBar1")->actions())
            pasek << (a->isSeparator() ? QStringLiteral("|") : a->toolTip());
        QCOMPARE(pasek, QStringList({"Dodaj", "Edytuj", "|", "Usuń", "|", "Przesuń w górę", "Przesuń w dół"}));
        QCOMPARE(Kontrolka<QToolBar>(f, "ToolBar1")->toolButtonStyle(), Qt::ToolButtonIconOnly);
        for (const QAction *a :
             {Kontrolka<QAction>(f, "ActDodaj"), Kontrolka<QAction>(f, "ActEdytuj"), Kontrolka<QAction>(f, "ActUsun"),
              Kontrolka<QAction>(f, "ActWGore"), Kontrolka<QAction>(f, "ActWDol")})
            QVERIFY(!a->icon().isNull());

        QCOMPARE(Kontrolka<QPushButton>(f, "bbOK")->text(), QStringLiteral("OK"));
        QCOMPARE(Kontrolka<QPushButton>(f, "bbAnuluj")->text(), QStringLiteral("Anuluj"));
        QVERIFY(Kontrolka<QPushButton>(f, "bbOK")->isDefault());
        QVERIFY(!Kontrolka<QPushButton>(f, "bbOK")->icon().isNull()
                && !Kontrolka<QPushButton>(f, "bbAnuluj")->icon().isNull());

        // The accounts go in before the window is shown because the row height below is measured
        // on item 1, which has to exist. Sizes and positions are read after show, when the layout
        // has been applied.
        f.UstawKonta(Trzy);
        f.show();
        QCOMPARE(Kontrolka<QListWidget>(f, "lbKonta")->size(), QSize(237, 192));
        QCOMPARE(Kontrolka<QListWidget>(f, "lbKonta")
                     ->visualItemRect(Kontrolka<QListWidget>(f, "lbKonta")->item(1))
                     .height(),
                 18);
        QCOMPARE(Kontrolka<QPushButton>(f, "bbOK")->size(), QSize(97, 25));
        QCOMPARE(Kontrolka<QPushButton>(f, "bbAnuluj")->size(), QSize(97, 25));
        QCOMPARE(Kontrolka<QPushButton>(f, "bbOK")->y(), Kontrolka<QPushButton>(f, "bbAnuluj")->y());
        // QRect::right() is the last column inside the rectangle, so being less than the other
        // button's x means the two do not overlap.
        QVERIFY(Kontrolka<QPushButton>(f, "bbOK")->geometry().right() < Kontrolka<QPushButton>(f, "bbAnuluj")->x());
        QVERIFY(Kontrolka<QPushButton>(f, "bbOK")->y() > Kontrolka<QFrame>(f, "Panel1")->geometry().bottom());
        QVERIFY(f.rect().contains(Kontrolka<QPushButton>(f, "bbAnuluj")->geometry()));
        f.reject();
    }

    void wygladEdycji()
    {
        TKontoEditForm e;
        QCOMPARE(e.objectName(), QStringLiteral("KontoEditForm"));
        QCOMPARE(e.windowTitle(), QStringLiteral("Edycja konta"));
        QVERIFY(!e.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(e.minimumSize(), e.maximumSize());
        QCOMPARE(e.size(), QSize(315, 156)); // 313 x 154 inside a one-pixel border

        // The order must match the captions below: index i selects the field, its caption and its
        // row.
        const QWidget *pola[] = {Kontrolka<QLineEdit>(e, "eNazwa"), Kontrolka<QComboBox>(e, "cbBetamax"),
                                 Kontrolka<QLineEdit>(e, "eLogin"), Kontrolka<QLineEdit>(e, "ePass")};
        const QStringList etykiety{"Nazwa konta:", "Betamax: (np poivy.com)", "Login:", "Hasło:"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(EtykietaPola(&e, pola[i]), etykiety[i]);
            // Mapping the field's own corner into Panel1 gives the position there even if another
            // widget lies between them. The rows are 24 pixels apart, so the tops are 8, 32, 56
            // and 80; with fields 22 high that leaves a gap of 2.
            QCOMPARE(pola[i]->mapTo(Kontrolka<QFrame>(e, "Panel1"), QPoint()), QPoint(152, 8 + 24 * i));
            QCOMPARE(pola[i]->size(), QSize(153, 22));
            QCOMPARE(pola[i]->font().family(), QStringLiteral("Courier New"));
        }

        QVERIFY(Kontrolka<QComboBox>(e, "cbBetamax")->isEditable());
        QCOMPARE(Kontrolka<QComboBox>(e, "cbBetamax")->count(), 12);
        QStringList domeny;
        for (int i = 0; i < Kontrolka<QComboBox>(e, "cbBetamax")->count(); ++i)
            domeny << Kontrolka<QComboBox>(e, "cbBetamax")->itemText(i);
        // QStringList::sort compares by character code and is case sensitive, so an entry starting
        // with a capital would have to stand before the lower-case ones.
        QStringList posortowane = domeny;
        posortowane.sort();
        QCOMPARE(domeny, posortowane);
        QVERIFY(domeny.contains(QStringLiteral("poivy.com"))); // the example in the label

        Kontrolka<QLineEdit>(e, "ePass")->setText(QStringLiteral("tajne"));
        // displayText returns what is seen, not what is stored: five characters typed give five
        // asterisks, whatever mask character the style would use by default.
        QCOMPARE(Kontrolka<QLineEdit>(e, "ePass")->displayText(), QStringLiteral("*****"));

        QCOMPARE(Kontrolka<QPushButton>(e, "bbOK")->text(), QStringLiteral("OK"));
        QCOMPARE(Kontrolka<QPushButton>(e, "bbAnuluj")->text(), QStringLiteral("Anuluj"));
        QVERIFY(Kontrolka<QPushButton>(e, "bbOK")->isDefault());
        e.show();
        QCOMPARE(Kontrolka<QPushButton>(e, "bbOK")->size(), QSize(97, 25));
        QCOMPARE(Kontrolka<QPushButton>(e, "bbOK")->y(), Kontrolka<QPushButton>(e, "bbAnuluj")->y());
        // right() + 1 is the first column after the OK button and 8 is the gap, so Anuluj has to
        // start exactly there.
        QCOMPARE(Kontrolka<QPushButton>(e, "bbOK")->geometry().right() + 1 + 8,
                 Kontrolka<QPushButton>(e, "bbAnuluj")->x());
        // Column width() - 1 is the window's one-pixel border; the button must end before it. The
        // check of the bottom edge further down works the same way.
        QVERIFY(Kontrolka<QPushButton>(e, "bbAnuluj")->geometry().right() < e.width() - 1);
        // The point (0, height) of the password field, mapped to the window, lies just under the
        // field, so OK has to start lower than that.
        QVERIFY(
            Kontrolka<QPushButton>(e, "bbOK")->y()
            > Kontrolka<QLineEdit>(e, "ePass")->mapTo(&e, QPoint(0, Kontrolka<QLineEdit>(e, "ePass")->height())).y());
        QVERIFY(Kontrolka<QPushButton>(e, "bbOK")->geometry().bottom() < e.height() - 1);
        e.reject();
    }

    // Tab goes through the fields top to bottom, then OK, then Anuluj, and round again.
    void kolejnoscTab()
    {
        TKontoEditForm e;
        e.show();
        // Until the window is active the application has no focus widget, and the loop would
        // compare against null.
        QVERIFY(QTest::qWaitForWindowActive(&e));
        // The name field stands at both ends of the list, so the seventh comparison proves that
        // Tab on Anuluj wraps round to the start.
        const QWidget *kolejne[] = {Kontrolka<QLineEdit>(e, "eNazwa"), Kontrolka<QComboBox>(e, "cbBetamax"),
                                    Kontrolka<QLineEdit>(e, "eLogin"), Kontrolka<QLineEdit>(e, "ePass"),
                                    Kontrolka<QPushButton>(e, "bbOK"), Kontrolka<QPushButton>(e, "bbAnuluj"),
                                    Kontrolka<QLineEdit>(e, "eNazwa")};
        for (const QWidget *w : kolejne) {
            const QWidget *fokus = QApplication::focusWidget();
            // An editable combo box takes the focus in its line edit.
            if (fokus && qobject_cast<QComboBox *>(fokus->parentWidget()))
                fokus = fokus->parentWidget();
            QCOMPARE(fokus, w);
            // The key goes to the widget that really has the focus. For the combo box that is the
            // inner line edit, while fokus has already been moved up to the box for the
            // comparison.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        e.reject();
    }

    // The fields show the login and password plain and hand them back scrambled; the
    // texts are taken as typed and the selected flag is left alone.
    void edycjaPol()
    {
        // The dialog is not opened here; PokazKonto and PobierzKonto are enough to move an account
        // into the fields and out again.
        TKontoEditForm e;
        e.PokazKonto(Trzy[2]);
        QCOMPARE(Kontrolka<QLineEdit>(e, "eNazwa")->text(), QString());
        QCOMPARE(Kontrolka<QComboBox>(e, "cbBetamax")->currentText(), QStringLiteral("poivy.com"));
        QCOMPARE(Kontrolka<QLineEdit>(e, "eLogin")->text(), QStringLiteral("żółw"));
        QCOMPARE(Kontrolka<QLineEdit>(e, "ePass")->text(), QStringLiteral("p"));

        Wpisz(e, QStringLiteral(" Nowe "), QStringLiteral("  moj.provider.example"), QString(), QStringLiteral("a b"));
        // Every text starts out different from what was typed, so one that PobierzKonto failed to
        // overwrite would show. The flag starts false, the opposite of the helper's default, to
        // show that it is not reset.
        TKonto k = Konto(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("w"), false);
        e.PobierzKonto(k);
        // The spaces around the name and before the domain survive, so nothing is trimmed on the
        // way out.
        QCOMPARE(k.Nazwa, QStringLiteral(" Nowe "));
        QCOMPARE(k.Betamax, QStringLiteral("  moj.provider.example"));
        QCOMPARE(k.login, QString());
        // Two hex digits stand for each character of "a b", the space included, which gives six
        // for the three typed.
        QCOMPARE(k.pass, QStringLiteral("9EDF9D"));
        QVERIFY(!k.Wybrane);
        QCOMPARE(Kontrolka<QComboBox>(e, "cbBetamax")->count(), 12); // a typed domain is not added to the list
    }

    // Each row gives the object name of the control that receives the key, the key, and whether
    // the edit must reach the list. OK itself is tried with Escape to show that the focused
    // default button does not turn it into a confirmation.
    void klawiszeEdycji_data()
    {
        QTest::addColumn<QByteArray>("pole");
        QTest::addColumn<int>("klawisz");
        QTest::addColumn<bool>("potwierdzone");
        QTest::newRow("Enter w nazwie") << QByteArray("eNazwa") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter w domenie") << QByteArray("cbBetamax") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter numeryczny w haśle") << QByteArray("ePass") << int(Qt::Key_Enter) << true;
        QTest::newRow("Escape w loginie") << QByteArray("eLogin") << int(Qt::Key_Escape) << false;
        QTest::newRow("Escape na OK") << QByteArray("bbOK") << int(Qt::Key_Escape) << false;
    }
    void klawiszeEdycji()
    {
        QFETCH(QByteArray, pole);
        QFETCH(int, klawisz);
        QFETCH(bool, potwierdzone);
        // The outcome is judged by the account list and not by the dialog's result: the login is
        // changed to "nowy" before the key, and afterwards account 0 holds either that or its
        // former "jan".
        TKontaForm f;
        f.UstawKonta(Trzy);
        Kontrolka<QListWidget>(f, "lbKonta")->setCurrentRow(0);
        PoOtwarciu<TKontoEditForm>([&](TKontoEditForm &e) {
            Kontrolka<QLineEdit>(e, "eLogin")->setText(QStringLiteral("nowy"));
            auto *w = e.findChild<QWidget *>(QString::fromLatin1(pole));
            QVERIFY(w);
            // An editable combo box types into its line edit.
            if (auto *c = qobject_cast<QComboBox *>(w))
                w = c->lineEdit();
            w->setFocus();
            // The numeric pad's Enter is a key of its own in Qt, Key_Enter, and real events for it
            // carry KeypadModifier, so both are sent to match a real press.
            QTest::keyClick(w, Qt::Key(klawisz), klawisz == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            // A key that did nothing would leave the dialog open and EdytujWybrane waiting for
            // ever. The dialog is therefore ended first and the failure reported after; QFAIL
            // returns from this callback alone.
            if (e.isVisible()) {
                e.reject();
                QFAIL("the key did not end the dialog");
            }
        });
        f.EdytujWybrane();
        QCOMPARE(DekodujTekst(f.Konta()[0].login), potwierdzone ? QStringLiteral("nowy") : QStringLiteral("jan"));
    }

    void listaKont()
    {
        TKontaForm f;
        f.UstawKonta(Trzy);
        QCOMPARE(f.Konta(), Trzy);
        // A blank name shows the domain and the plain login; the scrambled login stays in the list.
        QCOMPARE(Teksty(Kontrolka<QListWidget>(f, "lbKonta")), QStringList({"Dom", "Praca", "poivy.com (żółw)"}));
        QCOMPARE(f.Konta()[2].login, KodujTekst(QStringLiteral("żółw")));
        // Filling the list selects nothing, so the actions that need an account stay off.
        QCOMPARE(f.Wybrany(), -1);
        QCOMPARE(Wlaczone(f), QStringList({"Dodaj"}));
    }

    // Each item shows its running number and name 2 pixels from the left, vertically
    // centred; the selected one white on navy.
    void rysowaniePozycji()
    {
        // Item 0 loses its name and gets a short domain, so its row has to be painted with the
        // substitute text "1. a.pl (jan)". Item 1 is the selected one and keeps its name, so both
        // colour schemes and both kinds of text are covered.
        TKonta konta = Trzy;
        konta[0].Nazwa = QString();
        konta[0].Betamax = QStringLiteral("a.pl");
        TKontaForm f;
        f.UstawKonta(konta);
        f.show();
        Kontrolka<QListWidget>(f, "lbKonta")->setCurrentRow(1);
        // QImage comparison is exact, so the grabbed picture is brought to the same pixel format
        // as the patterns drawn below. Item rectangles are used on it unscaled, which holds at a
        // device pixel ratio of 1.
        const QImage obraz =
            Kontrolka<QListWidget>(f, "lbKonta")->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);

        // An item has to span the whole viewport; otherwise its background would end before the
        // right edge.
        QCOMPARE(
            Kontrolka<QListWidget>(f, "lbKonta")->visualItemRect(Kontrolka<QListWidget>(f, "lbKonta")->item(0)).width(),
            Kontrolka<QListWidget>(f, "lbKonta")->viewport()->width());
        const QFontMetrics fm(Kontrolka<QListWidget>(f, "lbKonta")->font());
        // Draws by hand what a row should look like and returns it together with the same cut-out
        // of the grabbed list. Both use the list's own font, so the comparison does not depend on
        // which font the system really supplies.
        auto wzor = [&](int wiersz, const QString &tekst, const QColor &tlo, const QColor &litery) {
            const QRect r = Kontrolka<QListWidget>(f, "lbKonta")
                                ->visualItemRect(Kontrolka<QListWidget>(f, "lbKonta")->item(wiersz));
            // A row 18 high gives a pattern 16 high, the same size as the rectangle cut out with
            // adjusted(1, 1, -1, -1). The outermost pixels are left out because the focus frame
            // may be drawn there.
            QImage w(r.size() - QSize(2, 2), QImage::Format_RGB32); // inside the focus frame
            w.fill(tlo);
            QPainter p(&w);
            p.setFont(Kontrolka<QListWidget>(f, "lbKonta")->font());
            p.setPen(litery);
            // The pattern starts one pixel inside the row, hence the -1 in both directions.
            // drawText takes the baseline, so the ascent is added to the top of the centred line:
            // a font 14 high in a row of 18 has its top at 2, which is 1 in the pattern.
            p.drawText(2 - 1, (r.height() - fm.height()) / 2 - 1 + fm.ascent(), tekst);
            // Painting has to be finished before the image is copied into the pair.
            p.end();
            return std::pair{w, obraz.copy(r.adjusted(1, 1, -1, -1))};
        };
        const auto [w0, o0] = wzor(0, QStringLiteral("1. a.pl (jan)"), Qt::white, Qt::black);
        QCOMPARE(o0, w0);
        const auto [w1, o1] = wzor(1, QStringLiteral("2. Praca"), QColor(0, 0, 128), Qt::white);
        QCOMPARE(o1, w1);

        // Below the last item the list's own background.
        const int dol =
            Kontrolka<QListWidget>(f, "lbKonta")->visualItemRect(Kontrolka<QListWidget>(f, "lbKonta")->item(2)).bottom()
            + 1;
        QCOMPARE(obraz.pixelColor(5, dol + 3), Kontrolka<QListWidget>(f, "lbKonta")->palette().color(QPalette::Base));
        f.reject();
    }

    // Edit and delete need just a selection; moving up also needs an account above, moving down
    // one below. A single account therefore gets neither arrow, while the middle one of three gets
    // both.
    void akcjeWgWyboru_data()
    {
        QTest::addColumn<int>("ile");
        QTest::addColumn<int>("wybrany");
        QTest::addColumn<QStringList>("wlaczone");
        const QString d = QStringLiteral("Dodaj"), e = QStringLiteral("Edytuj"), u = QStringLiteral("Usuń"),
                      g = QStringLiteral("Przesuń w górę"), w = QStringLiteral("Przesuń w dół");
        QTest::newRow("pusta lista") << 0 << -1 << QStringList{d};
        QTest::newRow("nic nie wybrano") << 3 << -1 << QStringList{d};
        QTest::newRow("jedyne konto") << 1 << 0 << QStringList{d, e, u};
        QTest::newRow("pierwsze") << 3 << 0 << QStringList{d, e, u, w};
        QTest::newRow("środkowe") << 3 << 1 << QStringList{d, e, u, g, w};
        QTest::newRow("ostatnie") << 3 << 2 << QStringList{d, e, u, g};
    }
    void akcjeWgWyboru()
    {
        QFETCH(int, ile);
        QFETCH(int, wybrany);
        QFETCH(QStringList, wlaczone);
        TKontaForm f;
        // mid(0, ile) takes the first accounts of Trzy: none for 0 and the whole list for 3.
        f.UstawKonta(Trzy.mid(0, ile));
        f.show();
        if (wybrany >= 0) {
            // Chosen by mouse, as the user does.
            const QRect r = Kontrolka<QListWidget>(f, "lbKonta")
                                ->visualItemRect(Kontrolka<QListWidget>(f, "lbKonta")->item(wybrany));
            // visualItemRect is in viewport coordinates, so the click has to go to the viewport
            // and not to the list around it.
            QTest::mouseClick(Kontrolka<QListWidget>(f, "lbKonta")->viewport(), Qt::LeftButton, {}, r.center());
        }
        QCOMPARE(f.Wybrany(), wybrany);
        QCOMPARE(Wlaczone(f), wlaczone);
        f.reject();
    }

    // With nothing selected the first arrow key selects the first account.
    void klawiszeListy()
    {
        TKontaForm f;
        f.UstawKonta(Trzy);
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // The list must have the focus from the start, as nothing here clicks it before the arrow
        // keys are used.
        QCOMPARE(QApplication::focusWidget(), Kontrolka<QListWidget>(f, "lbKonta"));
        QTest::keyClick(Kontrolka<QListWidget>(f, "lbKonta"), Qt::Key_Down);
        QCOMPARE(f.Wybrany(), 0);
        QTest::keyClick(Kontrolka<QListWidget>(f, "lbKonta"), Qt::Key_Down);
        QCOMPARE(f.Wybrany(), 1);
        QCOMPARE(Wlaczone(f), QStringList({"Dodaj", "Edytuj", "Usuń", "Przesuń w górę", "Przesuń w dół"}));
        // Deleting leaves no selection, although one account was selected a moment ago. The next
        // Down must again start at the first account and not continue from the deleted row.
        f.UsunWybrane();
        QTest::keyClick(Kontrolka<QListWidget>(f, "lbKonta"), Qt::Key_Down);
        QCOMPARE(f.Wybrany(), 0);
        f.reject();
    }

    void dodawanie()
    {
        TKontaForm f;
        f.UstawKonta(Trzy);
        // Joins the first contents of all four fields, so one comparison with an empty text proves
        // that each was blank. It is checked after the dialog has ended, where a failed comparison
        // leaves the test itself and not just the callback.
        QString poczatek;
        PoOtwarciu<TKontoEditForm>([&poczatek](TKontoEditForm &e) {
            poczatek = Kontrolka<QLineEdit>(e, "eNazwa")->text() + Kontrolka<QComboBox>(e, "cbBetamax")->currentText()
                       + Kontrolka<QLineEdit>(e, "eLogin")->text() + Kontrolka<QLineEdit>(e, "ePass")->text();
            Wpisz(e, QStringLiteral("Nowe"), QStringLiteral("voipcheap.com"), QStringLiteral("ala"),
                  QStringLiteral("kot"));
            Kontrolka<QPushButton>(e, "bbOK")->click();
        });
        // Does not return before the callback has clicked OK, so the results can be read straight
        // after it.
        Kontrolka<QAction>(f, "ActDodaj")->trigger();
        QCOMPARE(poczatek, QString());
        QCOMPARE(f.Konta().size(), 4);
        QCOMPARE(f.Konta().mid(0, 3), Trzy);
        // A new account goes to the end with its flag on, although the dialog has no field for the
        // flag. It also becomes the selected one, which is why moving down is not offered.
        QCOMPARE(f.Konta()[3], Konto(QStringLiteral("Nowe"), QStringLiteral("voipcheap.com"), QStringLiteral("ala"),
                                     QStringLiteral("kot"), true));
        QCOMPARE(Teksty(Kontrolka<QListWidget>(f, "lbKonta")).constLast(), QStringLiteral("Nowe"));
        QCOMPARE(f.Wybrany(), 3);
        QCOMPARE(Wlaczone(f), QStringList({"Dodaj", "Edytuj", "Usuń", "Przesuń w górę"}));

        // Cancelled: nothing added, the selection as it was.
        PoOtwarciu<TKontoEditForm>([](TKontoEditForm &e) {
            Wpisz(e, QStringLiteral("Nie"), QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
            Kontrolka<QPushButton>(e, "bbAnuluj")->click();
        });
        f.DodajKonto();
        QCOMPARE(f.Konta().size(), 4);
        QCOMPARE(Kontrolka<QListWidget>(f, "lbKonta")->count(), 4);
        QCOMPARE(f.Wybrany(), 3);
    }

    void edycjaWybranego()
    {
        TKontaForm f;
        f.UstawKonta(Trzy);
        f.show();
        const QRect r =
            Kontrolka<QListWidget>(f, "lbKonta")->visualItemRect(Kontrolka<QListWidget>(f, "lbKonta")->item(1));
        QString login, haslo;
        // The callback has to be in place before the mouse events, since the double click opens
        // the dialog and waits in it. It notes the old login and password first, then overwrites
        // every field.
        PoOtwarciu<TKontoEditForm>([&](TKontoEditForm &e) {
            login = Kontrolka<QLineEdit>(e, "eLogin")->text();
            haslo = Kontrolka<QLineEdit>(e, "ePass")->text();
            Wpisz(e, QString(), QStringLiteral("nowa.example"), QStringLiteral("szef"), QStringLiteral("x2"));
            Kontrolka<QPushButton>(e, "bbOK")->click();
        });
        // The events of a real double click: the second press comes before the double click.
        QWidget *v = Kontrolka<QListWidget>(f, "lbKonta")->viewport();
        // This first click selects row 1; the double click then edits the selected account.
        QTest::mouseClick(v, Qt::LeftButton, {}, r.center());
        QTest::mousePress(v, Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(v, Qt::LeftButton, {}, r.center());
        QTest::mouseRelease(v, Qt::LeftButton, {}, r.center());
        QCOMPARE(login, QStringLiteral("biuro"));
        QCOMPARE(haslo, QStringLiteral("x1"));
        // The flag of this account was off and stays off: an edit replaces the four texts and
        // leaves the rest. With the name now blank, the list text changes to the domain and login.
        QCOMPARE(f.Konta()[1],
                 Konto(QString(), QStringLiteral("nowa.example"), QStringLiteral("szef"), QStringLiteral("x2"), false));
        QCOMPARE(f.Konta()[0], Trzy[0]);
        QCOMPARE(f.Konta()[2], Trzy[2]);
        QCOMPARE(Teksty(Kontrolka<QListWidget>(f, "lbKonta")),
                 QStringList({"Dom", "nowa.example (szef)", "poivy.com (żółw)"}));
        QCOMPARE(f.Wybrany(), 1);

        PoOtwarciu<TKontoEditForm>([](TKontoEditForm &e) {
            Kontrolka<QLineEdit>(e, "eNazwa")->setText(QStringLiteral("Zmiana"));
            Kontrolka<QPushButton>(e, "bbAnuluj")->click();
        });
        Kontrolka<QAction>(f, "ActEdytuj")->trigger();
        // The cancelled edit must not leak "Zmiana" into the list, so the name is still the blank
        // one from the first edit.
        QCOMPARE(f.Konta()[1].Nazwa, QString());
        QCOMPARE(f.Wybrany(), 1);
        f.reject();
    }

    void usuwanie()
    {
        TKontaForm f;
        f.UstawKonta(Trzy);
        Kontrolka<QListWidget>(f, "lbKonta")->setCurrentRow(1);
        Kontrolka<QAction>(f, "ActUsun")->trigger();
        // The accounts left over keep their order, and the list widget has to follow the data row
        // for row.
        QCOMPARE(f.Konta(), TKonta({Trzy[0], Trzy[2]}));
        QCOMPARE(Teksty(Kontrolka<QListWidget>(f, "lbKonta")), QStringList({"Dom", "poivy.com (żółw)"}));
        QCOMPARE(f.Wybrany(), -1);
        QCOMPARE(Wlaczone(f), QStringList({"Dodaj"}));

        // Without a selection nothing goes.
        f.UsunWybrane();
        f.Przesun(true);
        QCOMPARE(f.Konta().size(), 2);

        // A deletion clears the selection, so each further one needs a row chosen anew. After row
        // 1 has gone, the one account left is at row 0.
        Kontrolka<QListWidget>(f, "lbKonta")->setCurrentRow(1);
        f.UsunWybrane();
        Kontrolka<QListWidget>(f, "lbKonta")->setCurrentRow(0);
        f.UsunWybrane();
        QVERIFY(f.Konta().isEmpty());
        QCOMPARE(Kontrolka<QListWidget>(f, "lbKonta")->count(), 0);
        QCOMPARE(Wlaczone(f), QStringList({"Dodaj"}));
    }

    void przesuwanie()
    {
        TKontaForm f;
        f.UstawKonta(Trzy);
        Kontrolka<QListWidget>(f, "lbKonta")->setCurrentRow(0);
        // The selection travels with the moved account. Dom goes from row 0 to 1 and then to 2, so
        // the action can be triggered again without selecting anything.
        Kontrolka<QAction>(f, "ActWDol")->trigger();
        QCOMPARE(f.Konta(), TKonta({Trzy[1], Trzy[0], Trzy[2]}));
        QCOMPARE(f.Wybrany(), 1);
        Kontrolka<QAction>(f, "ActWDol")->trigger();
        QCOMPARE(f.Konta(), TKonta({Trzy[1], Trzy[2], Trzy[0]}));
        QCOMPARE(Teksty(Kontrolka<QListWidget>(f, "lbKonta")), QStringList({"Praca", "poivy.com (żółw)", "Dom"}));
        QCOMPARE(f.Wybrany(), 2);
        QVERIFY(!Kontrolka<QAction>(f, "ActWDol")->isEnabled());
        f.Przesun(false); // past the end: nothing moves
        QCOMPARE(f.Konta(), TKonta({Trzy[1], Trzy[2], Trzy[0]}));
        QCOMPARE(f.Wybrany(), 2);

        // Przesun(true) and this action move up. Two steps take Dom from row 2 back to 0 and
        // restore the starting order.
        Kontrolka<QAction>(f, "ActWGore")->trigger();
        Kontrolka<QAction>(f, "ActWGore")->trigger();
        QCOMPARE(f.Konta(), TKonta({Trzy[0], Trzy[1], Trzy[2]}));
        QCOMPARE(f.Wybrany(), 0);
        QVERIFY(!Kontrolka<QAction>(f, "ActWGore")->isEnabled());
        // At the top there is nothing to swap with, so the list stays as it was.
        f.Przesun(true);
        QCOMPARE(f.Konta(), Trzy);
    }

    // Whatever was done inside, the caller's list changes only at OK.
    void konczenieEdytora_data()
    {
        // The number picks the way out in the switch of konczenieEdytora; 4 falls to its default
        // branch, which closes the window.
        QTest::addColumn<int>("koniec");
        QTest::addColumn<bool>("potwierdzone");
        QTest::newRow("OK") << 0 << true;
        QTest::newRow("Enter na liście") << 1 << true;
        QTest::newRow("Anuluj") << 2 << false;
        QTest::newRow("Escape") << 3 << false;
        QTest::newRow("przycisk zamknięcia") << 4 << false;
    }
    void konczenieEdytora()
    {
        QFETCH(int, koniec);
        QFETCH(bool, potwierdzone);
        // Runs while EdytujKonta waits below. With the accounts numbered 0, 1, 2: deleting the
        // first leaves 1, 2; moving row 1 up gives 2, 1; adding N gives 2, 1, N. That is the list
        // expected after a confirmation.
        PoOtwarciu<TKontaForm>([koniec](TKontaForm &f) {
            Kontrolka<QListWidget>(f, "lbKonta")->setCurrentRow(0);
            f.UsunWybrane();
            Kontrolka<QListWidget>(f, "lbKonta")->setCurrentRow(1);
            f.Przesun(true);
            // Belongs to the inner dialog that DodajKonto opens, so it is registered here, inside
            // the outer callback and just before that call.
            PoOtwarciu<TKontoEditForm>([](TKontoEditForm &e) {
                Wpisz(e, QStringLiteral("N"), QStringLiteral("n.example"), QStringLiteral("l"), QStringLiteral("h"));
                Kontrolka<QPushButton>(e, "bbOK")->click();
            });
            f.DodajKonto();
            switch (koniec) {
            case 0:
                Kontrolka<QPushButton>(f, "bbOK")->click();
                break;
            case 1:
                // Enter pressed in the list has to confirm the whole window, as the OK button
                // would.
                Kontrolka<QListWidget>(f, "lbKonta")->setFocus();
                QTest::keyClick(Kontrolka<QListWidget>(f, "lbKonta"), Qt::Key_Return);
                break;
            case 2:
                Kontrolka<QPushButton>(f, "bbAnuluj")->click();
                break;
            case 3:
                QTest::keyClick(Kontrolka<QListWidget>(f, "lbKonta"), Qt::Key_Escape);
                break;
            default:
                f.close();
                break;
            }
        });
        TKonta konta = Trzy;
        QCOMPARE(EdytujKonta(nullptr, konta), potwierdzone);
        if (potwierdzone)
            QCOMPARE(konta, TKonta({Trzy[2], Trzy[1],
                                    Konto(QStringLiteral("N"), QStringLiteral("n.example"), QStringLiteral("l"),
                                          QStringLiteral("h"))}));
        else
            QCOMPARE(konta, Trzy);
        // Even a confirmed edit does not write the accounts file; EdytujKonta just changes the
        // list it was given.
        QVERIFY(!QFile::exists(FKatalog->Sciezka(QStringLiteral("Konta.kes"))));
    }

    // Both windows come back where they were left; their sizes are their own.
    void polozenieOkien()
    {
        const QString plik = PlikUstawien();
        {
            // The inner block ends the life of this object before the dialogs open, and Zapisz has
            // put the values in the file by then.
            TIniPlik ini(plik);
            for (const QString &s : {QStringLiteral("KontaForm"), QStringLiteral("KontoEditForm")}) {
                ini.ZapiszInt(s, s + QStringLiteral(".Left"), 60);
                ini.ZapiszInt(s, s + QStringLiteral(".Top"), 40);
                // Both sizes are far larger than either window. They are there to prove that a
                // stored size is ignored.
                ini.ZapiszInt(s, s + QStringLiteral(".Width"), 900);
                ini.ZapiszInt(s, s + QStringLiteral(".Height"), 700);
            }
            ini.Zapisz();
        }
        QRect edytor, edycja;
        QPoint przesuniety, przesunieta;
        PoOtwarciu<TKontaForm>([&](TKontaForm &f) {
            edytor = f.geometry();
            PoOtwarciu<TKontoEditForm>([&](TKontoEditForm &e) {
                edycja = e.geometry();
                e.move(150, 120);
                // The position is read back instead of assuming 150, 120: move() places the window
                // frame, while geometry() excludes it, so the two can differ. The file is later
                // compared with the geometry value.
                przesunieta = e.geometry().topLeft();
                Kontrolka<QPushButton>(e, "bbOK")->click();
            });
            f.DodajKonto();
            f.move(90, 70);
            przesuniety = f.geometry().topLeft();
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        TKonta konta;
        // EdytujKonta returns after both windows have closed, so both positions are in the file
        // when it is read again below.
        QVERIFY(EdytujKonta(nullptr, konta));
        QCOMPARE(edytor.topLeft(), QPoint(60, 40));
        QVERIFY(edytor.width() < 900 && edytor.height() < 700);
        QCOMPARE(edycja.topLeft(), QPoint(60, 40));
        QCOMPARE(edycja.size(), QSize(315, 156));

        const TIniPlik ini(plik);
        // The default -1 would give a point that does not match, so a missing key fails the test
        // as well.
        QCOMPARE(QPoint(ini.CzytajInt(QStringLiteral("KontaForm"), QStringLiteral("KontaForm.Left"), -1),
                        ini.CzytajInt(QStringLiteral("KontaForm"), QStringLiteral("KontaForm.Top"), -1)),
                 przesuniety);
        QCOMPARE(QPoint(ini.CzytajInt(QStringLiteral("KontoEditForm"), QStringLiteral("KontoEditForm.Left"), -1),
                        ini.CzytajInt(QStringLiteral("KontoEditForm"), QStringLiteral("KontoEditForm.Top"), -1)),
                 przesunieta);
        // The 900 stored beforehand has been replaced by the window's real width.
        QCOMPARE(ini.CzytajInt(QStringLiteral("KontoEditForm"), QStringLiteral("KontoEditForm.Width"), -1), 315);
    }
};

// Supplies main() for a test program of its own. The moc file is included below because a class
// with Q_OBJECT is defined in this source file.
QTEST_MAIN(TstKontaForm)
#include "tst_kontaform.moc"
