#pragma once

#include "analysis/Maski.h"
#include "components/WynDialog.h"

class QFrame;
class QPlainTextEdit;
class QPushButton;
class TWynDataSave;
class TWynLabel;

// The paid-number masks as free text, one mask per line. The window edits a copy;
// the caller's list changes only at OK.
class TNumeryForm : public TWynDialog {
    Q_OBJECT
public:
    // maski is the list the window fills from and writes back to at OK.
    explicit TNumeryForm(TMaski &maski, QWidget *rodzic = nullptr);

    // The edit area's lines exactly as typed; a line end after the last line adds none.
    QStringList Linie() const;

    // Refuses, with a message, a text the masks file cannot hold, and stays open.
    void bbOKClick() override;
    void PanelBtmResize();

    // Escape and the close box: an unchanged list closes as Cancel does; a changed one
    // asks whether to keep the changes (Tak as OK, Nie as Cancel, Anuluj stays open).
    void ZamknijPytajac();

    // The first line (from 1) with a character Windows-1250 lacks and that character;
    // the message a user gets for it, empty when every line can be written.
    static QString BladKodowania(const QStringList &linie);

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    QFrame *PanelMain;
    TWynLabel *WynLabel1;
    QFrame *PanelMain2;
    QPlainTextEdit *Memo2;
    QPlainTextEdit *mListaMasek;
    QFrame *PanelBtm;
    QPushButton *bbOK;
    QPushButton *bbAnuluj;
    TWynDataSave *WynDataSave1;

    TMaski &FMaski;
};

// Runs the editor on maski. At OK maski takes the edited lines and "NrLista.kes" is
// written; true when it was written, so the figures can be worked out again. A failed
// write is reported to the user and gives false, the edited list staying in maski.
// Cancel leaves maski and the file alone and gives false.
bool EdytujMaski(QWidget *rodzic, TMaski &maski);
