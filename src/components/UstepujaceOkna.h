#pragma once

#include <QObject>
#include <functional>

class QDialog;

// Makes modal dialogs give way to a close that no person asked for: each one open when
// Ustap() is called is rejected, and so is each one shown later, so that every nested
// loop unwinds and nothing waits for a click. A message box's text is handed to the
// report function first, so that it is not lost with the box.
class TUstepujaceOkna : public QObject {
    Q_OBJECT
public:
    explicit TUstepujaceOkna(std::function<void(const QString &tekst)> raport, QObject *rodzic = nullptr);
    ~TUstepujaceOkna() override;
    Q_DISABLE_COPY_MOVE(TUstepujaceOkna)

    void Ustap();

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void Zglos(const QDialog &dialog);

    std::function<void(const QString &)> FRaport;
    bool FUstepuja = false;
};
