/*
 * Builds a dismissible error line that starts hidden and appears when it is given texts. Each call
 * replaces the whole text, and the close button hides the line before it signals the dismissal.
 * The colours follow the parent window's palette and are worked out again at a palette change.
 */
#include "app/PasekBledow.h"

#include "components/Kolory.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

TPasekBledow::TPasekBledow(QWidget *rodzic) : QFrame(rodzic)
{
    setObjectName(QStringLiteral("PasekBledow"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setAccessibleName(tr("Błąd odczytu"));
    auto *uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(4, 2, 2, 2);
    uklad->setSpacing(2);
    FTekst = new QLabel(this);
    FTekst->setObjectName(QStringLiteral("PasekBledowTekst"));
    // The narrow window takes a long error on more lines rather than lose its end.
    FTekst->setWordWrap(true);
    // Markup in an error message is shown as it stands instead of being rendered.
    FTekst->setTextFormat(Qt::PlainText);
    FTekst->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FZamknij = new QToolButton(this);
    FZamknij->setObjectName(QStringLiteral("PasekBledowZamknij"));
    FZamknij->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    FZamknij->setAutoRaise(true);
    FZamknij->setFocusPolicy(Qt::StrongFocus);
    FZamknij->setToolTip(tr("Zamknij komunikat"));
    FZamknij->setAccessibleName(FZamknij->toolTip());
    uklad->addWidget(FTekst, 1);
    uklad->addWidget(FZamknij, 0, Qt::AlignTop);
    connect(FZamknij, &QToolButton::clicked, this, [this] {
        hide();
        emit Zamknieto();
    });
    UstawKolory();
    hide();
}

void TPasekBledow::Pokaz(const QStringList &teksty)
{
    FTekst->setText(teksty.join(u'\n'));
    setAccessibleDescription(FTekst->text());
    show();
}

void TPasekBledow::changeEvent(QEvent *e)
{
    QFrame::changeEvent(e);
    if (e->type() == QEvent::PaletteChange)
        UstawKolory();
}

void TPasekBledow::UstawKolory()
{
    // A pale warning yellow on a light desktop; on a dark one, the window's own colour.
    const QColor okno =
        parentWidget() ? parentWidget()->palette().color(QPalette::Window) : palette().color(QPalette::Window);
    const QColor tlo = okno.lightness() > 128 ? QColor(255, 244, 196) : okno.darker(130);
    QPalette p = palette();
    // setPalette raises PaletteChange, which comes back here through changeEvent; this return ends
    // that loop.
    if (p.color(QPalette::Window) == tlo)
        return;
    p.setColor(QPalette::Window, tlo);
    // Body text, so the stricter contrast of the accessibility rules.
    const QColor tekst = CzytelnyNa(QColor(128, 0, 0), {tlo});
    // Where the adjusted red still falls below 4.5 on the tint, TekstNaTle chooses the text colour
    // instead.
    p.setColor(QPalette::WindowText, Kontrast(tekst, tlo) >= 4.5 ? tekst : TekstNaTle(tlo));
    setPalette(p);
}
