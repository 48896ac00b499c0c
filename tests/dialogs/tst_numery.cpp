/*
 * These tests drive the mask list editor, TNumeryForm, and check three results: the list in
 * memory, the return value of EdytujMaski and the bytes of NrLista.kes. Layout and text round
 * trips use a form built directly. The others hand PoOtwarciu a callback first and then call
 * EdytujMaski, which returns once the callback has ended the editor. Callbacks only act and copy
 * state into locals, and the checks follow after EdytujMaski, since a failed check inside a
 * callback would leave just the callback, with the editor still open. An answer to a message box
 * has to be queued before the action that raises the box.
 */
#include "components/WynLabel.h"
#include "dialogs/NumeryForm.h"
#include "model/ini/Ini.h"
#include "model/ini/Pliki.h"
#include "support/Katalog.h"
#include "support/Kontrolka.h"
#include "support/LinieCp1250.h"
#include "support/OknoModalne.h"
#include "support/TestZKatalogiem.h"

#include <QDir>
#include <QFrame>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

namespace {

// Relative to the test directory, so it goes through FKatalog. The refusal message in
// znakSpozaCp1250 spells the same name out.
const QString NrLista = QStringLiteral("NrLista.kes");

// Answers the next message box, keeping its text and its buttons' texts: with
// `przycisk`, or by accepting it when none is given.
void ZamknijKomunikat(QString *tekst, QMessageBox::StandardButton przycisk = QMessageBox::NoButton,
                      QStringList *przyciski = nullptr)
{
    // The zero timer fires inside the box's own event loop, so this must be called before the
    // click or key that opens the box, which blocks until it is answered. The pointers are
    // captured by value: their targets must live until then.
    QTimer::singleShot(0, qApp, [tekst, przycisk, przyciski] {
        auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!m) {
            // The active modal widget may still be the editor, or nothing, and then the cast gives
            // null. Queueing again waits for the box, so call this only where a box is expected.
            ZamknijKomunikat(tekst, przycisk, przyciski);
            return;
        }
        *tekst = m->text();
        // Texts are appended, so the caller passes an empty list. They have to be read before the
        // box is closed below.
        if (przyciski)
            for (QAbstractButton *b : m->buttons())
                *przyciski << b->text();
        // NoButton suits boxes that merely inform. Any other value must be a button the box really
        // has, as button() gives null for one it lacks.
        if (przycisk == QMessageBox::NoButton)
            m->accept();
        else
            m->button(przycisk)->click();
    });
}

// The values travel through the int column "jak" of zamkniecie_data and are cast back before
// Zamknij.
enum TZamkniecie { zAnuluj, zEscape, zKrzyzyk };

// Ends the editor as the user would: the button, the key, or the window system's close.
void Zamknij(TNumeryForm &f, TZamkniecie jak)
{
    // Each of the three ways runs synchronously: when Zamknij returns, a question raised on the
    // way has been answered. Escape is sent to the edit area, where the user would be typing, so
    // it also has to find its way from there to the form.
    if (jak == zAnuluj)
        Kontrolka<QPushButton>(f, "bbAnuluj")->click();
    else if (jak == zEscape)
        QTest::keyClick(Kontrolka<QPlainTextEdit>(f, "mListaMasek"), Qt::Key_Escape);
    else {
        // The close box: a close event from the window system, which a program's own
        // close() never sends. notify(), as sendEvent() would clear the mark.
        QCloseEvent e;
        // QEvent has no public setter for this mark. The QtTest helper sets it on any event,
        // despite the "Key" in its name.
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(&f, &e);
    }
}

} // namespace

