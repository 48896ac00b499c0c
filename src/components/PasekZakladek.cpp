/*
 * Draws and steers a row of tabs inside one widget, working from a table of cumulative left edges
 * instead of an object per tab. Setting the texts, or a change of font or style, rebuilds the
 * table; the layout step then decides whether scroll buttons are needed and scrolls the current
 * tab into sight. Painting and hit testing find their tab by binary search in the table. Keys,
 * clicks, shortcuts and wheel steps end in setCurrentIndex, which scrolls, repaints and emits the
 * signal. Positions are kept from the logical start of the row and mirrored for right-to-left
 * layouts when turned into widget coordinates.
 */
#include "components/PasekZakladek.h"

#include "components/PasekZakladekDostep.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QToolButton>
#include <algorithm>

#if QT_CONFIG(accessibility)
#include <QAccessible>
#endif

namespace {

// The style draws a tab's text with its mnemonic: doubled, an "&" of the name stays itself.
QString BezMnemonika(const QString &tekst)
{
    QString t = tekst;
    return t.replace(u'&', QStringLiteral("&&"));
}

// The button starts hidden because Rozmiesc decides when it shows. Auto-repeat keeps the row
// scrolling while it is held down, and without a focus policy a click on it leaves the keyboard
// focus where it was. The accessibility code finds the button by its object name.
QToolButton *Strzalka(QWidget *rodzic, const char *nazwa, Qt::ArrowType kierunek, const QString &opis)
{
    auto *b = new QToolButton(rodzic);
    b->setObjectName(QLatin1String(nazwa));
    b->setAutoRepeat(true);
    b->setArrowType(kierunek);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAccessibleName(opis);
    b->hide();
    return b;
}

} // namespace

TPasekZakladek::TPasekZakladek(QWidget *rodzic)
    : QWidget(rodzic), FWLewo(Strzalka(this, "ScrollLeftButton", Qt::LeftArrow, tr("Przewiń w lewo"))),
      FWPrawo(Strzalka(this, "ScrollRightButton", Qt::RightArrow, tr("Przewiń w prawo")))
{
    ZarejestrujDostepPaska();
    // The bar takes focus by tabbing but not by a click.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Makes Qt send the hover events that event() turns into the highlighted tab.
    setAttribute(Qt::WA_Hover);
    // The table holds at least this zero, so sizeHint can read back() and tabAt can search before
    // there are tabs.
    FPoczatki.push_back(0);
    connect(FWLewo, &QToolButton::clicked, this, [this] { Przewin(false); });
    connect(FWPrawo, &QToolButton::clicked, this, [this] { Przewin(true); });
    // The window's own keys for its row of tabs, wherever the focus is in it.
    const auto skrot = [this](QKeyCombination klawisze, int krok) {
        auto *s = new QShortcut(QKeySequence(klawisze), this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, [this, krok] {
            // Adding count() keeps the sum from going negative and the remainder wraps round: with
            // five tabs, 4 + 1 + 5 gives 0 and 0 - 1 + 5 gives 4.
            if (count() > 1)
                setCurrentIndex((FBiezaca + krok + count()) % count());
        });
    };
    skrot(Qt::CTRL | Qt::Key_Tab, 1);
    skrot(Qt::CTRL | Qt::Key_PageDown, 1);
    // Qt usually reports Shift+Tab as Backtab, so both forms are bound.
    skrot(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1);
    skrot(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1);
    skrot(Qt::CTRL | Qt::Key_PageUp, -1);
}

void TPasekZakladek::UstawZakladki(const QStringList &teksty)
{
    FTeksty = teksty;
    // The index, scroll and hover are reset before Zmierz, which reads them through OpcjaZakladki
    // and Rozmiesc; an old index could lie past the end of the new list.
    FBiezaca = teksty.isEmpty() ? -1 : 0;
    FPrzesuniecie = 0;
    FNadKursorem = -1;
    Zmierz();
}

