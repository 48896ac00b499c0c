#pragma once

#include <QFrame>
#include <QStringList>

class QLabel;
class QToolButton;

// The line in the main window that keeps the errors of work no person started (a
// reading on the schedule or by /C) until the user dismisses it with its close
// button, which the keyboard reaches too, or the next reading goes well.
class TPasekBledow : public QFrame {
    Q_OBJECT
public:
    explicit TPasekBledow(QWidget *rodzic = nullptr);

    // The errors of one reading, shown in place of those before.
    void Pokaz(const QStringList &teksty);

signals:
    // The user dismissed the line.
    void Zamknieto();

protected:
    void changeEvent(QEvent *e) override;

private:
    void UstawKolory();

    QLabel *FTekst;
    QToolButton *FZamknij;
};
