/*
 * Presents a list that paints its own rows to assistive technology through Qt's accessibility
 * interfaces. Fabryka() makes one TListaDostepna for a list widget, which creates a
 * TPozycjaDostepna for an item when first asked and keeps its registered id. Items store no text
 * or state: each question goes back to the widget, so rows may change without the interfaces being
 * told.
 */
#include "app/ListaDostepna.h"

#include "app/ListaRysowana.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

// One item: nothing but the list and the index, so the texts are always the current ones.
class TPozycjaDostepna : public QAccessibleInterface {
public:
    TPozycjaDostepna(TListaRysowana *lista, int index) : FLista(lista), FIndex(index) {}

    int Index() const { return FIndex; }
    const TListaRysowana *Lista() const { return FLista; }

    // An item outlives a shrinking list, and its pointer clears itself when the widget goes. The
    // other answers check this first, as Opisz() and ItemRect() need an existing row.
    bool isValid() const override { return FLista && FIndex < FLista->Count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return FLista ? FLista->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(FLista); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const TOpisPozycji opis = FLista->Opisz(FIndex);
        switch (t) {
        case QAccessible::Name:
            return opis.nazwa;
        case QAccessible::Description:
            return opis.opis;
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = FLista->ItemRect(FIndex);
        // ItemRect() is in viewport coordinates, while screen readers expect those of the screen.
        return QRect(FLista->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.focusable = s.selectable = s.checkable = true;
        s.checked = FLista->Opisz(FIndex).zaznaczona;
        s.selected = FIndex == FLista->ItemIndex();
        s.focused = s.selected && FLista->hasFocus();
        const int widocznych = FLista->viewport()->height() / FLista->ItemHeight();
        // With rows 20 pixels high, a viewport of 110 and the top at 10, the quotient is 5: rows
        // 10 to 15 count as shown, the last being cut off by the edge.
        s.offscreen = s.invisible = FIndex < FLista->TopIndex() || FIndex > FLista->TopIndex() + widocznych;
        return s;
    }

private:
    QPointer<TListaRysowana> FLista;
    int FIndex;
};

// The list itself; its children are the items, which it keeps while it lives.
class TListaDostepna : public QAccessibleWidget {
public:
    explicit TListaDostepna(TListaRysowana *lista) : QAccessibleWidget(lista, QAccessible::List) {}

    // The items have no QObject whose end would remove them from Qt's registry, so they are
    // deleted here by id.
    ~TListaDostepna() override
    {
        for (const QAccessible::Id id : std::as_const(FPozycje))
            QAccessible::deleteAccessibleInterface(id);
    }
    Q_DISABLE_COPY_MOVE(TListaDostepna)

    int childCount() const override { return Lista()->Count(); }

    QAccessibleInterface *child(int index) const override
    {
        // Checked before the cache, which may still hold items beyond the end of a list that has
        // shrunk. They come into use again if it grows.
        if (index < 0 || index >= Lista()->Count())
            return nullptr;
        if (const auto id = FPozycje.constFind(index); id != FPozycje.cend())
            return QAccessible::accessibleInterface(*id);
        auto *pozycja = new TPozycjaDostepna(Lista(), index);
        // Registering hands the item to Qt's registry. The id is kept so that the same index
        // yields the same interface next time.
        FPozycje.insert(index, QAccessible::registerAccessibleInterface(pozycja));
        return pozycja;
    }

    int indexOfChild(const QAccessibleInterface *dziecko) const override
    {
        const auto *pozycja = dynamic_cast<const TPozycjaDostepna *>(dziecko);
        // An item of another list, or one past the current end, is not a child of this list.
        return pozycja && pozycja->Lista() == Lista() && pozycja->isValid() ? pozycja->Index() : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Outside the rows ItemAtPos() gives -1, which child() turns into null; focusChild()
        // relies on the same when no item is chosen.
        return child(Lista()->ItemAtPos(Lista()->viewport()->mapFromGlobal(QPoint(x, y))));
    }

    QAccessibleInterface *focusChild() const override
    {
        return Lista()->hasFocus() ? child(Lista()->ItemIndex()) : nullptr;
    }

private:
    TListaRysowana *Lista() const { return static_cast<TListaRysowana *>(widget()); }

    mutable QHash<int, QAccessible::Id> FPozycje;
};

QAccessibleInterface *Fabryka(const QString &, QObject *obiekt)
{
    if (auto *lista = qobject_cast<TListaRysowana *>(obiekt))
        return new TListaDostepna(lista);
    // Null lets Qt try its other factories for widgets that are not such lists.
    return nullptr;
}

} // namespace

void ZainstalujDostepnoscList()
{
    // The static's initialiser runs once, so repeated calls install one factory.
    static const bool zainstalowana = (QAccessible::installFactory(&Fabryka), true);
    Q_UNUSED(zainstalowana);
}