void TPasekZakladek::Zmierz()
{
    // Every tab has the height of the font; the widths are measured once here.
    FPoczatki.assign(1, 0);
    FPoczatki.reserve(size_t(FTeksty.size()) + 1);
    FWysokosc = 0;
    QStyleOptionTab opcja;
    for (int i = 0; i < count(); ++i) {
        OpcjaZakladki(opcja, i);
        opcja.rect = QRect();
        const int odstepX = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &opcja, this);
        const int odstepY = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &opcja, this);
        // The text has its "&" doubled, and this flag measures the pair as the single character
        // that is drawn.
        const QSize tekst = fontMetrics().size(Qt::TextShowMnemonic, opcja.text);
        const QSize zakladka = style()->sizeFromContents(
            QStyle::CT_TabBarTab, &opcja, QSize(tekst.width() + odstepX, fontMetrics().height() + odstepY), this);
        // Widths 80, 60 and 100 give the edges 0, 80, 140, 240: one entry more than there are
        // tabs, so a tab's width is the difference of two neighbours.
        FPoczatki.push_back(FPoczatki.back() + zakladka.width());
        FWysokosc = std::max(FWysokosc, zakladka.height());
    }
    Rozmiesc();
    updateGeometry();
    update();
}

void TPasekZakladek::setCurrentIndex(int indeks)
{
    // The current index is refused as well, so choosing the same tab again emits nothing. Callers
    // rely on the range test and may pass -1 or count().
    if (indeks < 0 || indeks >= count() || indeks == FBiezaca)
        return;
    FBiezaca = indeks;
    PokazZakladke(indeks);
    update();
#if QT_CONFIG(accessibility)
    // The child numbers sent here are tab indices, which is how the bar's accessible interface
    // numbers its first children. Focus is reported just when the bar has it, as a selection may
    // change from elsewhere.
    if (QAccessible::isActive()) {
        if (hasFocus()) {
            QAccessibleEvent fokus(this, QAccessible::Focus);
            fokus.setChild(indeks);
            QAccessible::updateAccessibility(&fokus);
        }
        QAccessibleEvent wybor(this, QAccessible::Selection);
        wybor.setChild(indeks);
        QAccessible::updateAccessibility(&wybor);
    }
#endif
    // Emitted last, so a slot sees the new index with the row already scrolled to it.
    emit currentChanged(indeks);
}

// The logical rectangle, not yet mirrored; the index must be valid, as nothing is checked here.
// With edges 0, 80, 140 and a scroll of 50, tab 1 gets x = 30 and width 60.
QRect TPasekZakladek::Prostokat(int indeks) const
{
    const auto i = size_t(indeks);
    return QRect(FPoczatki[i] - FPrzesuniecie, 0, FPoczatki[i + 1] - FPoczatki[i], FWysokosc);
}

QRect TPasekZakladek::tabRect(int indeks) const
{
    if (indeks < 0 || indeks >= count())
        return {};
    return QStyle::visualRect(layoutDirection(), rect(), Prostokat(indeks));
}

int TPasekZakladek::tabAt(QPoint punkt) const
{
    if (count() == 0 || punkt.y() < 0 || punkt.y() >= FWysokosc)
        return -1;
    // Mirrored back to the logical side first, then unscrolled, the reverse of what tabRect does.
    const int x = QStyle::visualPos(layoutDirection(), rect(), punkt).x() + FPrzesuniecie;
    // The first edge beyond x, less one, is the tab. With edges 0, 80, 140, x = 80 gives tab 1; x
    // = 140 gives 2, which is past the last tab, and a negative x gives -1, so both end as no tab.
    const auto za = std::upper_bound(FPoczatki.begin(), FPoczatki.end(), x);
    const auto indeks = int(za - FPoczatki.begin()) - 1;
    return indeks >= 0 && indeks < count() ? indeks : -1;
}

QSize TPasekZakladek::sizeHint() const { return {FPoczatki.back(), FWysokosc}; }

// The bar may be narrower than its row, since the row scrolls; room is kept for both buttons and
// 75 pixels of tabs.
QSize TPasekZakladek::minimumSizeHint() const { return {FWPrawo->sizeHint().width() * 2 + 75, FWysokosc}; }

