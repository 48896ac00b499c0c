#pragma once

#include <QObject>

class QApplication;
class QString;
class TUstepujaceOkna;

// An error nobody may be at the screen for: to standard error, for whoever started the
// program, and to the log that the next start shows, once this process holds the data
// directory (a second start that found it taken writes nothing there).
void ZglosBezOkna(const QString &tekst);
void ZglaszajDoDziennika(bool wolno);

// SIGTERM, SIGINT, SIGHUP and the session manager's commit-data request, turned into
// one Qt signal on the user-interface thread, after every open modal dialog has been
// rejected so that the nested loops unwind. From the request on, every modal dialog
// gives way as soon as it shows, and error reports and the texts of the boxes that
// gave way go to standard error and the log of the next start instead.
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

    TUstepujaceOkna *FOkna;
    bool FZadane = false;
};
