/*
 * Shows the program's windows in both languages and checks their texts: each must fit the room
 * recorded for it, the English ones must be free of Polish letters, and the Polish ones must
 * include the listed wording. Napisy walks a shown window and returns a TNapis for each text
 * found, which the test napisy then measures with the widget's own font. The rows hold factories,
 * so the window is created only after the language is chosen. A separate test reads the
 * translation file itself and lists entries without finished English.
 */
#include "app/AboutForm.h"
#include "app/Autor.h"
#include "app/HistoriaForm.h"
#include "app/MainForm.h"
#include "components/Czcionki.h"
#include "dialogs/DaneForm.h"
#include "dialogs/KonfForm.h"
#include "dialogs/KontaForm.h"
#include "dialogs/KontoEditForm.h"
#include "dialogs/NowaWersja.h"
#include "dialogs/NumeryForm.h"
#include "history/BazaHistorii.h"
#include "model/Jezyk.h"
#include "support/Angielski.h"
#include "support/KontaPrzykladowe.h"

#include "support/Katalog.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

namespace {

using TNoweOkno = std::function<QWidget *()>;

// One text a window shows, where it stands and the room it has there (-1: no fixed
// room); a wrapped text must have the height for its lines.
struct TNapis {
    // The object's name, with a suffix such as "[2]", " axis" or " tooltip" where one object gives
    // several texts; used only in failure messages.
    QString Gdzie;
    QString Tekst;
    // Width in pixels. Labels and buttons that are hidden also get -1, which skips the width check
    // but not the checks of the wording.
    int Miejsce = -1;
    QFont Czcionka;
    // False only for a visible, wrapped label that is lower than its lines need; the default lets
    // other texts pass.
    bool MaWysokosc = true;
};

// Falls back to the class name, so that a failure on an unnamed widget still says what kind it
// was.
QString Nazwa(const QObject *o)
{
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

// The room for a button's text: the contents inside its frame, less the check box's
// indicator or the push button's icon.
int MiejsceNaTekst(const QAbstractButton *b)
{
    QStyleOptionButton opcje;
    // initFrom copies only the general widget state, such as rectangle, font and palette; the text
    // and icon have to be filled in by hand.
    opcje.initFrom(b);
    opcje.text = b->text();
    opcje.icon = b->icon();
    opcje.iconSize = b->iconSize();
    // The style's contents rectangle for a check box already leaves out the indicator, so nothing
    // more is subtracted.
    if (qobject_cast<const QCheckBox *>(b))
        return b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opcje, b).width();
    // For a push button the rectangle still includes the icon: 90 px of contents with a 16 px icon
    // leave 90 - 16 - 4 = 70 px for the text.
    int miejsce = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opcje, b).width();
    if (!b->icon().isNull())
        miejsce -= b->iconSize().width() + 4; // the icon and the gap the style puts before the text
    return miejsce;
}

// The edit field's rectangle leaves out the frame and the drop-down arrow. The width is the same
// for each item, whichever one is selected.
int MiejsceNaPozycje(const QComboBox *c)
{
    QStyleOptionComboBox opcje;
    opcje.initFrom(c);
    opcje.editable = c->isEditable();
    return c->style()->subControlRect(QStyle::CC_ComboBox, &opcje, QStyle::SC_ComboBoxEditField, c).width();
}