void TPasekZakladek::OpcjaZakladki(QStyleOptionTab &opcja, int indeks) const
{
    opcja.initFrom(this);
    // initFrom describes the whole bar, so its focus and hover are cleared and then given back to
    // the one tab they belong to.
    opcja.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    // Not yet laid out while the tabs are measured.
    opcja.rect = size_t(indeks) + 1 < FPoczatki.size() ? tabRect(indeks) : QRect();
    opcja.row = 0;
    const bool biezaca = indeks == FBiezaca;
    if (biezaca)
        opcja.state |= QStyle::State_Selected;
    if (biezaca && hasFocus())
        opcja.state |= QStyle::State_HasFocus;
    if (isActiveWindow())
        opcja.state |= QStyle::State_Active;
    if (indeks == FNadKursorem)
        opcja.state |= QStyle::State_MouseOver;
    opcja.shape = QTabBar::RoundedNorth;
    opcja.text = BezMnemonika(FTeksty.value(indeks));
    const int ikona = style()->pixelMetric(QStyle::PM_TabBarIconSize, nullptr, this);
    opcja.iconSize = QSize(ikona, ikona);
    opcja.documentMode = false;
    // The style needs to know on which side the selected neighbour lies to join the edges of the
    // two tabs.
    if (indeks > 0 && indeks - 1 == FBiezaca)
        opcja.selectedPosition = QStyleOptionTab::PreviousIsSelected;
    else if (indeks + 1 < count() && indeks + 1 == FBiezaca)
        opcja.selectedPosition = QStyleOptionTab::NextIsSelected;
    else
        opcja.selectedPosition = QStyleOptionTab::NotAdjacent;
    const bool pierwsza = indeks == 0;
    const bool ostatnia = indeks == count() - 1;
    opcja.position = pierwsza && ostatnia ? QStyleOptionTab::OnlyOneTab
                     : pierwsza           ? QStyleOptionTab::Beginning
                     : ostatnia           ? QStyleOptionTab::End
                                          : QStyleOptionTab::Middle;
    opcja.tabIndex = indeks;
    if (!(opcja.state & QStyle::State_Enabled))
        opcja.palette.setCurrentColorGroup(QPalette::Disabled);
}

void TPasekZakladek::Rozmiesc()
{
    // A row exactly as wide as the bar still fits and gets no buttons.
    const bool przewijane = count() > 0 && FPoczatki.back() > width();
    if (przewijane) {
        QStyleOption opcja;
        opcja.initFrom(this);
        const int szerokosc = style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth, &opcja, this);
        QRect lewy = style()->subElementRect(QStyle::SE_TabBarScrollLeftButton, &opcja, this);
        QRect prawy = style()->subElementRect(QStyle::SE_TabBarScrollRightButton, &opcja, this);
        lewy.setWidth(szerokosc);
        // Keeps the right edge the style chose and moves the left one: with right() at 299 and a
        // width of 16, the button covers 284 to 299.
        prawy.setX(prawy.right() + 1 - szerokosc);
        prawy.setWidth(szerokosc);
        FWLewo->setGeometry(lewy);
        FWPrawo->setGeometry(prawy);
    }
    // The buttons point the way the row moves on the screen.
    const bool odPrawej = layoutDirection() == Qt::RightToLeft;
    FWLewo->setArrowType(odPrawej ? Qt::RightArrow : Qt::LeftArrow);
    FWPrawo->setArrowType(odPrawej ? Qt::LeftArrow : Qt::RightArrow);
    // The buttons have to be shown or hidden before PokazZakladke, because ObszarPrzewijania takes
    // the room for them from their hidden flag.
    FWLewo->setVisible(przewijane);
    FWPrawo->setVisible(przewijane);
    PokazZakladke(FBiezaca);
}

