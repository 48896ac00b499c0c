#pragma once

#include <QByteArray>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

struct TDziecko {
    int status = -1;    // as waitpid gives it
    QByteArray wyjscie; // what the child wrote
};

// Runs `praca` in a forked child, so that what it does to the process (limits, state
// kept once a run) stays there.
inline TDziecko WDziecku(const std::function<QByteArray()> &praca)
{
    TDziecko d;
    int potok[2];
    if (::pipe(potok) != 0)
        return d;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(potok[0]);
        const QByteArray tekst = praca();
        [[maybe_unused]] const ssize_t n = ::write(potok[1], tekst.constData(), size_t(tekst.size()));
        ::_exit(0);
    }
    ::close(potok[1]);
    if (pid < 0) {
        ::close(potok[0]);
        return d;
    }
    char bufor[1024];
    ssize_t n;
    while ((n = ::read(potok[0], bufor, sizeof bufor)) > 0)
        d.wyjscie.append(bufor, n);
    ::close(potok[0]);
    ::waitpid(pid, &d.status, 0);
    return d;
}
