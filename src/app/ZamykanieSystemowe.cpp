#include "ZamykanieSystemowe.h"

#include "Dziennik.h"
#include "RaportBledu.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

int potok[2] = {-1, -1};
constexpr int sygnaly[] = {SIGTERM, SIGINT, SIGHUP};

// For whoever started the program, and for the person at the next start.
void ZglosBezOkna(const QString &tekst)
{
    const QByteArray linia = (TytulProgramu() + QStringLiteral(": ") + tekst + u'\n').toLocal8Bit();
    std::fwrite(linia.constData(), 1, size_t(linia.size()), stderr);
    std::fflush(stderr);
    DopiszDoDziennika(tekst);
}

void ObsluzSygnal(int)
{
    const int zachowany = errno;
    const char bajt = 1;
    [[maybe_unused]] const ssize_t n = ::write(potok[1], &bajt, 1);
    errno = zachowany;
}

} // namespace

TZamykanieSystemowe::TZamykanieSystemowe(QApplication &app)
{
    if (::pipe2(potok, O_CLOEXEC | O_NONBLOCK) == 0) {
        FNotifier = new QSocketNotifier(potok[0], QSocketNotifier::Read, this);
        connect(FNotifier, &QSocketNotifier::activated, this, [this] {
            char bufor[64];
            while (::read(potok[0], bufor, sizeof bufor) > 0) {
            }
            Odebrano();
        });
        struct sigaction sa = {};
        sa.sa_handler = ObsluzSygnal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        for (int s : sygnaly)
            ::sigaction(s, &sa, nullptr);
    }
    // Direct: the session may end as soon as the request returns.
    connect(&app, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager &) { Odebrano(); }, Qt::DirectConnection);
}

TZamykanieSystemowe::~TZamykanieSystemowe()
{
    UstawRaportBezOkna({});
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

void TZamykanieSystemowe::Odebrano()
{
    FZadane = true;
    // No person asked for this close and none may be left to click: errors of the
    // saves that follow go to standard error and the log.
    UstawRaportBezOkna(ZglosBezOkna);
    QList<QPointer<QDialog>> dialogi;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible() && d->isModal())
            dialogi.append(d);
    for (const QPointer<QDialog> &d : dialogi)
        if (d)
            d->reject();
    emit Zamknij();
}
