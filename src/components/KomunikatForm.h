#pragma once

#include "model/Komunikat.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;

// A frameless, topmost window with a short message in the middle of the screen,
// for long work on the user-interface thread that lets no events through.
class TKomunikatForm : public QWidget {
    Q_OBJECT
public:
    TKomunikatForm();

    // The text and the size to fit it (widest line + 50, sum of line heights + 40),
    // painted at once.
    void UstawTekst(const QString &tekst);

protected:
    void showEvent(QShowEvent *e) override;

private:
    QFrame *PanelMain;
    QLabel *LabelMain;
};

// The status file's notifier as the popup, its one owner.
class TKomunikatOkno final : public IKomunikat {
public:
    TKomunikatOkno() = default;
    TKomunikatOkno(const TKomunikatOkno &) = delete;
    TKomunikatOkno &operator=(const TKomunikatOkno &) = delete;
    ~TKomunikatOkno() override { Ukryj(); }

    // A new popup with the text, or the shown one with the new text; painted at once.
    void Pokaz(const QString &tekst) override;
    void Odmaluj() override;
    // Hides the popup, destroyed once the event loop turns, as an outer frame may be
    // painting it; nothing without one.
    void Ukryj() override;
    TKomunikatForm *Okno() const { return FOkno; }

private:
    QPointer<TKomunikatForm> FOkno;
    QElapsedTimer FOdmalowane;
};
