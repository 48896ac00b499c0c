#include "provider/PracaWTle.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <exception>
#include <thread>

void WykonajWTle(const std::function<void()> &praca)
{
    if (!QCoreApplication::instance()) {
        praca();
        return;
    }
    QEventLoop petla;
    std::exception_ptr blad;
    std::thread watek([&] {
        try {
            praca();
        } catch (...) {
            blad = std::current_exception();
        }
        QMetaObject::invokeMethod(&petla, &QEventLoop::quit, Qt::QueuedConnection);
    });
    petla.exec();
    // The loop also ends when the application quits; the work is waited for anyway.
    watek.join();
    if (blad)
        std::rethrow_exception(blad);
}
