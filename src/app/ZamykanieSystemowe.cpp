#include "ZamykanieSystemowe.h"

#include "SygnalyKonca.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSessionManager>

TZamykanieSystemowe::TZamykanieSystemowe(QApplication &app)
{
    connect(new TSygnalyKonca(this), &TSygnalyKonca::Odebrano, this, &TZamykanieSystemowe::Odebrano);
    // Direct: the session may end as soon as the request returns.
    connect(&app, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager &) { Odebrano(); }, Qt::DirectConnection);
}

void TZamykanieSystemowe::Odebrano()
{
    FZadane = true;
    QList<QPointer<QDialog>> dialogi;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible() && d->isModal())
            dialogi.append(d);
    for (const QPointer<QDialog> &d : dialogi)
        if (d)
            d->reject();
    emit Zamknij();
}
