/*
 * Lets the user add, edit, delete and reorder accounts in FKonta, a private copy that reaches the
 * caller only after OK. A row of lbKonta and an index of FKonta are the same number, so each
 * change to FKonta is followed by PokazListe, which rebuilds the rows. The selection decides which
 * commands are enabled: UstawAkcje must run after it or the number of accounts changes.
 */
#include "dialogs/KontaForm.h"

#include "components/Czcionki.h"
#include "components/Gradient.h"
#include "components/WynDataSave.h"
#include "dialogs/KontaFormWyglad.h"
#include "dialogs/KontoEditForm.h"
#include "dialogs/PodgladKlawiszy.h"

#include <QAction>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolBar>

namespace {

constexpr int Obramowanie = 1;
constexpr int OdstepPanelu = 4;
constexpr int WysokoscPaska = 26;
constexpr int SzerokoscListy = 237;
constexpr int WysokoscListy = 192;
constexpr int WysokoscPozycji = 18;

// lbKontaDrawItem: the running number and the display name, 2 pixels from the left,
// white on navy when selected.
class TRysowanieKont : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The number comes from the row, not from the item's text, so accounts renumber themselves
    // after a move or a deletion: row 0 is drawn as "1. " and the name.
    void paint(QPainter *p, const QStyleOptionViewItem &opcje, const QModelIndex &index) const override
    {
        const bool wybrany = opcje.state & QStyle::State_Selected;
        const QColor tlo = wybrany ? QColor(0, 0, 128) : opcje.widget->palette().color(QPalette::Base);
        p->save();
        p->fillRect(opcje.rect, tlo);
        p->setPen(wybrany ? Qt::white : Qt::black);
        p->setBrush(tlo);
        p->setFont(opcje.font);
        const QString tekst = QString::number(index.row() + 1) + QStringLiteral(". ") + index.data().toString();
        PiszTekstWyrownany(*p, opcje.rect, tekst, 0, 1, 2, 2);
        p->restore();
        // Drawn after restore, so the pen, brush and font set for the text do not affect the
        // frame. The style gets the row's own background, as the frame has to show on navy too.
        if (opcje.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect ramka;
            ramka.initFrom(opcje.widget);
            ramka.rect = opcje.rect;
            ramka.backgroundColor = tlo;
            opcje.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ramka, p, opcje.widget);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {1, WysokoscPozycji}; // the view gives every item its whole width
    }
};

// The view makes its first item current when it gains the focus; with nothing selected
// that would let the first arrow key skip the first account.
class TListaKont : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // The base class has to run first, since it is what makes an item current. NoUpdate then
    // clears the current item without touching the selection.
    void focusInEvent(QFocusEvent *e) override
    {
        QListWidget::focusInEvent(e);
        if (selectedItems().isEmpty())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
};

} // namespace

