#pragma once

#include "Komunikat.h"

#include <QElapsedTimer>
#include <QWidget>

class QFrame;
class QLabel;

// A frameless, topmost window with a short message in the middle of the screen,
// for long work on the user-interface thread that lets no events through.
class TKomunikatForm : public QWidget {
    Q_OBJECT
public:
    TKomunikatForm();

    QFrame *PanelMain;
    QLabel *LabelMain;

protected:
    void showEvent(QShowEvent *e) override;
};

// A new popup with the text, shown and painted at once; stored in the variable.
void PokazKomunikat(TKomunikatForm *&komunikat, const QString &tekst);
// The text and the size to fit it (widest line + 50, sum of line heights + 40),
// painted at once. Nothing without a popup.
void UstawKomunikat(TKomunikatForm *komunikat, const QString &tekst);
// Hides and destroys the popup and empties the variable; nothing when it is empty.
void UkryjKomunikat(TKomunikatForm *&komunikat) noexcept;

// The status file's notifier as the popup.
class TKomunikatOkno final : public IKomunikat {
public:
    ~TKomunikatOkno() override { UkryjKomunikat(FOkno); }
    void Pokaz(const QString &tekst) override;
    void Odmaluj() override;
    void Ukryj() override { UkryjKomunikat(FOkno); }
    TKomunikatForm *Okno() const { return FOkno; }

private:
    TKomunikatForm *FOkno = nullptr;
    QElapsedTimer FOdmalowane;
};
