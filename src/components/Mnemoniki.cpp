/*
 * Puts an "&" mnemonic into the texts of menus, buttons and labels as an event filter on the
 * application sees them shown. For a window, the texts are gathered with their setters, the
 * letters already marked are reserved, and the rest are served from the shortest text up; menus
 * inside it are then served with letter sets of their own. The set of taken letters, kept in lower
 * case, is what ties the steps together, so reserving has to come before assigning. A repeated
 * show finds the earlier marks in the texts and keeps them.
 */
#include "components/Mnemoniki.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

// The text with a mnemonic that none of `zajete` has, taken into `zajete`.
QString ZMnemonikiem(const QString &tekst, QSet<QChar> &zajete)
{
    if (const qsizetype i = IndeksMnemoniku(tekst); i >= 0) {
        zajete.insert(tekst[i].toLower());
        return tekst;
    }
    // The first pass accepts word starts, the second any letter or digit. With "s" taken, "Save
    // as" skips S, passes over the letters inside the word and becomes "Save &as" in the first
    // pass.
    for (const bool poczatekSlowa : {true, false})
        for (qsizetype j = 0; j < tekst.size(); ++j) {
            const QChar z = tekst[j];
            if (!z.isLetterOrNumber() || zajete.contains(z.toLower()))
                continue;
            if (poczatekSlowa && j > 0 && tekst[j - 1].isLetterOrNumber())
                continue;
            zajete.insert(z.toLower());
            return tekst.left(j) + u'&' + tekst.mid(j);
        }
    // With all its letters taken, a text stays without a mnemonic rather than sharing one.
    return tekst;
}

// A button whose text shows: not an icon-only tool button, nor a tab bar's own arrows.
bool MaNapis(const QAbstractButton *b)
{
    if (b->text().isEmpty() || qobject_cast<const QTabBar *>(b->parentWidget()))
        return false;
    const auto *narzedzie = qobject_cast<const QToolButton *>(b);
    return !narzedzie || narzedzie->toolButtonStyle() != Qt::ToolButtonIconOnly;
}

class TMnemoniki : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::Show) {
            // A menu is a window too, so it has to be tested first to reach the overload for
            // menus.
            if (auto *menu = qobject_cast<QMenu *>(obiekt))
                NadajMnemoniki(*menu);
            else if (auto *okno = qobject_cast<QWidget *>(obiekt); okno && okno->isWindow())
                NadajMnemoniki(*okno);
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }
};

} // namespace

qsizetype IndeksMnemoniku(const QString &tekst)
{
    // A doubled "&" is stepped over as a pair: in "A && &B" the result is 6, the B. Stopping one
    // short keeps i + 1 in range and lets a lone "&" at the end count as no mark.
    for (qsizetype i = 0; i + 1 < tekst.size(); ++i)
        if (tekst[i] == u'&') {
            if (tekst[i + 1] != u'&')
                return i + 1;
            ++i;
        }
    return -1;
}

void NadajMnemoniki(QMenu &menu)
{
    QSet<QChar> zajete;
    // Marks of later items are reserved before an earlier item can take their letters.
    for (const QAction *a : menu.actions())
        if (const qsizetype i = IndeksMnemoniku(a->text()); i >= 0)
            zajete.insert(a->text()[i].toLower());
    for (QAction *a : menu.actions())
        if (!a->isSeparator() && !a->text().isEmpty())
            a->setText(ZMnemonikiem(a->text(), zajete));
}

void NadajMnemoniki(QWidget &okno)
{
    // Each text of the window's own scope, with the way to write it back.
    struct TCel {
        QString tekst;
        std::function<void(const QString &)> ustaw;
    };
    QList<TCel> cele;
    for (QMenuBar *pasek : okno.findChildren<QMenuBar *>())
        for (QAction *a : pasek->actions())
            if (!a->isSeparator() && !a->text().isEmpty())
                cele.append({a->text(), [a](const QString &t) { a->setText(t); }});
    // The search also descends into child dialogs; comparing window() leaves their buttons to
    // their own pass.
    for (QAbstractButton *b : okno.findChildren<QAbstractButton *>())
        if (MaNapis(b) && b->window() == &okno)
            cele.append({b->text(), [b](const QString &t) { b->setText(t); }});
    for (QLabel *l : okno.findChildren<QLabel *>())
        if (l->buddy() && l->window() == &okno)
            cele.append({l->text(), [l](const QString &t) { l->setText(t); }});
    // Letters marked by hand stay theirs; then the short texts, which have the fewest to
    // choose from ("OK"), go first.
    QSet<QChar> zajete;
    for (const TCel &c : std::as_const(cele))
        if (const qsizetype i = IndeksMnemoniku(c.tekst); i >= 0)
            zajete.insert(c.tekst[i].toLower());
    // Stable, so texts of equal length keep the order menu bar, buttons, labels and the result
    // doesn't vary between runs.
    std::stable_sort(cele.begin(), cele.end(),
                     [](const TCel &a, const TCel &b) { return a.tekst.size() < b.tekst.size(); });
    for (const TCel &c : std::as_const(cele))
        if (IndeksMnemoniku(c.tekst) < 0)
            c.ustaw(ZMnemonikiem(c.tekst, zajete));
    for (QMenu *menu : okno.findChildren<QMenu *>())
        NadajMnemoniki(*menu);
}

void ZainstalujMnemoniki(QApplication &app)
{
    // The static's initializer runs once, so a repeated call adds no second filter. The
    // application owns the filter as its parent.
    static const bool zainstalowane = (app.installEventFilter(new TMnemoniki(&app)), true);
    Q_UNUSED(zainstalowane);
}