QRect TPasekZakladek::ObszarPrzewijania(int indeks) const
{
    // isHidden tells whether the button itself was hidden, so the answer also holds while the bar
    // is not yet on the screen; isVisible would be false then.
    if (FWLewo->isHidden())
        return rect();
    QStyleOptionTab opcja;
    OpcjaZakladki(opcja, FBiezaca);
    opcja.rect = rect();
    // The style places them on the screen; the row is measured from its start.
    const auto logicznie = [&](QStyle::SubElement e) {
        return QStyle::visualRect(layoutDirection(), rect(), style()->subElementRect(e, &opcja, this));
    };
    const QRect lewy = logicznie(QStyle::SE_TabBarScrollLeftButton);
    const QRect prawy = logicznie(QStyle::SE_TabBarScrollRightButton);
    const QRect lza = logicznie(QStyle::SE_TabBarTearIndicatorLeft);
    const QRect pza = logicznie(QStyle::SE_TabBarTearIndicatorRight);
    // Buttons at one end take their room from that end; the tear marks from the tabs
    // that are cut, never from the first or the last.
    int lewo = 0;
    int prawo = width();
    const int srodek = width() / 2;
    // The side is judged by the button's centre, since a style may put both at one end. In a bar
    // of 300, buttons at 0-15 and 284-299 leave 16-283; buttons at 268-283 and 284-299 both cut
    // the right side and leave 0-267.
    for (const QRect &b : {lewy, prawy}) {
        if (b.center().x() < srodek)
            lewo = std::max(lewo, b.right() + 1);
        else
            prawo = std::min(prawo, b.left());
    }
    if (indeks != 0 && lza.isValid())
        lewo += lza.width();
    if (indeks != count() - 1 && pza.isValid())
        prawo -= pza.width();
    return QRect(lewo, 0, prawo - lewo, height());
}

void TPasekZakladek::PokazZakladke(int indeks)
{
    if (indeks < 0 || indeks >= count())
        return;
    const auto i = size_t(indeks);
    const int stare = FPrzesuniecie;
    const int poczatek = FPoczatki[i];
    const int koniec = FPoczatki[i + 1] - 1;
    const int koniecOstatniej = FPoczatki.back() - 1;
    // Measured for this tab, so that the first and the last one are not held back by a tear mark
    // on their outer side.
    const QRect obszar = ObszarPrzewijania(indeks);
    const QRect caly = ObszarPrzewijania(0);
    // The cases in order: the row fits; the tab starts left of the free area; it ends right of it;
    // or the row leaves a gap after its last tab. With a free area of 16-283 and no scroll, a tab
    // at 300-379 is moved to 379 - 283 = 96 and so ends at the area's edge. The first tab passes
    // the second test whatever the scroll, through max(1, ...), and gives -16 here: a negative
    // scroll puts it just after the left button.
    if (width() >= koniecOstatniej)
        FPrzesuniecie = 0;
    else if (poczatek < std::max(1, obszar.left() + FPrzesuniecie))
        FPrzesuniecie = poczatek - obszar.left();
    else if (koniec > std::min(koniecOstatniej - 1, obszar.right() + FPrzesuniecie))
        FPrzesuniecie = std::max(0, koniec - obszar.right());
    else if (FPrzesuniecie + caly.width() > koniecOstatniej + 1)
        FPrzesuniecie = std::max(0, koniecOstatniej - caly.width() + 1);
    // The buttons say whether the row goes on, whatever room the tear marks take.
    FWLewo->setEnabled(FPrzesuniecie > -caly.left());
    FWPrawo->setEnabled(FPrzesuniecie < koniecOstatniej - caly.right());
    if (stare != FPrzesuniecie)
        update();
}

void TPasekZakladek::Przewin(bool wPrawo)
{
    // The next tab cut off in that direction comes into sight.
    const QRect obszar = ObszarPrzewijania(0).translated(FPrzesuniecie, 0);
    if (wPrawo) {
        // Searching from the start finds the nearest cut tab. The second condition passes over a
        // tab wider than the free area that already begins at or before its left edge; without it
        // the button would pick that tab again and stick. The current tab doesn't change.
        for (int i = 0; i < count(); ++i) {
            const auto n = size_t(i);
            if (FPoczatki[n + 1] - 1 > obszar.right() && FPoczatki[n] > obszar.left()) {
                PokazZakladke(i);
                return;
            }
        }
    } else {
        // Searching from the end finds the hidden start closest to the visible part.
        for (int i = count() - 1; i >= 0; --i)
            if (FPoczatki[size_t(i)] < obszar.left()) {
                PokazZakladke(i);
                return;
            }
    }
}

void TPasekZakladek::Przejdz(int krok)
{
    const int cel = FBiezaca + krok;
    // Stops at both ends, unlike the shortcuts, which wrap round.
    if (cel >= 0 && cel < count())
        setCurrentIndex(cel);
}