TKontaForm::TKontaForm(QWidget *rodzic)
    : TWynDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                             | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("KontaForm"));
    setWindowTitle(tr("Konta"));
    setFont(Czcionka(Tahoma, 8));

    // 237 + 8 = 245 wide and 26 + 192 + 8 = 226 high: the toolbar and the list directly below it,
    // with a 4-pixel margin around both.
    const int szerokoscPanelu = SzerokoscListy + 2 * OdstepPanelu;
    const int wysokoscPanelu = WysokoscPaska + WysokoscListy + 2 * OdstepPanelu;
    Panel1 = Nazwany(new QFrame(this), "Panel1");
    Panel1->setFrameShape(QFrame::NoFrame);
    Panel1->setGeometry(Obramowanie, Obramowanie, szerokoscPanelu, wysokoscPanelu);

    ToolBar1 = Nazwany(new QToolBar(Panel1), "ToolBar1");
    ToolBar1->setGeometry(OdstepPanelu, OdstepPanelu, SzerokoscListy, WysokoscPaska);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    // The selector uses the object name set above; if one is renamed, the other must follow or the
    // bottom line is lost.
    ToolBar1->setStyleSheet(
        QStringLiteral("QToolBar#ToolBar1 { border: none; border-bottom: 1px solid palette(mid); }"));

    // The bar's buttons take no focus: each command has a key of its own.
    auto akcja = [this](const char *nazwa, const QString &podpowiedz, int obraz, const QKeySequence &klawisz,
                        auto zrob) {
        auto *a = Nazwany(new QAction(IkonaAkcjiKont(obraz), podpowiedz, this), nazwa);
        a->setShortcut(klawisz);
        // The action belongs to the dialog as well as to the bar, so with this context its key
        // works while any control of the dialog has the focus. On the bar alone, the key would
        // depend on the focus being there.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        a->setToolTip(podpowiedz);
        connect(a, &QAction::triggered, this, zrob);
        ToolBar1->addAction(a);
        return a;
    };
    // A disabled action ignores its key too, so UstawAkcje governs the shortcuts together with the
    // buttons.
    ActDodaj = akcja("ActDodaj", tr("Dodaj"), 0, QKeySequence(Qt::Key_Insert), [this] { DodajKonto(); });
    ActEdytuj = akcja("ActEdytuj", tr("Edytuj"), 1, QKeySequence(Qt::Key_F2), [this] { EdytujWybrane(); });
    ToolBar1->addSeparator();
    ActUsun = akcja("ActUsun", tr("Usuń"), 2, QKeySequence(Qt::Key_Delete), [this] { UsunWybrane(); });
    ToolBar1->addSeparator();
    ActWGore =
        akcja("ActWGore", tr("Przesuń w górę"), 3, QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { Przesun(true); });
    ActWDol =
        akcja("ActWDol", tr("Przesuń w dół"), 4, QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { Przesun(false); });

    lbKonta = Nazwany(new TListaKont(Panel1), "lbKonta");
    lbKonta->setGeometry(OdstepPanelu, OdstepPanelu + WysokoscPaska, SzerokoscListy, WysokoscListy);
    lbKonta->setFont(Czcionka(CourierNew, 8));
    lbKonta->setAccessibleName(windowTitle());
    // Wybrany relies on single selection: it looks at the first selected item only.
    lbKonta->setSelectionMode(QAbstractItemView::SingleSelection);
    // Holds because the delegate's sizeHint returns the same size for every row; rows of differing
    // height would need this removed.
    lbKonta->setUniformItemSizes(true);
    lbKonta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A view does not take ownership of its delegate, so the list is made its parent to have it
    // deleted.
    lbKonta->setItemDelegate(new TRysowanieKont(lbKonta));
    // Keyboard and mouse selection both arrive here, as does a selection made by Wybierz.
    connect(lbKonta, &QListWidget::itemSelectionChanged, this, &TKontaForm::lbKontaClick);
    connect(lbKonta, &QListWidget::itemDoubleClicked, this, &TKontaForm::lbKontaDblClick);

    const int yPrzyciskow = Obramowanie + wysokoscPanelu + 6;
    // 247 by 265: the buttons start at 1 + 226 + 6 = 233, and 25 for them, 6 below and the border
    // complete the height.
    setFixedSize(szerokoscPanelu + 2 * Obramowanie, yPrzyciskow + 25 + 6 + Obramowanie);
    bbAnuluj =
        Nazwany(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Anuluj"), this), "bbAnuluj");
    bbAnuluj->setGeometry(width() - Obramowanie - OdstepPanelu - 97, yPrzyciskow, 97, 25);
    bbOK = Nazwany(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this), "bbOK");
    bbOK->setGeometry(bbAnuluj->x() - 8 - 97, yPrzyciskow, 97, 25);
    bbOK->setDefault(true);
    // Cancel is created first because OK is placed relative to it, so the order for the Tab key is
    // set explicitly: list, OK, Cancel.
    setTabOrder(lbKonta, bbOK);
    setTabOrder(bbOK, bbAnuluj);
    connect(bbOK, &QPushButton::clicked, this, &TKontaForm::bbOKClick);
    connect(bbAnuluj, &QPushButton::clicked, this, &TKontaForm::bbAnulujClick);

    WynDataSave1 = new TWynDataSave(this);
    WynDataSave1->setObjectName(QStringLiteral("WynDataSave1"));
    WynDataSave1->UstawZachowajSizeFormy(false);

    // Seen before the controls: Escape cancels. Enter is left to the default button,
    // so on the list it confirms the dialog.
    PodgladKlawiszy(this, [this](int klawisz) { return klawisz == Qt::Key_Escape && FormKeyDown(klawisz); });
    lbKonta->setFocus();
    // Nothing is selected yet, so this leaves ActDodaj as the only enabled command.
    UstawAkcje();
}

void TKontaForm::UstawKonta(const TKonta &konta)
{
    FKonta = konta;
    PokazListe(false);
}

