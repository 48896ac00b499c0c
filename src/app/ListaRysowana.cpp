/*
 * Implements a list box whose rows are painted by a callback, with selection, scrolling, keyboard
 * and screen reader support. The vertical scroll bar counts in items and holds the position;
 * FTopIndex mirrors it and is refreshed in UstawPasek() and scrollContentsBy(). Clicks and keys
 * change the selection through SetItemIndex(), which scrolls the item into view, repaints and
 * announces it. Count, row height and widget size each affect the bar's range, so a change to one
 * of them must be followed by UstawPasek().
 */
#include "app/ListaRysowana.h"

#include "app/ListaDostepna.h"
#include "components/Kolory.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <optional>

TListaRysowana::TListaRysowana(QWidget *rodzic) : QAbstractScrollArea(rodzic)
{
    ZainstalujDostepnoscList();
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
    verticalScrollBar()->setSingleStep(1);
}

// A negative count becomes 0, and a selection past the new end is dropped, not moved. The repaint
// happens even for an equal count, as the rows' contents may differ. The signal comes last, so its
// receivers see the new state.
void TListaRysowana::SetCount(int ile)
{
    const int bylo = FCount;
    FCount = std::max(0, ile);
    if (FItemIndex >= FCount)
        FItemIndex = -1;
    UstawPasek();
    viewport()->update();
    if (FCount != bylo)
        emit IloscZmieniona(FCount);
}

void TListaRysowana::SetItemHeight(int wysokosc)
{
    // At least 1, because the height is a divisor in Widocznych(), ItemAtPos() and paintEvent().
    FItemHeight = std::max(1, wysokosc);
    UstawPasek();
    viewport()->update();
}

void TListaRysowana::SetItemIndex(int index)
{
    const int poprzedni = FItemIndex;
    // Any index out of range means no selection, stored as -1.
    FItemIndex = index >= 0 && index < FCount ? index : -1;
    if (FItemIndex >= 0)
        PokazPozycje(FItemIndex);
    viewport()->update();
    // Without focus nothing is announced here; focusInEvent() does so once the list gets it.
    if (FItemIndex != poprzedni && hasFocus())
        OglosFokus();
}

void TListaRysowana::OglosFokus()
{
    if (FItemIndex < 0)
        return;
    QAccessibleEvent fokus(this, QAccessible::Focus);
    fokus.setChild(FItemIndex);
    QAccessible::updateAccessibility(&fokus);
}

void TListaRysowana::ZmienionoZaznaczenie(int index)
{
    if (index < 0 || index >= FCount)
        return;
    QAccessible::State zmiana;
    // Marks which flag has changed, not its new value, which the reader then asks of the item's
    // state().
    zmiana.checked = true;
    QAccessibleStateChangeEvent zdarzenie(this, zmiana);
    zdarzenie.setChild(index);
    QAccessible::updateAccessibility(&zdarzenie);
}

// Goes through the bar, which limits the value to its range and reports back through
// scrollContentsBy().
void TListaRysowana::SetTopIndex(int index) { verticalScrollBar()->setValue(index); }

// Counts whole rows only: 110 pixels at 20 each give 5. At least 1, so that paging and scrolling
// work in a very low list.
int TListaRysowana::Widocznych() const { return std::max(1, viewport()->height() / FItemHeight); }

void TListaRysowana::UstawPasek()
{
    QScrollBar *pasek = verticalScrollBar();
    // With 50 items and 12 visible the range is 0 to 38, so the last page is full. Narrowing the
    // range may move the value, hence the reading back below.
    pasek->setRange(0, std::max(0, FCount - Widocznych()));
    pasek->setPageStep(Widocznych());
    FTopIndex = pasek->value();
}

// Scrolls no further than needed: with 12 visible from 0, item 15 brings the top to 4, showing 4
// to 15.
void TListaRysowana::PokazPozycje(int index)
{
    if (index < FTopIndex)
        SetTopIndex(index);
    else if (index >= FTopIndex + Widocznych())
        SetTopIndex(index - Widocznych() + 1);
}

QRect TListaRysowana::ItemRect(int index) const
{
    return QRect(0, (index - FTopIndex) * FItemHeight, viewport()->width(), FItemHeight);
}

int TListaRysowana::ItemAtPos(const QPoint &punkt) const
{
    // Negative heights are refused before the division, which rounds towards zero and would take
    // -5 for the top row.
    if (punkt.y() < 0 || punkt.x() < 0 || punkt.x() >= viewport()->width())
        return -1;
    const int index = FTopIndex + punkt.y() / FItemHeight;
    return index < FCount ? index : -1;
}

QColor TListaRysowana::Tlo() const
{
    // The items' colours are those of a light list box: on a dark palette the list stays light.
    const QColor baza = viewport()->palette().color(QPalette::Base);
    return TekstNaTle(baza) == QColor(Qt::black) ? baza : QColor(Qt::white);
}

