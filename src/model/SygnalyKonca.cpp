#include "SygnalyKonca.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int potok[2] = {-1, -1};
constexpr int sygnaly[] = {SIGTERM, SIGINT, SIGHUP};

void ObsluzSygnal(int)
{
    const int zachowany = errno;
    const char bajt = 1;
    [[maybe_unused]] const ssize_t n = ::write(potok[1], &bajt, 1);
    errno = zachowany;
}

} // namespace

TSygnalyKonca::TSygnalyKonca(QObject *parent) : QObject(parent)
{
    if (::pipe2(potok, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    FNotifier = new QSocketNotifier(potok[0], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, [this] {
        char bufor[64];
        while (::read(potok[0], bufor, sizeof bufor) > 0) {
        }
        emit Odebrano();
    });
    struct sigaction sa = {};
    sa.sa_handler = ObsluzSygnal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : sygnaly)
        ::sigaction(s, &sa, nullptr);
}

TSygnalyKonca::~TSygnalyKonca()
{
    if (!FNotifier)
        return;
    struct sigaction sa = {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    for (int s : sygnaly)
        ::sigaction(s, &sa, nullptr);
    ::close(potok[0]);
    ::close(potok[1]);
    potok[0] = potok[1] = -1;
}