// Every text of the window a user can meet: title, labels, buttons, group boxes,
// combo items, tabs, actions and menus, tool tips, help panes and chart axes.
QVector<TNapis> Napisy(QWidget &okno)
{
    QVector<TNapis> w{{QStringLiteral("title"), okno.windowTitle(), -1, okno.font()}};
    // findChildren does not return the window itself, so it is put in front by hand to have its
    // own tool tip collected.
    QList<QWidget *> widzety = okno.findChildren<QWidget *>();
    widzety.prepend(&okno);
    for (QWidget *x : std::as_const(widzety)) {
        const QString gdzie = Nazwa(x);
        // Judged relative to the window, so a control on a tab page that is not current counts as
        // hidden; its size may not have been laid out yet and would give a false width.
        const bool widoczny = x->isVisibleTo(&okno) || x == &okno;
        if (!x->toolTip().isEmpty())
            w << TNapis{gdzie + QStringLiteral(" tooltip"), x->toolTip(), -1, x->font()};
        if (auto *l = qobject_cast<QLabel *>(x)) {
            // A wrapped label breaks its text to fit the width, so its height is what can fail: if
            // the text needs 39 px at the current width and the label is 26 px high, MaWysokosc is
            // false. An unwrapped label loses its margin on both sides: 120 px of contents with a
            // margin of 2 leave 116.
            if (l->wordWrap())
                w << TNapis{gdzie, l->text(), -1, l->font(), !widoczny || l->heightForWidth(l->width()) <= l->height()};
            else
                w << TNapis{gdzie, l->text(), widoczny ? l->contentsRect().width() - 2 * l->margin() : -1, l->font()};
        } else if (qobject_cast<QToolButton *>(x)) {
            // The tool bars show pictures; their texts are the actions' and tool tips.
        } else if (auto *b = qobject_cast<QAbstractButton *>(x)) {
            // A QToolButton is a QAbstractButton too, so the tool button branch has to come before
            // this one or its captions would be measured here.
            w << TNapis{gdzie, b->text(), widoczny ? MiejsceNaTekst(b) : -1, b->font()};
        } else if (auto *g = qobject_cast<QGroupBox *>(x)) {
            w << TNapis{gdzie, g->title(), -1, g->font()};
        } else if (auto *c = qobject_cast<QComboBox *>(x)) {
            // Takes all the items and not just the current one, since a longer one may be chosen
            // later.
            for (int i = 0; i < c->count(); ++i)
                w << TNapis{gdzie + u'[' + QString::number(i) + u']', c->itemText(i), MiejsceNaPozycje(c), c->font()};
        } else if (auto *t = qobject_cast<QTabBar *>(x)) {
            // Tabs get no room, so only their wording is checked.
            for (int i = 0; i < t->count(); ++i)
                w << TNapis{gdzie + u'[' + QString::number(i) + u']', t->tabText(i), -1, t->font()};
        } else if (auto *p = qobject_cast<QPlainTextEdit *>(x)) {
            // A read-only pane holds the program's own words; an editable one holds what the user
            // typed, which is not for translation.
            if (p->isReadOnly())
                w << TNapis{gdzie, p->toPlainText(), -1, p->font()};
        } else if (auto *v = qobject_cast<QChartView *>(x)) {
            // Axes are not widgets, so the walk over the children does not meet them; they are
            // reached through the chart.
            for (const QAbstractAxis *os : v->chart()->axes())
                w << TNapis{gdzie + QStringLiteral(" axis"), os->titleText(), -1, v->font()};
        }
    }
    // Actions are not widgets either and need a walk of their own. It also brings in the titles of
    // menus, as a menu owns the action that stands for it.
    for (const QAction *a : okno.findChildren<QAction *>()) {
        if (a->isSeparator())
            continue;
        w << TNapis{Nazwa(a), a->text(), -1, a->font()};
        // Without a tool tip of its own an action returns its text stripped of the mnemonic marker
        // and trailing dots. Equal texts are listed once, while "Plik..." gives a second entry
        // "Plik", which does no harm.
        if (a->toolTip() != a->text())
            w << TNapis{Nazwa(a) + QStringLiteral(" tooltip"), a->toolTip(), -1, a->font()};
    }
    return w;
}

// The result as the update check shows it, with no download started.
TNoweOkno Wersja(TWynikSprawdzenia wynik)
{
    // Captures the result by value, because the factory runs long after this call has returned.
    return [wynik] {
        auto *okno = new TNewWerForm;
        okno->show();
        okno->PokazWynik(wynik);
        return okno;
    };
}

// A download that never ends: the dialog stays on its progress text.
class TPobieranieBezKonca : public IPobieranieHttp {
public:
    // Calls neither the success nor the failure callback, so no result can arrive and replace the
    // text under test.
    void Start(const QString &, std::function<void(const QByteArray &)>, std::function<void()>) override {}
};

} // namespace

Q_DECLARE_METATYPE(TNoweOkno)
Q_DECLARE_METATYPE(TJezyk)

class TestNapisy : public QObject {
    Q_OBJECT

    TMaski FMaski;

private slots:
    void initTestCase()
    {
        ZarejestrujCzcionki();
        // The measured widths depend on the font, so it is fixed here, after the fonts are
        // registered and before any window exists.
        QApplication::setFont(Czcionka(Tahoma, 8));
        QLocale::setDefault(Polski());
    }

    // Runs after each row of the table, so the variable set by the "Wersja w toku" factory does
    // not reach the rows after it.
    void cleanup() { qunsetenv("KESTROVA_UPDATE_URL"); }