void TListaRysowana::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    if (FCount == 0 || !FOnDrawItem) {
        p.fillRect(viewport()->rect(), Tlo());
        return;
    }
    // One more than the whole rows, so that a row cut off by the lower edge is painted too.
    const int ostatni = std::min(FCount - 1, FTopIndex + viewport()->height() / FItemHeight);
    for (int i = FTopIndex; i <= ostatni; ++i)
        FOnDrawItem(p, i, ItemRect(i));
    // As a list box does after its owner has drawn: the focused item gets an inverted
    // dotted frame, so the keyboard's target shows.
    if (hasFocus() && FItemIndex >= FTopIndex && FItemIndex <= ostatni) {
        QPen kropki(Qt::white, 1);
        kropki.setDashPattern({1, 1});
        p.setPen(kropki);
        p.setBrush(Qt::NoBrush);
        // XOR with white inverts what lies beneath, so the dots show on whatever colour the
        // callback painted.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        // One pixel less each way, because drawRect() with a one-pixel pen reaches a pixel beyond
        // the rectangle's size.
        p.drawRect(ItemRect(FItemIndex).adjusted(0, 0, -1, -1));
    }
}

bool TListaRysowana::event(QEvent *e)
{
    // The mouse's menu is asked for under the pointer (through the viewport); the keyboard's,
    // which Qt places in the list's middle, belongs to the focused item.
    if (e->type() == QEvent::ContextMenu && contextMenuPolicy() == Qt::CustomContextMenu
        && static_cast<QContextMenuEvent *>(e)->reason() == QContextMenuEvent::Keyboard) {
        if (FItemIndex >= 0) {
            // Scrolled into view first, so that the rectangle taken next lies inside the viewport.
            PokazPozycje(FItemIndex);
            emit customContextMenuRequested(ItemRect(FItemIndex).center());
        }
        // Accepted even with no item chosen, so the request does not pass on to a parent.
        e->accept();
        return true;
    }
    return QAbstractScrollArea::event(e);
}

void TListaRysowana::focusInEvent(QFocusEvent *e)
{
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
    // Once the list's own focus event is out, which follows this handler, so the
    // reader lands on the item.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Asked again because the focus may have moved on before the queued call runs.
            if (hasFocus())
                OglosFokus();
        },
        Qt::QueuedConnection);
}

void TListaRysowana::focusOutEvent(QFocusEvent *e)
{
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
}

void TListaRysowana::resizeEvent(QResizeEvent *e)
{
    QAbstractScrollArea::resizeEvent(e);
    // A new height changes how many rows fit, and with it the bar's range.
    UstawPasek();
}

void TListaRysowana::scrollContentsBy(int, int)
{
    FTopIndex = verticalScrollBar()->value();
    viewport()->update();
}

void TListaRysowana::mousePressEvent(QMouseEvent *e)
{
    // Only the left button selects, and a click below the last row keeps the selection. The signal
    // follows for every button, so its receivers find the clicked item already chosen.
    if (e->button() == Qt::LeftButton) {
        const int index = ItemAtPos(e->position().toPoint());
        if (index >= 0)
            SetItemIndex(index);
    }
    emit MouseDown(e->button(), e->modifiers(), e->position().toPoint());
}

void TListaRysowana::keyPressEvent(QKeyEvent *e)
{
    emit KeyDown(e->key(), e->modifiers());
    // The desktop makes the Menu key a menu request; Shift+F10, its other key, is left to us.
    if (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, rect().center(), mapToGlobal(rect().center()));
        // Sent through event() above, so both keys open the menu at the same item.
        event(&menu);
        return;
    }
    // With 10 rows visible, Page Down goes from 5 to 14 and Page Up from 20 to 11, keeping one row
    // in common when scrolling. With nothing chosen (-1), Down and Up both give 0 and Page Down
    // gives 9.
    const auto nowy = [&]() -> std::optional<int> {
        switch (e->key()) {
        case Qt::Key_Up:
            return std::max(0, FItemIndex - 1);
        case Qt::Key_Down:
            return std::min(FCount - 1, FItemIndex + 1);
        case Qt::Key_PageUp:
            return std::max(0, FItemIndex - Widocznych() + 1);
        case Qt::Key_PageDown:
            return std::min(FCount - 1, std::max(0, FItemIndex) + Widocznych() - 1);
        case Qt::Key_Home:
            return 0;
        case Qt::Key_End:
            return FCount - 1;
        default:
            return std::nullopt;
        }
    }();
    if (!nowy) {
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    // In an empty list End and Down yield -1, so there is nothing to choose.
    if (FCount > 0)
        SetItemIndex(*nowy);
}

void TListaRysowana::wheelEvent(QWheelEvent *e)
{
    // Three items per notch, as a list box scrolls by lines; a touchpad's small steps add up.
    FKolko += e->angleDelta().y();
    // Steps of 50, 50 and 50 make 150: one notch, and 30 kept for later. Division towards zero
    // treats the other direction alike, -150 giving -1 and -30. A positive notch moves towards the
    // start.
    const int zapadki = FKolko / 120;
    FKolko -= zapadki * 120;
    if (zapadki != 0)
        SetTopIndex(FTopIndex - 3 * zapadki);
    e->accept();
}
