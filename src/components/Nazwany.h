#pragma once

#include <QFrame>
#include <QLatin1String>

// Gives a control the name the layout knows it by; the form-state persistence and
// the tests find controls by these names.
template <typename T> T *Nazwany(T *w, const char *nazwa)
{
    w->setObjectName(QLatin1String(nazwa));
    return w;
}

// A panel of a window's layout: a named frame without a border of its own.
inline QFrame *Panel(QWidget *rodzic, const char *nazwa)
{
    QFrame *p = Nazwany(new QFrame(rodzic), nazwa);
    p->setFrameShape(QFrame::NoFrame);
    return p;
}