    void napisy_data()
    {
        QTest::addColumn<TNoweOkno>("okno");
        QTest::addColumn<TJezyk>("jezyk");
        // Texts the Polish window shows exactly so.
        QTest::addColumn<QStringList>("polskie");
        const auto historia = [] {
            static THistoria baza;
            return new THistoriaForm(baza, KontoTestowe(QStringLiteral("Dom"), QStringLiteral("dom.example")));
        };
        // Each entry gives the row's name, the factory and the texts expected in Polish.
        const QList<std::tuple<const char *, TNoweOkno, QStringList>> okna{
            {"Kestrova",
             [] { return new TMainForm; },
             {QStringLiteral("Czytaj dane"), QStringLiteral("Historia konta...")}},
            {"O programie", [] { return new TAboutForm; }, {QStringLiteral("O programie")}},
            {"Konta",
             [] { return new TKontaForm; },
             {QStringLiteral("Konta"), QStringLiteral("Dodaj"), QStringLiteral("Edytuj"), QStringLiteral("Usuń"),
              QStringLiteral("Przesuń w górę"), QStringLiteral("Przesuń w dół"), QStringLiteral("OK"),
              QStringLiteral("Anuluj")}},
            {"Edycja konta",
             [] { return new TKontoEditForm; },
             {QStringLiteral("Edycja konta"), QStringLiteral("Nazwa konta:"), QStringLiteral("Login:"),
              QStringLiteral("Hasło:"), QStringLiteral("Betamax: (np poivy.com)")}},
            {"Konfiguracja",
             [] { return new TKonfForm; },
             {QStringLiteral("Konfiguracja"),
              QStringLiteral("Pobieranie danych"),
              QStringLiteral("Ostrzegaj gdy dane będą ściagane częściej niż (min):"),
              QStringLiteral("Ilość dodatkowych prób czytania danych (0..8):"),
              QStringLiteral("Zapisuj wszystkie billingi po przeczytaniu danych"),
              QStringLiteral("Analiza/liczenie"),
              QStringLiteral("Naliczanie:"),
              QStringLiteral("minutowe"),
              QStringLiteral("sekundowe"),
              QStringLiteral("Widok"),
              QStringLiteral("Format pokazywania czasów:"),
              QStringLiteral("HH:NN:SS"),
              QStringLiteral("X min"),
              QStringLiteral("HH:NN:SS (X min)"),
              QStringLiteral("Pokazuj datę, do której będą działać darmowe rozmowy"),
              QStringLiteral("Pokazuj sumę wygadanych minut"),
              QStringLiteral("Inne"),
              QStringLiteral("Ostrzegaj gdy na koncie pozostanie mniej niż [€]:"),
              QStringLiteral("Ostrzegaj gdy ważność konta spadnie poniżej [dni]:"),
              QStringLiteral("Pamiętaj stan kont")}},
            {"Billing",
             [] { return new TDaneForm; },
             {QStringLiteral("Lista rozmów"), QStringLiteral("Plik"), QStringLiteral("Zapisz listę rozmów")}},
            {"Maski",
             [this] { return new TNumeryForm(FMaski); },
             {QStringLiteral("Lista numerów"), QStringLiteral("Maski na numery płatne"),
              QStringLiteral("Znaki specjalne:\n\"*\" - oznacza dowolny ciąg znaków\n\"?\" - oznacza jeden dowolny "
                             "znak\n\";\" na początku linii oznacza komentarz.\nWszystkie numery należy pisać tak "
                             "jak występują w billingu (ze znakiem \"+\", kodem kraju, itp).")}},
            {"Wersja w toku",
             [] {
                 // Set before the dialog is created. Timer1Timer is then called directly, so the
                 // check begins without waiting for the timer, and the download passed in contacts
                 // nothing.
                 qputenv("KESTROVA_UPDATE_URL", "http://127.0.0.1:9");
                 auto *okno = new TNewWerForm(nullptr, std::make_unique<TPobieranieBezKonca>());
                 okno->show();
                 okno->Timer1Timer();
                 return okno;
             },
             {QStringLiteral("Sprawdzanie aktualizacji"), QStringLiteral("Sprawdzam czy jest nowa wersja...")}},
            {"Wersja nowsza",
             Wersja(wsNowsza),
             {QStringLiteral("Jest dostepna nowa wersja programu."), QStringLiteral("Przejdź na stronę programu"),
              QStringLiteral("Zamknij")}},
            {"Wersja aktualna", Wersja(wsAktualna), {QStringLiteral("Masz najnowszą wersje programu.")}},
            {"Wersja blad", Wersja(wsBlad), {QStringLiteral("Wystąpił błąd podczas pobierania informacji.")}},
            {"Wersja bez serwera",
             Wersja(wsBrakSerwera),
             {QStringLiteral("Nie ustawiono serwera aktualizacji (kestrova.ini, [Aktualizacja] Serwer).")}},
            {"Historia",
             historia,
             {QStringLiteral("Historia konta Dom"), QStringLiteral("Zakres:"), QStringLiteral("30 dni"),
              QStringLiteral("Zapisz jako CSV..."), QStringLiteral("Saldo (€)"), QStringLiteral("Darmowe minuty"),
              QStringLiteral("Zamknij")}},
        };
        // An English row carries an empty list, so the search for expected wording at the end of
        // napisy has nothing to do there.
        for (const auto &[nazwa, okno, polskie] : okna) {
            QTest::addRow("%s pl", nazwa) << okno << TJezyk::Polski << polskie;
            QTest::addRow("%s en", nazwa) << okno << TJezyk::Angielski << QStringList();
        }
    }

