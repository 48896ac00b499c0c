#include "components/WynMemo.h"

#include <QSplitter>

void TWynMemo::UstawHeight(int h)
{
    auto *s = qobject_cast<QSplitter *>(parentWidget());
    const int i = s ? s->indexOf(this) : -1;
    if (i < 0 || s->count() < 2) {
        resize(width(), h);
        return;
    }
    QList<int> rozmiary = s->sizes();
    const int sasiad = i + 1 < rozmiary.size() ? i + 1 : i - 1;
    const int razem = rozmiary[i] + rozmiary[sasiad];
    rozmiary[i] = qBound(0, h, razem);
    rozmiary[sasiad] = razem - rozmiary[i];
    s->setSizes(rozmiary);
}
