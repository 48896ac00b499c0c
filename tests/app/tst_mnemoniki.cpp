/*
 * Builds the program's windows in Polish and in English and checks that the Alt keys in them are
 * present and unambiguous. Zakresy splits a shown window into scopes, Teksty gathers the captions
 * of a menu, and Bledy turns a scope into messages, so an empty list means success. Two further
 * tests press real keys and open the tray's menu. Fonts, locale, mnemonics and sample accounts are
 * set up once in initTestCase and serve all the tests.
 */
#include "analysis/Maski.h"
#include "app/AboutForm.h"
#include "app/HistoriaForm.h"
#include "app/MainForm.h"
#include "app/Zasobnik.h"
#include "components/Czcionki.h"
#include "components/Mnemoniki.h"
#include "dialogs/DaneForm.h"
#include "dialogs/KonfForm.h"
#include "dialogs/KontaForm.h"
#include "dialogs/KontoEditForm.h"
#include "dialogs/NowaWersja.h"
#include "dialogs/NumeryForm.h"
#include "history/BazaHistorii.h"
#include "support/Angielski.h"
#include "support/KontaPrzykladowe.h"

#include "support/Katalog.h"
#include "support/Kontrolka.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {

using TNoweOkno = std::function<QWidget *()>;

// The texts that share one set of Alt keys, each as "text" for the messages.
struct TZakres {
    QString nazwa;
    QStringList teksty;
};

// What a mnemonic-less or doubled text in the scope is, or nothing.
QStringList Bledy(const TZakres &z)
{
    QStringList bledy;
    // Maps a letter to the last text that used it.
    QHash<QChar, QString> litery;
    for (const QString &tekst : z.teksty) {
        // A negative index means no mnemonic; otherwise it is the position of the letter itself,
        // not of the marker before it.
        const qsizetype i = IndeksMnemoniku(tekst);
        if (i < 0) {
            bledy << z.nazwa + QStringLiteral(": no mnemonic in \"") + tekst + u'"';
            continue;
        }
        // Alt keys ignore case, so "K" and "k" have to collide here.
        const QChar litera = tekst[i].toLower();
        if (litery.contains(litera))
            bledy << z.nazwa + QStringLiteral(": \"%1\" and \"%2\" share %3").arg(litery[litera], tekst, litera);
        // Inserting replaces the earlier owner: if A, B and C all use "k", the messages pair A
        // with B and then B with C.
        litery.insert(litera, tekst);
    }
    return bledy;
}

QStringList Teksty(const QList<QAction *> &akcje)
{
    QStringList t;
    // Separators and empty items have nothing to press and would otherwise be reported as lacking
    // a mnemonic.
    for (const QAction *a : akcje)
        if (!a->isSeparator() && !a->text().isEmpty())
            t << a->text();
    return t;
}

// Every scope of the shown window: its own (menu bar, buttons, labelled fields) and each menu.
QList<TZakres> Zakresy(QWidget &okno)
{
    // Scope 0 is the window itself; the menu bar, button and label loops all add to it, and the
    // menus follow as scopes of their own.
    QList<TZakres> zakresy{{okno.objectName(), {}}};
    for (const QMenuBar *pasek : okno.findChildren<QMenuBar *>())
        zakresy[0].teksty << Teksty(pasek->actions());
    for (const QAbstractButton *b : okno.findChildren<QAbstractButton *>()) {
        // Buttons that belong to a tab bar and tool buttons showing only an icon display no
        // caption, so a letter in their text is not asked for.
        const auto *narzedzie = qobject_cast<const QToolButton *>(b);
        if (!b->text().isEmpty() && !qobject_cast<const QTabBar *>(b->parentWidget())
            && !(narzedzie && narzedzie->toolButtonStyle() == Qt::ToolButtonIconOnly))
            zakresy[0].teksty << b->text();
    }
    // Only a label with a buddy can pass the focus on, so plain labels need no letter.
    for (const QLabel *l : okno.findChildren<QLabel *>())
        if (l->buddy())
            zakresy[0].teksty << l->text();
    // An open menu takes the keys for itself, so a letter may occur both in a menu and in the
    // window around it.
    for (const QMenu *menu : okno.findChildren<QMenu *>())
        zakresy << TZakres{menu->objectName(), Teksty(menu->actions())};
    return zakresy;
}

// The label whose Alt key leads to `pole`; a field without one ends the test.
const QLabel &EtykietaPola(const QWidget &okno, const QWidget *pole)
{
    for (const QLabel *l : okno.findChildren<QLabel *>())
        if (l->buddy() == pole)
            return *l;
    qFatal("no label leads to %s", qPrintable(pole->objectName()));
}

} // namespace