void TKontaForm::PobierzKonta(TKonta &konta) const { konta = FKonta; }

// Rebuilds every row from FKonta. The old selection is read before clear() destroys it and is put
// back only on request, and only if that index still exists.
void TKontaForm::PokazListe(bool zachowajWybor)
{
    const int wybrany = Wybrany();
    {
        // Silences the list's own signals, so lbKontaClick does not run against a half-filled
        // list; the view still follows its model. The block ends before Wybierz, and UstawAkcje is
        // called explicitly below for the case where nothing is reselected.
        const QSignalBlocker cicho(lbKonta);
        lbKonta->clear();
        // as_const keeps the loop from detaching FKonta while it shares its data with the caller's
        // list.
        for (const TKonto &konto : std::as_const(FKonta))
            lbKonta->addItem(NazwaKonta(konto));
        lbKonta->setCurrentRow(-1);
    }
    if (zachowajWybor && wybrany >= 0 && wybrany < FKonta.size())
        Wybierz(wybrany);
    UstawAkcje();
}

void TKontaForm::UstawAkcje()
{
    const int i = Wybrany();
    ActEdytuj->setEnabled(i >= 0);
    ActUsun->setEnabled(i >= 0);
    ActWGore->setEnabled(i > 0);
    // With three accounts, row 0 can only move down, row 2 only up and row 1 both ways. Without a
    // selection i is -1 and both moves are off.
    ActWDol->setEnabled(i >= 0 && i < FKonta.size() - 1);
}

// Asks for the selection rather than the current row, because the two can differ: TListaKont
// clears the current item on its own. Returns -1 for no selection, which the callers test.
int TKontaForm::Wybrany() const
{
    const QList<QListWidgetItem *> wybrane = lbKonta->selectedItems();
    return wybrane.isEmpty() ? -1 : lbKonta->row(wybrane.constFirst());
}

void TKontaForm::Wybierz(int index) { lbKonta->setCurrentRow(index, QItemSelectionModel::ClearAndSelect); }

// Serves both new and existing accounts. konto is written only after OK, so on false the caller
// can drop it or leave it as it was.
bool TKontaForm::EdytujKonto(TKonto &konto)
{
    TKontoEditForm okno(this);
    okno.PokazKonto(konto);
    if (okno.exec() != QDialog::Accepted)
        return false;
    okno.PobierzKonto(konto);
    return true;
}

void TKontaForm::DodajKonto()
{
    TKonto nowe; // empty texts, selected for reading
    if (!EdytujKonto(nowe))
        return;
    FKonta.append(nowe);
    // The rebuild clears the selection, so the new account is selected afterwards. With three
    // accounts before, it gets index 3 and is shown as number 4.
    PokazListe(false);
    Wybierz(static_cast<int>(FKonta.size()) - 1);
    UstawAkcje();
}

void TKontaForm::EdytujWybrane()
{
    const int i = Wybrany();
    if (i < 0)
        return;
    // The element itself is passed, so an accepted edit is already in FKonta and only the
    // displayed name needs refreshing. The position has not changed, so the selection is kept.
    if (EdytujKonto(FKonta[i]))
        PokazListe(true);
}

void TKontaForm::UsunWybrane()
{
    const int i = Wybrany();
    if (i < 0)
        return;
    FKonta.removeAt(i);
    // Nothing stays selected after a deletion, so pressing Delete again does not remove the next
    // account.
    PokazListe(false);
}

void TKontaForm::Przesun(bool wGore)
{
    const int i = Wybrany();
    if (i < 0)
        return;
    const int cel = wGore ? i - 1 : i + 1;
    // Stops a move past either end, such as row 0 upwards, where cel would be -1.
    if (cel < 0 || cel >= FKonta.size())
        return;
    FKonta.swapItemsAt(i, cel);
    PokazListe(false);
    // The selection goes with the moved account, so repeating the key carries it further: from row
    // 2 to 1, then to 0.
    Wybierz(cel);
    UstawAkcje();
}

void TKontaForm::lbKontaClick() { UstawAkcje(); }

void TKontaForm::lbKontaDblClick() { EdytujWybrane(); }

// True means OK was chosen, even if no account was changed.
bool EdytujKonta(QWidget *rodzic, TKonta &konta)
{
    TKontaForm okno(rodzic);
    okno.UstawKonta(konta);
    if (okno.exec() != QDialog::Accepted)
        return false;
    okno.PobierzKonta(konta);
    return true;
}
