/*
 * Builds the about box in code and opens the maker's addresses with the desktop's own programs.
 * The constructor lays out the labels and watches the two address labels through an event filter,
 * which turns a left click or a key into the matching click method. An empty address hides its row
 * and makes its click method do nothing.
 */
#include "app/AboutForm.h"

#include "app/Autor.h"
#include "components/Czcionki.h"
#include "components/VerInfo.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>

namespace {

QLabel *Etykieta(const QString &tekst, QWidget *rodzic, const char *nazwa)
{
    // The parent widget owns the label and deletes it.
    auto *l = new QLabel(tekst, rodzic);
    l->setObjectName(QLatin1String(nazwa));
    return l;
}

// An address label: underlined and clickable only while there is an address.
QLabel *Adres(const QString &adres, QWidget *rodzic, const char *nazwa)
{
    QLabel *l = Etykieta(adres, rodzic, nazwa);
    if (!adres.isEmpty()) {
        // The label's font and palette cannot be changed in place, so a copy is altered and set
        // back.
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
        l->setPalette(pal);
        l->setCursor(Qt::PointingHandCursor);
        // Reached with Tab and opened with Enter or Space, as a link is.
        l->setFocusPolicy(Qt::TabFocus);
    }
    return l;
}

} // namespace

// CustomizeWindowHint switches off the default title bar parts, so the title and the close button
// are asked for by name.
TAboutForm::TAboutForm(QWidget *rodzic)
    : QDialog(rodzic, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("O programie"));
    setFont(Czcionka(Tahoma, 8));

    auto *uklad = new QGridLayout(this);
    uklad->setContentsMargins(4, 4, 4, 4);
    // The window keeps to the layout's size hint, so it fits the texts set further down and cannot
    // be resized by hand.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
    uklad->setHorizontalSpacing(8);

    auto *obrazek = Etykieta(QString(), this, "Image1");
    obrazek->setPixmap(QPixmap(QStringLiteral(":/ikony/kestrova.png")));
    obrazek->setAlignment(Qt::AlignTop);
    uklad->addWidget(obrazek, 0, 0, 5, 1);

    LabelNazwa = Etykieta(QString(), this, "LabelNazwa");
    LabelNazwa->setFont(Czcionka(Tahoma, 14, true));
    LabelWersja = Etykieta(QString(), this, "LabelWersja");
    uklad->addWidget(LabelNazwa, 0, 1, 1, 2);
    uklad->addWidget(LabelWersja, 1, 1, 1, 2);
    uklad->addWidget(Etykieta(tr("Autor: ") + NazwaAutora(), this, "LabelAutor"), 2, 1, 1, 2);
    QLabel *label1 = Etykieta(QStringLiteral("e-mail:"), this, "Label1");
    uklad->addWidget(label1, 3, 1);
    Label2 = Adres(AdresEmailAutora, this, "Label2");
    uklad->addWidget(Label2, 3, 2);
    QLabel *label3 = Etykieta(QStringLiteral("www:"), this, "Label3");
    uklad->addWidget(label3, 4, 1);
    Label4 = Adres(AdresWwwAutora, this, "Label4");
    uklad->addWidget(Label4, 4, 2);
    // The filters go in once both labels exist, because eventFilter compares the sender with both
    // pointers.
    Label2->installEventFilter(this);
    Label4->installEventFilter(this);
    // A row with no address says nothing worth reading.
    label1->setVisible(!AdresEmailAutora.isEmpty());
    Label2->setVisible(!AdresEmailAutora.isEmpty());
    label3->setVisible(!AdresWwwAutora.isEmpty());
    Label4->setVisible(!AdresWwwAutora.isEmpty());

    // FormCreate
    LabelNazwa->setText(QStringLiteral("Kestrova"));
    LabelWersja->setText(TekstWersji(true));
}

bool TAboutForm::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // The event type is tested first, as the cast is valid only for a mouse event; the key test
    // below follows the same order.
    const bool klik = zdarzenie->type() == QEvent::MouseButtonRelease
                      && static_cast<QMouseEvent *>(zdarzenie)->button() == Qt::LeftButton;
    const bool klawisz =
        zdarzenie->type() == QEvent::KeyPress
        && QList{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}.contains(static_cast<QKeyEvent *>(zdarzenie)->key());
    if (klik || klawisz) {
        if (obiekt == Label2)
            Label2Click();
        else if (obiekt == Label4)
            Label4Click();
    }
    // The event is not swallowed after a click: the base class decides whether it goes on to the
    // label.
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TAboutForm::Label2Click()
{
    if (!AdresEmailAutora.isEmpty())
        QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + AdresEmailAutora));
}

void TAboutForm::Label4Click()
{
    // An address without a scheme still opens, since fromUserInput supplies one.
    if (!AdresWwwAutora.isEmpty())
        QDesktopServices::openUrl(QUrl::fromUserInput(AdresWwwAutora));
}

void PokazOProgramie(QWidget *rodzic)
{
    TAboutForm okno(rodzic);
    // The size must be settled before the move, which centres the box by its own rectangle.
    okno.adjustSize();
    // Without a parent the primary screen is used; with no screen at all the box is not moved.
    if (const QScreen *ekran = rodzic ? rodzic->screen() : QGuiApplication::primaryScreen())
        okno.move(ekran->availableGeometry().center() - okno.rect().center());
    okno.exec();
}
