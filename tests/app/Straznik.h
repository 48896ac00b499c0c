#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <functional>

// Watches for modal dialogs while a test runs: notes each one's text and answers it,
// No unless told otherwise, so a test never hangs on a box nobody sees.
class TStraznik : public QObject {
public:
    TStraznik()
    {
        FTimer.setInterval(10);
        QObject::connect(&FTimer, &QTimer::timeout, this, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w)
                return;
            auto *box = qobject_cast<QMessageBox *>(w);
            Teksty << (box ? box->text() : w->windowTitle());
            if (box && Tak && box->button(QMessageBox::Yes))
                box->button(QMessageBox::Yes)->click();
            else if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
        });
        FTimer.start();
    }

    QStringList Teksty;
    bool Tak = false; // answer Yes where a box offers it

private:
    QTimer FTimer;
};
