/*
 * Walks through the program's windows with the keyboard alone and compares the order in which Tab
 * reaches their controls with a written list. A row holds a factory, so the window is built inside
 * the test, after its data directory exists, and KolejnoscTab() then presses Tab until the focus
 * returns to where it began. A separate test drives the main window with F10, Escape, Enter and
 * Space. Both need the window to be active, since focus and key handling depend on it.
 */
#include "analysis/Maski.h"
#include "app/AboutForm.h"
#include "app/HistoriaForm.h"
#include "app/MainForm.h"
#include "components/Czcionki.h"
#include "components/WynLabel.h"
#include "dialogs/DaneForm.h"
#include "dialogs/KonfForm.h"
#include "dialogs/KontaForm.h"
#include "dialogs/KontoEditForm.h"
#include "dialogs/NowaWersja.h"
#include "dialogs/NumeryForm.h"
#include "history/BazaHistorii.h"

#include "support/Katalog.h"

#include "support/Kontrolka.h"
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <QtTest>
#include <memory>

namespace {

// Controls without an object name appear under their class name, so a wrong order can still be
// read from the failure message.
QString Nazwa(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Where the keyboard goes in the shown window, Tab after Tab, until it comes round.
QStringList KolejnoscTab(QWidget &okno)
{
    okno.show();
    // Without an active window there is no focus widget, which would look like a window with
    // nothing to tab to; the marker keeps the two cases apart.
    if (!QTest::qWaitForWindowActive(&okno))
        return {QStringLiteral("(not active)")};
    QStringList kolejnosc;
    QWidget *pierwszy = QApplication::focusWidget();
    if (!pierwszy)
        return {};
    QWidget *w = pierwszy;
    // The name is noted before Tab is pressed, so the list starts with the control focused on
    // opening. For "Konta" the third Tab returns to lbKonta and the loop ends with three names.
    // The limit of 60 stops a walk that settles into a circle without the first control.
    do {
        kolejnosc << Nazwa(w);
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
    } while (w && w != pierwszy && kolejnosc.size() < 60);
    return kolejnosc;
}

using TNoweOkno = std::function<QWidget *()>;

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, which must be
// done at global scope. It lets the factory travel in a test column.
Q_DECLARE_METATYPE(TNoweOkno)

class TestKlawiatura : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ZarejestrujCzcionki();
        QLocale::setDefault(Polski());
    }

    void kolejnosc_data()
    {
        QTest::addColumn<TNoweOkno>("okno");
        QTest::addColumn<QStringList>("tab");
        // Static, because the factory that uses it runs after this function has returned.
        static TMaski maski;
        const auto lista = [](const char *tekst) { return QString::fromLatin1(tekst).split(u','); };
        // The abort button is off while nothing is read: Tab passes it by. With no account
        // the list's hint offers its button after the list.
        QTest::newRow("Kestrova") << TNoweOkno([] { return new TMainForm; })
                                  << lista("bbCzytajDane,lbKonta,bbDodajPierwsze,WynLabel1");
        // The author's addresses are not set in this build: nothing to go to, Esc closes.
        QTest::newRow("O programie") << TNoweOkno([] { return new TAboutForm; }) << QStringList{};
        // Adjacent literals are joined into one string before lista() splits it at the commas, so
        // each piece except the last has to end with a comma.
        QTest::newRow("Konfiguracja")
            << TNoweOkno([] { return new TKonfForm; })
            << lista("czOstrzCzyt,eOstrzCzytWart,eIleProbCzyt,cbZapBillingi,cbNaliczanie,cbFormatCzasu,cbPokDoIleKnt,"
                     "chPokSumeMinWyg,cbOstrzEuro,eOstrzEuroWart,cbOstrzDni,eOstrzDniWart,cbZapStanKont,cbPortfel,"
                     "eCoIleMinut,"
                     "cbPowiadomienia,cbZasobnik,cbZamykanieDoZasobnika,cbAutostart,cbHistoria,bbOK,bbAnuluj");
        QTest::newRow("Konta") << TNoweOkno([] { return new TKontaForm; }) << lista("lbKonta,bbOK,bbAnuluj");
        QTest::newRow("Konto") << TNoweOkno([] { return new TKontoEditForm; })
                               << lista("eNazwa,cbBetamax,eLogin,ePass,bbOK,bbAnuluj");
        QTest::newRow("Maski") << TNoweOkno([] { return new TNumeryForm(maski); })
                               << lista("mListaMasek,bbOK,bbAnuluj");
        QTest::newRow("Billing") << TNoweOkno([] { return new TDaneForm; }) << lista("tc,MemoInfo,MemoDane");
        // Before the answer only the hidden close button is there.
        QTest::newRow("Wersja") << TNoweOkno([] { return new TNewWerForm; }) << QStringList{};
        // With a newer version the link to the program's page follows the close button.
        QTest::newRow("Wersja nowsza") << TNoweOkno([] {
            auto *okno = new TNewWerForm;
            okno->show();
            okno->PokazWynik(wsNowsza);
            return okno;
        }) << lista("bbOK,lPrzejdz");
        QTest::newRow("Historia") << TNoweOkno([] {
            static THistoria historia;
            return new THistoriaForm(historia,
                                     TKonto{QStringLiteral("Dom"), {}, {}, QStringLiteral("dom.example"), true});
        }) << lista("cbZakres,bbZapiszCsv,chHistoria,bbZamknij,qt_tabwidget_tabbar");
    }

