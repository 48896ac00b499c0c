/*
 * Presents the row of tabs to screen readers as a tab list whose children are the tabs, followed
 * by the two scroll buttons. The tabs are no objects of their own, so a small interface is made
 * for a tab when it is first asked for, registered with Qt and remembered by its id until the
 * bar's interface goes. These interfaces hold an index and read the rest from the bar at each
 * call. The factory has to be installed before Qt is asked about a bar, which the bar's
 * constructor sees to.
 */
#include "components/PasekZakladekDostep.h"

#include "components/PasekZakladek.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QToolButton>

#if QT_CONFIG(accessibility)

namespace {

// Stands for a position, not for a text: after the tabs are replaced it describes whichever tab
// now has its index, and it turns invalid when the row gets shorter than that.
class TDostepnaZakladka : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TDostepnaZakladka(TPasekZakladek *pasek, int indeks) : FPasek(pasek), FIndeks(indeks) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // With two base classes the action part lies at another address than the object's start,
        // so the cast is needed before the pointer becomes void.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QObject *object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        if (!isValid())
            return QAccessible::State();
        // Starts from the bar's state, so a disabled or invisible bar passes that on to its tabs.
        QAccessible::State s = parent()->state();
        s.selectable = true;
        s.selected = FIndeks == FPasek->currentIndex();
        s.focused = s.selected && FPasek->hasFocus();
        // tabRect includes the scroll, so a tab moved to x from -60 to -1 no longer meets the
        // bar's rectangle.
        s.offscreen = !FPasek->rect().intersects(FPasek->tabRect(FIndeks));
        return s;
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = FPasek->tabRect(FIndeks);
        return QRect(FPasek->mapToGlobal(r.topLeft()), r.size());
    }
    // The guarded pointer turns null once the bar is destroyed, and is tested before the count is
    // read.
    bool isValid() const override { return FPasek && FIndeks < FPasek->count(); }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return isValid() && t == QAccessible::Name ? FPasek->tabText(FIndeks) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(FPasek.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &akcja) override
    {
        // Goes the same way as a click, with scrolling and the change signal.
        if (isValid() && akcja == pressAction())
            FPasek->setCurrentIndex(FIndeks);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<TPasekZakladek> FPasek;
    int FIndeks;
};

class TDostepnyPasek : public QAccessibleWidget {
public:
    explicit TDostepnyPasek(TPasekZakladek *pasek) : QAccessibleWidget(pasek, QAccessible::PageTabList) {}
    ~TDostepnyPasek() override
    {
        // The registered tabs have no object whose end would remove them from Qt's cache, so they
        // are deleted here.
        for (const QAccessible::Id id : std::as_const(FZakladki))
            QAccessible::deleteAccessibleInterface(id);
    }
    TDostepnyPasek(const TDostepnyPasek &) = delete;
    TDostepnyPasek &operator=(const TDostepnyPasek &) = delete;

    // With five tabs there are seven children: 0 to 4 are tabs, 5 the left button and 6 the right
    // one. The buttons count even while hidden, so the numbering doesn't depend on the width.
    int childCount() const override { return Pasek()->count() + 2; }
    QAccessibleInterface *child(int indeks) const override
    {
        const int zakladek = Pasek()->count();
        if (indeks < 0 || indeks >= zakladek + 2)
            return nullptr;
        if (indeks >= zakladek)
            return QAccessible::queryAccessibleInterface(Przycisk(indeks - zakladek));
        // An unknown index yields the id 0, which Qt gives to no interface. Reusing the registered
        // one keeps a tab's id the same between queries.
        if (const QAccessible::Id id = FZakladki.value(indeks))
            return QAccessible::accessibleInterface(id);
        auto *zakladka = new TDostepnaZakladka(Pasek(), indeks);
        FZakladki.insert(indeks, QAccessible::registerAccessibleInterface(zakladka));
        return zakladka;
    }
    int indexOfChild(const QAccessibleInterface *dziecko) const override
    {
        if (!dziecko)
            return -1;
        // The tabs report a null object, so the first test keeps them from matching a button that
        // was not found.
        for (int i = 0; i < 2; ++i)
            if (dziecko->object() && dziecko->object() == Przycisk(i))
                return Pasek()->count() + i;
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(dziecko));
        for (auto i = FZakladki.cbegin(); i != FZakladki.cend(); ++i)
            if (i.value() == id)
                return i.key();
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const int indeks = Pasek()->tabAt(Pasek()->mapFromGlobal(QPoint(x, y)));
        return indeks >= 0 ? child(indeks) : QAccessibleWidget::childAt(x, y);
    }
    QString text(QAccessible::Text t) const override
    {
        // The list is read out by its current tab; without tabs the name is empty.
        return t == QAccessible::Name ? Pasek()->tabText(Pasek()->currentIndex()) : QAccessibleWidget::text(t);
    }

private:
    // Mutable because child() is const and yet creates the tabs on demand.
    mutable QHash<int, QAccessible::Id> FZakladki;

    TPasekZakladek *Pasek() const { return static_cast<TPasekZakladek *>(widget()); }
    QToolButton *Przycisk(int ktory) const
    {
        return Pasek()->findChild<QToolButton *>(ktory == 0 ? QStringLiteral("ScrollLeftButton")
                                                            : QStringLiteral("ScrollRightButton"),
                                                 Qt::FindDirectChildrenOnly);
    }
};

QAccessibleInterface *Fabryka(const QString &klasa, QObject *obiekt)
{
    // The class name is what makes the static cast valid. For other classes the null result lets
    // Qt go on to its other factories.
    if (klasa == QLatin1String("TPasekZakladek") && obiekt && obiekt->isWidgetType())
        return new TDostepnyPasek(static_cast<TPasekZakladek *>(obiekt));
    return nullptr;
}

} // namespace

void ZarejestrujDostepPaska()
{
    // A static initializer runs once, so the factory is installed a single time however many bars
    // are made.
    static const bool zarejestrowany = [] {
        QAccessible::installFactory(Fabryka);
        return true;
    }();
    Q_UNUSED(zarejestrowany);
}

#else

void ZarejestrujDostepPaska() {}

#endif
