/*
 * Routes a window's key presses through one shared event filter to a callback, which sees them
 * before the target widget does and decides whether they go further.
 */
#include "dialogs/PodgladKlawiszy.h"

#include <QKeyEvent>
#include <QWidget>

namespace {

class TPodgladKlawiszy : public QObject {
public:
    TPodgladKlawiszy(QWidget *okno, std::function<bool(int)> obsluga)
        : QObject(okno), FOkno(okno), FObsluga(std::move(obsluga))
    {
    }

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override
    {
        // findChildren also reaches widgets inside child dialogs and popups; the window() test
        // leaves their keys alone.
        if (zdarzenie->type() != QEvent::KeyPress || !obiekt->isWidgetType()
            || static_cast<QWidget *>(obiekt)->window() != FOkno)
            return false;
        const auto *k = static_cast<QKeyEvent *>(zdarzenie);
        if (k->modifiers() != Qt::NoModifier && k->modifiers() != Qt::KeypadModifier)
            return false;
        // A key declined here and then ignored by the widget goes on to its parent, so the handler
        // can see one press again.
        return FObsluga(k->key());
    }

private:
    QWidget *FOkno;
    std::function<bool(int)> FObsluga;
};

} // namespace

void PodgladKlawiszy(QWidget *okno, std::function<bool(int klawisz)> obsluga)
{
    auto *podglad = new TPodgladKlawiszy(okno, std::move(obsluga));
    okno->installEventFilter(podglad);
    for (QWidget *w : okno->findChildren<QWidget *>())
        w->installEventFilter(podglad);
}
