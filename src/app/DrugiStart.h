#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;
class QLocalSocket;

// What a second start on the same data directory asks of the window already running.
struct TDrugiStart {
    bool Pokaz = true;   // show the window, raised and focused
    bool Czytaj = false; // read the accounts (/C)
};

// The running window's socket: named after a hash of the data directory's canonical
// path, in the user's runtime directory. Empty when that directory is not private to
// the user (owned by another, or open to others): then no window listens or is asked.
QString GniazdoKatalogu();

// Asks the window that holds the data directory; true once it has answered that it
// did, false when none answers within `ms` or it refused (it is closing).
bool PrzekazStart(const TDrugiStart &start, int ms);

// The running window's side: answers the starts of the same user only (the socket's
// directory is 0700, and the peer's credentials are checked as well).
class TSerwerStartow : public QObject {
    Q_OBJECT
public:
    using TObsluga = std::function<bool(const TDrugiStart &)>;

    explicit TSerwerStartow(QObject *rodzic = nullptr);

    // Listens on GniazdoKatalogu(); call only while holding the data directory's lock,
    // which makes a socket left there by a crashed window safe to replace.
    bool Uruchom();
    // Until set, every start is refused.
    void UstawObsluge(TObsluga obsluga) { FObsluga = std::move(obsluga); }

private:
    void Polaczenie();
    void Czytaj(QLocalSocket *gniazdo);

    QLocalServer *FSerwer;
    TObsluga FObsluga;
};
