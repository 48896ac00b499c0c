#pragma once

#include <QDialog>

class QLabel;

// The about box: name, version, maker and the maker's addresses.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget *rodzic = nullptr);

    void Label2Click();
    void Label4Click();

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    QLabel *LabelNazwa;
    QLabel *LabelWersja;
    QLabel *Label2; // mail address
    QLabel *Label4; // web site
};

// Shows the about box modally and destroys it.
void PokazOProgramie(QWidget *rodzic);