    void kolejnosc()
    {
        QFETCH(TNoweOkno, okno);
        QFETCH(QStringList, tab);
        // Declared before the window, so it is in place when the window is built and is removed
        // after the window is destroyed.
        TKatalogTestu kat;
        std::unique_ptr<QWidget> w(okno());
        QCOMPARE(KolejnoscTab(*w), tab);
    }

    // The menu bar opens with F10; the footer opens the about box with Enter and Space.
    void klawiszeOkna()
    {
        TKatalogTestu kat;
        TMainForm okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        // Stopped so that its timeout does not interfere while the keys below are being tried.
        Kontrolka<QTimer>(okno, "TimerParam")->stop();
        QTest::keyClick(&okno, Qt::Key_F10);
        QTRY_VERIFY(Kontrolka<QMenu>(okno, "Ustawienia1")->isVisible());
        QCOMPARE(Kontrolka<QMenuBar>(okno, "MainMenu1")->activeAction(),
                 Kontrolka<QMenu>(okno, "Ustawienia1")->menuAction());
        // Sent to the menu and not to the window, since an open popup is what receives the
        // keyboard.
        QTest::keyClick(Kontrolka<QMenu>(okno, "Ustawienia1"), Qt::Key_Escape);
        QTRY_VERIFY(!Kontrolka<QMenu>(okno, "Ustawienia1")->isVisible());
        for (const Qt::Key klawisz : {Qt::Key_Return, Qt::Key_Space}) {
            // The about box of the previous round took the activation, and the label cannot get
            // the focus until the main window has it back.
            okno.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&okno));
            Kontrolka<TWynLabel>(okno, "WynLabel1")->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(Kontrolka<TWynLabel>(okno, "WynLabel1")->hasFocus());
            QString otwarte;
            // Queued before the key press, because the modal box runs its own event loop and
            // keyClick() does not return until it closes. The timer fires inside that loop, notes
            // the name of the box and closes it. If the key opens nothing, otwarte is still empty
            // at the comparison.
            QTimer::singleShot(0, &okno, [&otwarte] {
                if (QWidget *modalne = QApplication::activeModalWidget()) {
                    otwarte = modalne->objectName();
                    modalne->close();
                }
            });
            QTest::keyClick(Kontrolka<TWynLabel>(okno, "WynLabel1"), klawisz);
            QCOMPARE(otwarte, QStringLiteral("AboutForm"));
        }
    }
};

QTEST_MAIN(TestKlawiatura)
#include "tst_klawiatura.moc"