    // In English no Polish letter is left; in either language every label, button and
    // check box holds its text whole, and the Polish window keeps its own words.
    void napisy()
    {
        QFETCH(TNoweOkno, okno);
        QFETCH(TJezyk, jezyk);
        QFETCH(QStringList, polskie);
        // Comes before the window so that its texts are made in this language, and outlives it
        // because locals are destroyed in reverse order.
        const TAngielski angielski(jezyk == TJezyk::Angielski);
        QVERIFY(angielski.Gotowe());
        TKatalogTestu kat;
        std::unique_ptr<QWidget> w(okno());
        w->show();
        // Sizes are final only once the window has been laid out and exposed; measuring earlier
        // would compare texts with default geometry.
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QVector<TNapis> napisy = Napisy(*w);
        QStringList teksty;
        // Static, so the pattern is compiled once for all rows.
        static const QRegularExpression polskaLitera(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]"));
        for (const TNapis &n : napisy) {
            teksty << n.Tekst;
            QVERIFY2(n.MaWysokosc, qPrintable(n.Gdzie + QStringLiteral(": too low for \"") + n.Tekst + u'"'));
            // An exact fit passes: 90 px of text in 90 px is accepted, 91 px is not. A room of 0
            // is still checked and holds only a text without width.
            if (n.Miejsce >= 0) {
                const int szerokosc = QFontMetrics(n.Czcionka).horizontalAdvance(n.Tekst);
                QVERIFY2(szerokosc <= n.Miejsce, qPrintable(QStringLiteral("%1: \"%2\" is %3 px wide in %4 px")
                                                                .arg(n.Gdzie, n.Tekst)
                                                                .arg(szerokosc)
                                                                .arg(n.Miejsce)));
            }
            if (jezyk == TJezyk::Angielski)
                QVERIFY2(!polskaLitera.match(n.Tekst).hasMatch(), qPrintable(n.Gdzie + QStringLiteral(": ") + n.Tekst));
        }
        // Compares whole texts, not fragments: "Konta" is not satisfied by a longer text
        // containing it, nor "Plik" by "&Plik".
        for (const QString &tekst : std::as_const(polskie))
            QVERIFY2(teksty.contains(tekst), qPrintable(tekst));
    }

    // Every text the sources hold has its English, plural forms included.
    void wszystkoPrzetlumaczone()
    {
        // The path is a string literal supplied by the build, as QStringLiteral requires.
        QFile plik(QStringLiteral(KESTROVA_TS));
        QVERIFY(plik.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&plik);
        // These keep the latest values read. In a translation file a context's name precedes its
        // messages and a source precedes its translation, so both are current when a translation
        // is reached.
        QString kontekst, zrodlo;
        int tekstow = 0;
        QStringList brakujace;
        while (!xml.atEnd()) {
            // Malformed XML also makes atEnd true, so the loop ends in that case as well and the
            // error is reported after it.
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"name")
                kontekst = xml.readElementText();
            else if (xml.name() == u"source")
                zrodlo = xml.readElementText();
            else if (xml.name() == u"translation") {
                ++tekstow;
                // The translation tools mark an entry this way until someone accepts it, so it
                // counts as missing even if it already has some text.
                const bool niegotowe = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                // Plural entries keep their forms in child elements. Without IncludeChildElements
                // the reader would raise an error on them; with it the forms are joined into one
                // text.
                const QString tekst = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                if (niegotowe || tekst.isEmpty())
                    brakujace << kontekst + u'/' + zrodlo;
            }
        }
        // Checked first, so that a broken file is reported as such and not as too few texts.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Guards against an empty pass: a file with no translation elements would leave the list
        // of missing texts empty too.
        QVERIFY(tekstow > 100);
        QVERIFY2(brakujace.isEmpty(), qPrintable(brakujace.join(u'\n')));
    }
};

QTEST_MAIN(TestNapisy)
#include "tst_napisy.moc"