bool TPasekZakladek::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::HoverMove:
    case QEvent::HoverEnter: {
        const int nad = tabAt(static_cast<QHoverEvent *>(e)->position().toPoint());
        // Repainting waits until the pointer crosses into another tab, not on each move.
        if (nad != FNadKursorem) {
            FNadKursorem = nad;
            update();
        }
        return true;
    }
    case QEvent::HoverLeave:
        if (FNadKursorem >= 0) {
            FNadKursorem = -1;
            update();
        }
        return true;
    default:
        return QWidget::event(e);
    }
}

void TPasekZakladek::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionTabBarBase podstawa;
    podstawa.initFrom(this);
    podstawa.shape = QTabBar::RoundedNorth;
    podstawa.documentMode = false;
    QStyleOptionTab zakladka;
    zakladka.shape = QTabBar::RoundedNorth;
    const int zachodzi = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &zakladka, this);
    if (parentWidget() && zachodzi > 0)
        podstawa.rect = QRect(0, height() - zachodzi, width(), zachodzi);
    if (count() > 0) {
        podstawa.tabBarRect = QRect(-FPrzesuniecie, 0, FPoczatki.back(), FWysokosc);
        podstawa.selectedTabRect = tabRect(FBiezaca);
    }
    // Drawn before the clip is set, so the base line also runs behind the scroll buttons.
    p.drawPrimitive(QStyle::PE_FrameTabBarBase, podstawa);
    if (count() == 0)
        return;

    if (FWLewo->isVisible()) {
        QStyleOption opcja;
        opcja.initFrom(this);
        const QRegion przyciski = QRegion(style()->subElementRect(QStyle::SE_TabBarScrollLeftButton, &opcja, this))
                                  | style()->subElementRect(QStyle::SE_TabBarScrollRightButton, &opcja, this);
        // Tabs partly scrolled under a button are not painted in its place.
        p.setClipRegion(QRegion(rect()) - przyciski);
    }

    // Only the tabs in sight, the current one last so that it lies on top.
    const QRect obszar = ObszarPrzewijania(0);
    const int lewo = FPrzesuniecie;
    const int prawo = FPrzesuniecie + width();
    // The tab that holds the leftmost pixel: edges 0, 80, 140 and a scroll of 100 give tab 1. A
    // negative scroll gives -1, which is why the loop starts from at least 0.
    const int od = int(std::upper_bound(FPoczatki.begin(), FPoczatki.end(), lewo) - FPoczatki.begin()) - 1;
    bool ucietaLewa = false;
    bool ucietaPrawa = false;
    QStyleOptionTab lza;
    QStyleOptionTab pza;
    int i = std::max(0, od);
    // After the loop, i is the first tab that was not reached, and the test for tabs hidden on the
    // right depends on it.
    for (; i < count() && FPoczatki[size_t(i)] <= prawo; ++i) {
        OpcjaZakladki(zakladka, i);
        if (FPoczatki[size_t(i)] < obszar.left() + FPrzesuniecie) {
            ucietaLewa = true;
            // The option of the cut tab is kept because the tear mark is drawn later, over the
            // tabs.
            lza = zakladka;
        } else if (FPoczatki[size_t(i) + 1] - 1 > obszar.right() + FPrzesuniecie) {
            ucietaPrawa = true;
            pza = zakladka;
        }
        if (i != FBiezaca)
            p.drawControl(QStyle::CE_TabBarTab, zakladka);
    }
    // Tabs scrolled wholly out of sight are cut as well.
    if (od > 0 && !ucietaLewa) {
        OpcjaZakladki(lza, od - 1);
        ucietaLewa = true;
    }
    if (i < count() && !ucietaPrawa) {
        OpcjaZakladki(pza, i);
        ucietaPrawa = true;
    }
    // There is at least one tab here, so the current index is valid; if it is scrolled away, its
    // rectangle just falls outside the bar.
    OpcjaZakladki(zakladka, FBiezaca);
    p.drawControl(QStyle::CE_TabBarTab, zakladka);

    if (FWLewo->isVisible() && ucietaLewa) {
        // The style works out the mark's place from the whole bar, and that place then replaces
        // the rectangle for drawing.
        lza.rect = rect();
        lza.rect = style()->subElementRect(QStyle::SE_TabBarTearIndicatorLeft, &lza, this);
        p.drawPrimitive(QStyle::PE_IndicatorTabTearLeft, lza);
    }
    if (FWPrawo->isVisible() && ucietaPrawa) {
        pza.rect = rect();
        pza.rect = style()->subElementRect(QStyle::SE_TabBarTearIndicatorRight, &pza, this);
        p.drawPrimitive(QStyle::PE_IndicatorTabTearRight, pza);
    }
}

