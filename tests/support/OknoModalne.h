#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>

// Runs `krok` on the modal window of type T once it is open, before the test's exec()
// blocks. A window still open half a minute later is closed with Cancel, so that a
// failing step cannot hang the test.
template <typename T> void PoOtwarciu(std::function<void(T &)> krok)
{
    QTimer::singleShot(0, qApp, [krok] {
        auto *okno = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!okno) {
            qWarning("no modal window of the expected type");
            if (auto *inne = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                inne->reject();
            return;
        }
        QPointer<T> straz(okno);
        QTimer::singleShot(30000, qApp, [straz] {
            if (straz && straz->isVisible())
                straz->reject();
        });
        krok(*okno);
    });
}
