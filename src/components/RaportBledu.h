#pragma once

#include <QString>
#include <exception>
#include <functional>

class QWidget;

// The program's title, which the error report carries as its caption. Kept here
// rather than as the application's display name, which the window system would
// append to the caption of every window.
void UstawTytulProgramu(const QString &tytul);
QString TytulProgramu();

// The standard error report: the error's text in a message box centred over the
// window of rodzic; the program goes on. An error met before that window is on screen
// (while a window is being built) waits for it: its box comes when the window has been
// shown and placed, and this returns at once.
void PokazBlad(const std::exception &e, QWidget *rodzic = nullptr);

// While set, the report hands the error's text to this function instead of a box:
// a close that no person started must not wait for one. Empty brings the box back.
void UstawRaportBezOkna(std::function<void(const QString &tekst)> raport);

// While it lives, the report hands the error's text to `raport` instead of a box: for
// work that no person started, such as a scheduled reading. A close's report without a
// box comes first. Scopes nest; the outer one's function comes back at the end.
class TRaportyBezOsoby {
public:
    explicit TRaportyBezOsoby(std::function<void(const QString &tekst)> raport);
    ~TRaportyBezOsoby();
    TRaportyBezOsoby(const TRaportyBezOsoby &) = delete;
    TRaportyBezOsoby &operator=(const TRaportyBezOsoby &) = delete;

private:
    std::function<void(const QString &)> FPoprzedni;
};