void TPasekZakladek::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // As on Qt's bar: a new width scrolls the row back, then brings the current tab into sight.
    FPrzesuniecie = 0;
    Rozmiesc();
}

void TPasekZakladek::keyPressEvent(QKeyEvent *e)
{
    const bool wstecz = layoutDirection() == Qt::RightToLeft;
    switch (e->key()) {
    case Qt::Key_Left:
        Przejdz(wstecz ? 1 : -1);
        break;
    case Qt::Key_Right:
        Przejdz(wstecz ? -1 : 1);
        break;
    case Qt::Key_Home:
        // On an empty bar Home asks for 0 and End for -1; setCurrentIndex refuses both.
        setCurrentIndex(0);
        break;
    case Qt::Key_End:
        setCurrentIndex(count() - 1);
        break;
    default:
        // Left to the parent widget, so keys the bar doesn't use keep working in the window.
        e->ignore();
    }
}

void TPasekZakladek::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const int indeks = tabAt(e->position().toPoint());
    if (indeks >= 0)
        setCurrentIndex(indeks);
}

void TPasekZakladek::wheelEvent(QWheelEvent *e)
{
    if (!style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling, nullptr, this)) {
        e->ignore();
        return;
    }
    // A touchpad's pixels scroll the row; a wheel's steps change the tab.
    if (e->device() && e->device()->capabilities().testFlag(QInputDevice::Capability::PixelScroll)) {
        // A mostly vertical gesture leaves the offset at zero and is passed on, so an enclosing
        // scroll area can use it.
        const bool pionowo = qAbs(e->angleDelta().y()) > qAbs(e->angleDelta().x());
        int o = pionowo ? 0 : e->pixelDelta().x();
        if (layoutDirection() == Qt::RightToLeft)
            o = -o;
        if (o != 0 && count() > 0) {
            const QRect obszar = ObszarPrzewijania(count() - 1);
            int zasieg = obszar.right();
            if (!FWLewo->isVisible())
                zasieg += FWLewo->width() + FWPrawo->width();
            // The scroll at which the row's last pixel meets the end of the free area: a row of
            // 1000 and an area ending at 283 give 999 - 283 = 716. From 700, a movement of -40 is
            // clamped from 740 to 716.
            const int najwiecej = std::max(FPoczatki.back() - 1 - zasieg, 0);
            const int stare = FPrzesuniecie;
            FPrzesuniecie = std::clamp(FPrzesuniecie - o, 0, najwiecej);
            FWLewo->setEnabled(FPrzesuniecie > -ObszarPrzewijania(0).left());
            FWPrawo->setEnabled(najwiecej > FPrzesuniecie);
            // The event is kept just when the row moved; otherwise it goes on to the base class,
            // which ignores it for the parent.
            if (stare != FPrzesuniecie) {
                update();
                return;
            }
        }
    } else {
        // Fine wheels send parts of a step, 120 units making a whole one. Three turns of 40 add up
        // to 120 and move one tab back; the first two divide to zero and stay in the sum.
        FKroki += e->angleDelta();
        const int x = FKroki.x() / QWheelEvent::DefaultDeltasPerStep;
        const int y = FKroki.y() / QWheelEvent::DefaultDeltasPerStep;
        int krok = 0;
        if (x > 0 || y > 0)
            krok = -1;
        else if (x < 0 || y < 0)
            krok = 1;
        // The remainder is dropped, so a turn of 240 in one event also moves a single tab.
        if (krok != 0)
            FKroki = QPoint();
        const int stara = FBiezaca;
        Przejdz(krok);
        // At either end the tab stays as it was and the wheel turn is passed on to the parent.
        if (stara != FBiezaca)
            return;
    }
    QWidget::wheelEvent(e);
}

void TPasekZakladek::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // Both change the measured sizes, so the whole table of edges is out of date.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        Zmierz();
}
