#pragma once

#include <QObject>

class QApplication;
class QString;

// An error nobody may be at the screen for: to standard error, for whoever started the
// program, and to the log that the next start shows.
void ZglosBezOkna(const QString &tekst);

// SIGTERM, SIGINT, SIGHUP and the session manager's commit-data request, turned into
// one Qt signal on the user-interface thread, after every open modal dialog has been
// rejected so that the nested loops unwind. From the request on, error reports go to
// standard error and the log of the next start instead of a box.
class TZamykanieSystemowe : public QObject {
    Q_OBJECT
public:
    explicit TZamykanieSystemowe(QApplication &app);
    ~TZamykanieSystemowe() override;
    Q_DISABLE_COPY_MOVE(TZamykanieSystemowe)

    // True once a request has come, even before anyone listened.
    bool Zadane() const { return FZadane; }

signals:
    void Zamknij();

private:
    void Odebrano();

    bool FZadane = false;
};
