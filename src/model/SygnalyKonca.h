#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP turned into a Qt signal on the thread of the event loop,
// nested loops included. The signal handler only writes a byte into a pipe; a socket
// notifier reads it. One object at a time; its destruction restores the default actions.
class TSygnalyKonca : public QObject {
    Q_OBJECT
public:
    explicit TSygnalyKonca(QObject *parent = nullptr);
    ~TSygnalyKonca() override;
    Q_DISABLE_COPY_MOVE(TSygnalyKonca)

signals:
    void Odebrano();

private:
    QSocketNotifier *FNotifier = nullptr;
};
