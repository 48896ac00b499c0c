/*
 * Carries a signal from its handler to the event loop through a non-blocking pipe: the handler
 * raises a flag and writes a byte, the notifier drains the pipe and emits Odebrano. The pipe, the
 * flag and the pointer to the living object belong to the whole process, so the constructor sets
 * them up before it installs the handlers.
 */
#include "model/SygnalyKonca.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int potok[2] = {-1, -1};
constexpr int sygnaly[] = {SIGTERM, SIGINT, SIGHUP};
TSygnalyKonca *biezace = nullptr;
// Set in the signal handler: it must be lock-free there.
std::atomic<bool> sygnal{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void ObsluzSygnal(int)
{
    // write may change errno, which the interrupted code may be about to read.
    const int zachowany = errno;
    sygnal.store(true, std::memory_order_relaxed);
    const char bajt = 1;
    [[maybe_unused]] const ssize_t n = ::write(potok[1], &bajt, 1);
    errno = zachowany;
}

} // namespace

TSygnalyKonca *TSygnalyKonca::Biezace() { return biezace; }

bool SygnalKonca() { return sygnal.load(std::memory_order_relaxed); }

TSygnalyKonca::TSygnalyKonca(QObject *rodzic) : QObject(rodzic)
{
    if (::pipe2(potok, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    biezace = this;
    sygnal = false;
    FNotifier = new QSocketNotifier(potok[0], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, [this] {
        char bufor[64];
        // Several signals may have left bytes; reading until the pipe is empty joins them into one
        // Odebrano.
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
    // Without a notifier the pipe had failed and no handler was installed, so nothing needs
    // undoing.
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
    biezace = nullptr;
    sygnal = false;
}