// Each private slot is a test, except those ending in _data, which supply the rows for the slot of
// the same name. FKatalog comes from the base class.
class TstNumery : public TTestZKatalogiem {
    Q_OBJECT

private slots:
    void wygladOkna()
    {
        TMaski maski;
        TNumeryForm f(maski);
        QCOMPARE(f.objectName(), QStringLiteral("NumeryForm"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Lista numerów"));
        QVERIFY(f.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!f.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(Kontrolka<TWynLabel>(f, "WynLabel1")->text(), QStringLiteral("Maski na numery płatne"));
        QCOMPARE(Kontrolka<TWynLabel>(f, "WynLabel1")->TypGradientuTla(), tgPionowy);
        QVERIFY(Kontrolka<QPlainTextEdit>(f, "Memo2")->isReadOnly());
        // Tab passes over the help text, while other kinds of focus are left open by this check.
        QCOMPARE(Kontrolka<QPlainTextEdit>(f, "Memo2")->focusPolicy() & Qt::TabFocus, 0);
        QCOMPARE(Kontrolka<QPlainTextEdit>(f, "Memo2")->toPlainText().split(u'\n'),
                 QStringList({
                     "Znaki specjalne:",
                     "\"*\" - oznacza dowolny ciąg znaków",
                     "\"?\" - oznacza jeden dowolny znak",
                     "\";\" na początku linii oznacza komentarz.",
                     "Wszystkie numery należy pisać tak jak występują w billingu "
                     "(ze znakiem \"+\", kodem kraju, itp).",
                 }));
        QVERIFY(!Kontrolka<QPlainTextEdit>(f, "mListaMasek")->isReadOnly());
        QCOMPARE(Kontrolka<QPlainTextEdit>(f, "mListaMasek")->palette().color(QPalette::Base), QColor(255, 251, 240));
        QCOMPARE(Kontrolka<QPlainTextEdit>(f, "mListaMasek")->lineWrapMode(), QPlainTextEdit::NoWrap);
        QVERIFY(Kontrolka<QPushButton>(f, "bbOK")->isDefault());

        // Sizes are compared only from here on, because the layout places the children when the
        // window is shown.
        f.show();
        QCOMPARE(f.size(), QSize(427, 405));
        QCOMPARE(Kontrolka<TWynLabel>(f, "WynLabel1")->height(), 18);
        // The help wraps and is shown whole at the first size.
        QCOMPARE(Kontrolka<QPlainTextEdit>(f, "Memo2")->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        // Just a minimum is set for the height. The next two checks carry the meaning: no scroll
        // range means all the text fits, and a last paragraph of more than one line means it did
        // wrap.
        QVERIFY(Kontrolka<QPlainTextEdit>(f, "Memo2")->height() >= 73);
        QCOMPARE(Kontrolka<QPlainTextEdit>(f, "Memo2")->verticalScrollBar()->maximum(), 0);
        QVERIFY(Kontrolka<QPlainTextEdit>(f, "Memo2")->document()->lastBlock().layout()->lineCount() > 1);
        QCOMPARE(Kontrolka<QFrame>(f, "PanelBtm")->height(), 35);
        // QRect::bottom() is the last row inside, so a panel flush with the edge would give height
        // - 1. Here one row stays free: with a height of 405 and a panel of 35, the panel takes
        // rows 369 to 403 and row 404 is left.
        QCOMPARE(Kontrolka<QFrame>(f, "PanelBtm")->geometry().bottom(), f.height() - 2);
        QCOMPARE(Kontrolka<QPushButton>(f, "bbOK")->size(), QSize(97, 25));
        QCOMPARE(Kontrolka<QPushButton>(f, "bbOK")->y(), 6);
        f.reject();
    }

    void liniePrzezPoleEdycji_data()
    {
        QTest::addColumn<QStringList>("maski");
        // The first two rows differ only by a line end: no lines give an empty text, one blank
        // line gives "\n". Code that drops blank lines at the end would confuse them.
        QTest::newRow("empty list") << QStringList();
        QTest::newRow("one blank line") << QStringList({""});
        QTest::newRow("blank line at the end") << QStringList({"+48*", ""});
        QTest::newRow("as typed") << QStringList({"  +48* ", "; komentarz", "", "\t+4?5", "+1 ąśż"});
    }

    // The edit area shows the list line for line and gives the same lines back.
    void liniePrzezPoleEdycji()
    {
        QFETCH(QStringList, maski);
        TMaski lista = maski;
        TNumeryForm f(lista);
        // Each line is shown with a line end after it, which leaves one empty block at the bottom.
        // For {"+48*", ""} the blocks are "+48*", "" and "", so 3 for 2 lines, and Linie() leaves
        // out just the last one.
        QCOMPARE(Kontrolka<QPlainTextEdit>(f, "mListaMasek")->document()->blockCount(), maski.size() + 1);
        QCOMPARE(f.Linie(), maski);
    }

    void okZapisujeCp1250ZCrLf()
    {
        TMaski maski{QStringLiteral("+48*")};
        PoOtwarciu<TNumeryForm>([](TNumeryForm &f) {
            Kontrolka<QPlainTextEdit>(f, "mListaMasek")->setFocus();
            // Ctrl+End lands in the empty block after "+48*", so the typed text becomes a second
            // line and is not added to the first. The spaces around "+4?5" must survive to the
            // file.
            QTest::keyClick(Kontrolka<QPlainTextEdit>(f, "mListaMasek"), Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(Kontrolka<QPlainTextEdit>(f, "mListaMasek"), QStringLiteral(" +4?5 "));
            QTest::keyClick(Kontrolka<QPlainTextEdit>(f, "mListaMasek"), Qt::Key_Return);
            Kontrolka<QPlainTextEdit>(f, "mListaMasek")
                ->insertPlainText(QStringLiteral(";Łódź")); // key clicks are ASCII only
            // The first Return ends the line ";Łódź" and the second adds a blank one. The empty
            // block after that is not a line, so four lines result.
            QTest::keyClick(Kontrolka<QPlainTextEdit>(f, "mListaMasek"), Qt::Key_Return);
            QTest::keyClick(Kontrolka<QPlainTextEdit>(f, "mListaMasek"), Qt::Key_Return);
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        QVERIFY(EdytujMaski(nullptr, maski));
        const QStringList oczekiwane{"+48*", " +4?5 ", ";Łódź", ""};
        QCOMPARE(maski, oczekiwane);
        QCOMPARE(FKatalog->Czytaj(NrLista), LinieCp1250(oczekiwane));
        // Literal bytes guard against LinieCp1250 and the editor sharing a mistake. The "d" is
        // written \x64 because a plain d after \xF3 would be read as one more hex digit of that
        // escape.
        QCOMPARE(FKatalog->Czytaj(NrLista), QByteArray("+48*\r\n +4?5 \r\n;\xA3\xF3\x64\x9F\r\n\r\n"));
    }

    // Even an unchanged list is written again, in the program's own line ends.
    void okBezZmianZapisujePonownie()
    {
        // Bare \n in the old file makes the rewrite visible: its 9 bytes become 11 with \r\n,
        // though the list stays equal.
        FKatalog->Zapisz(NrLista, "+48*\n+1?\n");
        TMaski maski{QStringLiteral("+48*"), QStringLiteral("+1?")};
        PoOtwarciu<TNumeryForm>([](TNumeryForm &f) { Kontrolka<QPushButton>(f, "bbOK")->click(); });
        QVERIFY(EdytujMaski(nullptr, maski));
        QCOMPARE(maski, QStringList({"+48*", "+1?"}));
        QCOMPARE(FKatalog->Czytaj(NrLista), QByteArray("+48*\r\n+1?\r\n"));
    }

    void okZPustymPolemZapisujePustyPlik()
    {
        FKatalog->Zapisz(NrLista, "+48*\r\n");
        TMaski maski{QStringLiteral("+48*")};
        PoOtwarciu<TNumeryForm>([](TNumeryForm &f) {
            // A cleared edit area still has one empty block. It has to count as no lines, or the
            // file would hold a lone "\r\n".
            Kontrolka<QPlainTextEdit>(f, "mListaMasek")->clear();
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        QVERIFY(EdytujMaski(nullptr, maski));
        QVERIFY(maski.isEmpty());
        // Tells an emptied file from a deleted one, whatever Czytaj gives for a missing file.
        QVERIFY(QFile::exists(FKatalog->Sciezka(NrLista)));
        QCOMPARE(FKatalog->Czytaj(NrLista), QByteArray());
    }

    // Anuluj discards at once; Escape and the close box ask first when the text
    // changed: Tak keeps the changes as OK, Nie discards them, Anuluj stays in the editor.
    void zamkniecie_data()
    {
        QTest::addColumn<int>("jak");
        QTest::addColumn<QString>("tekst"); // typed over "+48*\n;stary plik\n"
        QTest::addColumn<int>("odpowiedz"); // to the question; NoButton when none may come
        QTest::addColumn<bool>("zapisane");
        const QString zmieniony = QStringLiteral("+1*\n");
        // Equal to the text the editor builds from the starting list, line end included. Setting
        // it again must therefore not count as a change.
        const QString bezZmian = QStringLiteral("+48*\n;stary plik\n");
        const int brak = QMessageBox::NoButton;
        // Anuluj asks nothing even though the text changed. With NoButton no answer is queued, so
        // these rows expect the editor to end by itself.
        QTest::newRow("Anuluj po zmianie") << int(zAnuluj) << zmieniony << brak << false;
        QTest::newRow("Escape bez zmian") << int(zEscape) << bezZmian << brak << false;
        QTest::newRow("krzyżyk bez zmian") << int(zKrzyzyk) << bezZmian << brak << false;
        QTest::newRow("Escape, Nie") << int(zEscape) << zmieniony << int(QMessageBox::No) << false;
        QTest::newRow("krzyżyk, Nie") << int(zKrzyzyk) << zmieniony << int(QMessageBox::No) << false;
        QTest::newRow("Escape, Tak") << int(zEscape) << zmieniony << int(QMessageBox::Yes) << true;
        QTest::newRow("krzyżyk, Tak") << int(zKrzyzyk) << zmieniony << int(QMessageBox::Yes) << true;
    }

    void zamkniecie()
    {
        QFETCH(int, jak);
        QFETCH(QString, tekst);
        QFETCH(int, odpowiedz);
        QFETCH(bool, zapisane);
        const QByteArray plik("+48*\n;stary plik\n");
        FKatalog->Zapisz(NrLista, plik);
        // EdytujMaski changes the list it is given, so the starting state is kept apart for the
        // comparison.
        const TMaski przed{QStringLiteral("+48*"), QStringLiteral(";stary plik")};
        TMaski maski = przed;
        QString pytanie;
        QStringList przyciski;
        PoOtwarciu<TNumeryForm>([&](TNumeryForm &f) {
            Kontrolka<QPlainTextEdit>(f, "mListaMasek")->setPlainText(tekst);
            // Must come before Zamknij, which does not return while the question is open.
            if (odpowiedz != QMessageBox::NoButton)
                ZamknijKomunikat(&pytanie, QMessageBox::StandardButton(odpowiedz), &przyciski);
            Zamknij(f, TZamkniecie(jak));
        });
        QCOMPARE(EdytujMaski(nullptr, maski), zapisane);
        if (odpowiedz != QMessageBox::NoButton) {
            QCOMPARE(pytanie, QStringLiteral("Zapisać zmiany w liście numerów?"));
            // QMessageBox orders its buttons by platform style, so the texts are sorted before
            // they are compared.
            przyciski.sort();
            QCOMPARE(przyciski, QStringList({"Anuluj", "Nie", "Tak"}));
        }
        // When nothing is saved, the file must match byte for byte, with its bare \n. A rewrite of
        // the same list would show up as \r\n.
        QCOMPARE(maski, zapisane ? QStringList{"+1*"} : przed);
        QCOMPARE(FKatalog->Czytaj(NrLista), zapisane ? QByteArray("+1*\r\n") : plik);
    }

    // Anuluj in the question leaves the editor open with the text as typed.
    void pytanieAnulujZostaje()
    {
        TMaski maski{QStringLiteral("+48*")};
        // Both passes can share maski, as each ends with Anuluj and leaves "+48*" in it.
        for (const TZamkniecie jak : {zEscape, zKrzyzyk}) {
            QString pytanie;
            bool otwarte = false;
            QString tekst;
            PoOtwarciu<TNumeryForm>([&](TNumeryForm &f) {
                Kontrolka<QPlainTextEdit>(f, "mListaMasek")->setPlainText(QStringLiteral("+1*"));
                ZamknijKomunikat(&pytanie, QMessageBox::Cancel);
                Zamknij(f, jak);
                // By now the question has been answered, so this shows its effect. The click on
                // bbAnuluj below is still needed, or EdytujMaski would not return.
                otwarte = f.isVisible();
                tekst = Kontrolka<QPlainTextEdit>(f, "mListaMasek")->toPlainText();
                Kontrolka<QPushButton>(f, "bbAnuluj")->click();
            });
            QVERIFY(!EdytujMaski(nullptr, maski));
            QCOMPARE(pytanie, QStringLiteral("Zapisać zmiany w liście numerów?"));
            QVERIFY(otwarte);
            QCOMPARE(tekst, QStringLiteral("+1*"));
        }
    }

    // A system shutdown ends the editor through reject(): no question holds it up.
    void rejectBezPytania()
    {
        TMaski maski{QStringLiteral("+48*")};
        PoOtwarciu<TNumeryForm>([](TNumeryForm &f) {
            Kontrolka<QPlainTextEdit>(f, "mListaMasek")->setPlainText(QStringLiteral("+1*"));
            // The text differs from the list, which would bring the question on Escape. No answer
            // is queued here, as none should be needed.
            f.reject();
        });
        QVERIFY(!EdytujMaski(nullptr, maski));
        QCOMPARE(maski, QStringList({"+48*"}));
    }

    // A character Windows-1250 lacks would reach the file as "?", the one-character
    // wildcard: OK refuses it, naming the line and the character, and stays open.
    void znakSpozaCp1250_data()
    {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("komunikat");
        const QString reszta = QStringLiteral(", którego nie można zapisać w pliku NrLista.kes: "
                                              "zmieniłby się w \"?\", który w masce oznacza jeden dowolny znak.");
        QTest::newRow("strzałka w drugiej linii")
            << QStringLiteral("+48*\n+44→1\n+1→") << QStringLiteral("Linia 2 zawiera znak \"→\" (U+2192)") + reszta;
        QTest::newRow("niewidoczny") << QStringLiteral("+48\u200B1*")
                                     << QStringLiteral("Linia 1 zawiera znak \"\u200B\" (U+200B)") + reszta;
        QTest::newRow("para zastępcza") << QStringLiteral(";ok ąę€\n\n+49😀")
                                        << QStringLiteral("Linia 3 zawiera znak \"😀\" (U+1F600)") + reszta;
    }

    void znakSpozaCp1250()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, komunikat);
        FKatalog->Zapisz(NrLista, "+48*\r\n");
        TMaski maski{QStringLiteral("+48*")};
        QString odebrany;
        bool otwarte = false;
        PoOtwarciu<TNumeryForm>([&](TNumeryForm &f) {
            Kontrolka<QPlainTextEdit>(f, "mListaMasek")->setPlainText(tekst);
            // Accepting the message only closes it. The editor must still be visible after the
            // click on bbOK, and bbAnuluj then ends it, hence the false result and the untouched
            // file.
            ZamknijKomunikat(&odebrany);
            Kontrolka<QPushButton>(f, "bbOK")->click();
            otwarte = f.isVisible();
            Kontrolka<QPushButton>(f, "bbAnuluj")->click();
        });
        QVERIFY(!EdytujMaski(nullptr, maski));
        QCOMPARE(odebrany, komunikat);
        QVERIFY(otwarte);
        QCOMPARE(maski, QStringList({"+48*"}));
        QCOMPARE(FKatalog->Czytaj(NrLista), QByteArray("+48*\r\n"));
    }

    // Enter in the edit area starts a new line; it does not end the window.
    void enterWPoluNowaLinia()
    {
        TMaski maski;
        bool otwarte = false;
        PoOtwarciu<TNumeryForm>([&otwarte](TNumeryForm &f) {
            QTest::keyClicks(Kontrolka<QPlainTextEdit>(f, "mListaMasek"), QStringLiteral("+48*"));
            // bbOK is the default button, so a Return that got past the edit area could press it.
            // The line end typed here adds no second mask to the result.
            QTest::keyClick(Kontrolka<QPlainTextEdit>(f, "mListaMasek"), Qt::Key_Return);
            otwarte = f.isVisible();
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        QVERIFY(EdytujMaski(nullptr, maski));
        QVERIFY(otwarte);
        QCOMPARE(maski, QStringList({"+48*"}));
    }

    // A failed write is shown; the edited list stays in effect, the old file stays.
    void bladZapisu()
    {
        // A directory in the file's place cannot be replaced by the file.
        QVERIFY(QDir(FKatalog->Sciezka(QString())).mkdir(NrLista));
        TMaski maski{QStringLiteral("+48*")};
        QString komunikat;
        PoOtwarciu<TNumeryForm>([&komunikat](TNumeryForm &f) {
            Kontrolka<QPlainTextEdit>(f, "mListaMasek")->setPlainText(QStringLiteral("+1*"));
            ZamknijKomunikat(&komunikat);
            Kontrolka<QPushButton>(f, "bbOK")->click();
        });
        // False here means the file was not written, not that the list is unchanged: maski already
        // holds "+1*". A caller cannot take false as "nothing happened".
        QVERIFY(!EdytujMaski(nullptr, maski));
        QVERIFY(!komunikat.isEmpty());
        QCOMPARE(maski, QStringList({"+1*"}));
        QVERIFY(QFileInfo(FKatalog->Sciezka(NrLista)).isDir());
    }

    void przyciskiPrzyPrawejKrawedzi()
    {
        TMaski maski;
        TNumeryForm f(maski);
        f.show();
        // Start width, then wider, then narrower than the start, so the buttons have to follow the
        // edge both ways.
        for (const int szerokosc : {427, 700, 300}) {
            f.resize(szerokosc, f.height());
            // Lets pending resize and layout events through before positions are read.
            QCoreApplication::processEvents();
            // right() is the last pixel inside, so width - 1 means the button touches the panel's
            // edge.
            QCOMPARE(Kontrolka<QPushButton>(f, "bbAnuluj")->geometry().right(),
                     Kontrolka<QFrame>(f, "PanelBtm")->width() - 1);
            // Leaves a gap of 8 pixels: with bbAnuluj at x = 200, bbOK ends at 191 and pixels 192
            // to 199 stay free.
            QCOMPARE(Kontrolka<QPushButton>(f, "bbOK")->geometry().right(),
                     Kontrolka<QPushButton>(f, "bbAnuluj")->x() - 8 - 1);
            QCOMPARE(Kontrolka<QPushButton>(f, "bbOK")->y(), 6);
        }
        f.reject();
    }

    // Size and position come back from the settings file, the buttons following the size.
    void rozmiarIPolozenieZPliku()
    {
        TMaski maski;
        PoOtwarciu<TNumeryForm>([](TNumeryForm &f) {
            f.setGeometry(60, 40, 610, 480);
            // Closing with Anuluj drops the edits to the list but still has to store the window's
            // place.
            Kontrolka<QPushButton>(f, "bbAnuluj")->click();
        });
        QVERIFY(!EdytujMaski(nullptr, maski));
        const TIniPlik ini(PlikUstawien());
        const QString s = QStringLiteral("NumeryForm");
        // The default of 0 differs from each expected value, so a missing key fails the check.
        QCOMPARE(ini.CzytajInt(s, QStringLiteral("NumeryForm.Width"), 0), 610);
        QCOMPARE(ini.CzytajInt(s, QStringLiteral("NumeryForm.Height"), 0), 480);
        QCOMPARE(ini.CzytajInt(s, QStringLiteral("NumeryForm.Left"), 0), 60);
        QCOMPARE(ini.CzytajInt(s, QStringLiteral("NumeryForm.Top"), 0), 40);

        QRect g;
        int prawaAnuluj = 0, szerokoscPanelu = 0;
        PoOtwarciu<TNumeryForm>([&](TNumeryForm &f) {
            // Read before anything touches the window, so it is the geometry the editor opened
            // with. If the callback did not run, g would stay a null rectangle and the comparison
            // would fail.
            g = f.geometry();
            prawaAnuluj = Kontrolka<QPushButton>(f, "bbAnuluj")->geometry().right();
            szerokoscPanelu = Kontrolka<QFrame>(f, "PanelBtm")->width();
            Kontrolka<QPushButton>(f, "bbAnuluj")->click();
        });
        QVERIFY(!EdytujMaski(nullptr, maski));
        QCOMPARE(g, QRect(60, 40, 610, 480));
        QCOMPARE(prawaAnuluj, szerokoscPanelu - 1);
        // Two pixels less than the window's 610, so the right edge checked above is pixel 607.
        // This shows the panel was laid out for the restored width and not for the first size of
        // 427.
        QCOMPARE(szerokoscPanelu, 608);
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include below belongs here
// because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstNumery)
#include "tst_numery.moc"