// Lets the factory travel through the test table's columns, which QFETCH reads back by type.
Q_DECLARE_METATYPE(TNoweOkno)

class TestMnemoniki : public QObject {
    Q_OBJECT
    TMaski FMaski;
    THistoria FHistoria;
    TDaneKont FDane;

private slots:
    void initTestCase()
    {
        ZarejestrujCzcionki();
        QLocale::setDefault(Polski());
        ZainstalujMnemoniki(*qApp);
        WypelnijPrzykladowe(FDane, Teraz());
    }

    void okna_data()
    {
        QTest::addColumn<TNoweOkno>("okno");
        QTest::addColumn<bool>("angielski");
        // The table holds factories, not windows, so that okna can set the language before the
        // window creates its texts.
        const QList<std::pair<const char *, TNoweOkno>> okna{
            {"Kestrova", [] { return new TMainForm; }},
            {"O programie", [] { return new TAboutForm; }},
            {"Konfiguracja", [] { return new TKonfForm; }},
            {"Konta", [] { return new TKontaForm; }},
            {"Konto", [] { return new TKontoEditForm; }},
            {"Maski", [this] { return new TNumeryForm(FMaski); }},
            {"Billing",
             [this] {
                 auto *okno = new TDaneForm;
                 okno->UstawDane(FDane.Konta(), FDane.KontaSts());
                 return okno;
             }},
            {"Wersja nowsza",
             [] {
                 auto *okno = new TNewWerForm;
                 okno->show();
                 okno->PokazWynik(wsNowsza);
                 return okno;
             }},
            {"Historia",
             [this] {
                 return new THistoriaForm(FHistoria,
                                          TKonto{QStringLiteral("Dom"), {}, {}, QStringLiteral("dom.example"), true});
             }},
        };
        for (const auto &[nazwa, okno] : okna) {
            QTest::addRow("%s pl", nazwa) << okno << false;
            QTest::addRow("%s en", nazwa) << okno << true;
        }
    }

    // Each menu, menu item, button and labelled field has its Alt key, none twice in its window.
    void okna()
    {
        QFETCH(TNoweOkno, okno);
        QFETCH(bool, angielski);
        // Declared before the window, so it is in place while the texts are made and, as locals go
        // in reverse order, is destroyed after it.
        const TAngielski tlumacz(angielski);
        QVERIFY(tlumacz.Gotowe());
        TKatalogTestu kat;
        std::unique_ptr<QWidget> w(okno());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Collected over all scopes first, so one failure lists every problem of the window.
        QStringList bledy;
        for (const TZakres &z : Zakresy(*w))
            bledy << Bledy(z);
        QVERIFY2(bledy.isEmpty(), qPrintable(bledy.join(u'\n')));
    }

    // The keys work: Alt and a label's letter reach its field, Alt and a menu's letter open it.
    void klawisze()
    {
        TKatalogTestu kat;
        TKontoEditForm konto;
        konto.show();
        QVERIFY(QTest::qWaitForWindowActive(&konto));
        const QString login = EtykietaPola(konto, Kontrolka<QLineEdit>(konto, "eLogin")).text();
        // The letter is read from the label at run time, so the test holds for whichever letter
        // was assigned.
        const QChar litera = login[IndeksMnemoniku(login)];
        QTest::keyClick(&konto, litera.toLatin1(), Qt::AltModifier);
        QTRY_VERIFY(Kontrolka<QLineEdit>(konto, "eLogin")->hasFocus());

        TMainForm okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        // With the timer stopped, its timeout cannot come between the key press and the check.
        Kontrolka<QTimer>(okno, "TimerParam")->stop();
        auto *pomoc = Kontrolka<QMenu>(okno, "Pomoc1");
        const QString tekst = pomoc->menuAction()->text();
        QTest::keyClick(&okno, tekst[IndeksMnemoniku(tekst)].toLatin1(), Qt::AltModifier);
        QTRY_VERIFY(pomoc->isVisible());
        pomoc->close();
    }

    // The tray's menu, a window of its own, is given its keys when it opens.
    void menuZasobnika()
    {
        TZasobnik zasobnik;
        // popup returns at once, unlike exec, so the test can go on to inspect the open menu.
        zasobnik.Menu()->popup(QPoint(10, 10));
        QTRY_VERIFY(zasobnik.Menu()->isVisible());
        QVERIFY2(Bledy({QStringLiteral("tray"), Teksty(zasobnik.Menu()->actions())}).isEmpty(),
                 qPrintable(Teksty(zasobnik.Menu()->actions()).join(u',')));
        zasobnik.Menu()->close();
    }
};

QTEST_MAIN(TestMnemoniki)
#include "tst_mnemoniki.moc"
