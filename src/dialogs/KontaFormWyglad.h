#pragma once

#include <QFont>
#include <QIcon>
#include <QLatin1String>

// The looks the account list editor and the account edit dialog share.

// The pictures of the editor's tool bar, in the order of its actions: add, edit,
// remove, move up, move down. Any other number gives an empty icon.
QIcon IkonaAkcjiKont(int nr);

// Gives a control the name the layout knows it by.
template <typename T> T *Nazwany(T *w, const char *nazwa)
{
    w->setObjectName(QLatin1String(nazwa));
    return w;
}
