#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP turned into a Qt signal on the thread of the event loop,
// nested loops included. The signal handler only writes a byte into a pipe, which a
// socket notifier reads, and raises the flag of SygnalKonca. One object at a time; its
// destruction restores the default actions.
class TSygnalyKonca : public QObject {
    Q_OBJECT
public:
    explicit TSygnalyKonca(QObject *rodzic = nullptr);
    ~TSygnalyKonca() override;
    Q_DISABLE_COPY_MOVE(TSygnalyKonca)

    // The object that turns the signals now, for a wait that must end at one; none
    // when no object lives.
    static TSygnalyKonca *Biezace();

signals:
    void Odebrano();

private:
    QSocketNotifier *FNotifier = nullptr;
};

// True once a signal has come to the living object, before any event loop has seen it:
// for work that runs without one, on any thread.
bool SygnalKonca();
