/*
 * Draws a push button wholly by itself so that its face can have its own colour. Each repaint lays
 * down the face, the border, the centred icon and text, and last the focus frame, so later parts
 * cover earlier ones. The base class's painting is not called, so whatever the button must show
 * has to be drawn here.
 */
#include "app/BitBtnWithColor.h"

#include <QPainter>

namespace {

constexpr int OdstepObrazka = 4;

// The light lines stop one pixel short, leaving the top right and bottom left corners to the dark
// colour.
void Linie(QPainter &p, const QRect &r, const QColor &lewaGora, const QColor &prawyDol)
{
    p.setPen(lewaGora);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(prawyDol);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

} // namespace

TBitBtnWithColor::TBitBtnWithColor(const QString &tekst, QWidget *rodzic) : QPushButton(tekst, rodzic) {}

void TBitBtnWithColor::setColor(const QColor &kolor)
{
    FColor = kolor;
    update();
}

void TBitBtnWithColor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    // A checked button stays sunken after the mouse is released.
    const bool wcisniety = isDown() || isChecked();
    // Off, the face takes the palette's disabled colour: the own colour would look ready to press.
    p.fillRect(r, isEnabled() ? FColor : palette().color(QPalette::Disabled, QPalette::Button));
    if (wcisniety) {
        p.setPen(Qt::black);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the
        // -1.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(QColor(128, 128, 128));
        p.drawRect(r.adjusted(1, 1, -2, -2));
    } else {
        Linie(p, r, Qt::white, Qt::black);
        Linie(p, r.adjusted(1, 1, -1, -1), QColor(227, 227, 227), QColor(128, 128, 128));
    }

    const int przesuniecie = wcisniety ? 1 : 0;
    const QFontMetrics fm(font());
    // The "&" of a mnemonic takes no room: it underlines the next letter.
    const int szerTekstu = fm.size(Qt::TextShowMnemonic, text()).width();
    QPixmap obrazek;
    if (!icon().isNull())
        obrazek = icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    // Pixmaps count device pixels: 32 at a ratio of 2 takes 16 here.
    const int szerObrazka = obrazek.isNull() ? 0 : static_cast<int>(obrazek.width() / obrazek.devicePixelRatio());
    const int odstep = szerObrazka > 0 && !text().isEmpty() ? OdstepObrazka : 0;
    // Icon, gap and text are centred as one block: width 100, icon 16 and text 40 give (100 - 16 -
    // 4 - 40) / 2 = 20, and the text starts at 40.
    int x = (r.width() - szerObrazka - odstep - szerTekstu) / 2 + przesuniecie;
    if (!obrazek.isNull()) {
        const int wysObrazka = static_cast<int>(obrazek.height() / obrazek.devicePixelRatio());
        p.drawPixmap(x, (r.height() - wysObrazka) / 2 + przesuniecie, obrazek);
        x += szerObrazka + odstep;
    }
    const QRect tekst(x, przesuniecie, szerTekstu, r.height());
    if (isEnabled()) {
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(tekst, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
    } else {
        // The embossed look of disabled text.
        p.setPen(Qt::white);
        // The white copy goes first, so the grey text lies over it.
        p.drawText(tekst.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
        p.setPen(QColor(128, 128, 128));
        p.drawText(tekst, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
    }

    if (hasFocus()) {
        QPen kropki(Qt::black, 1);
        kropki.setDashPattern({1, 1});
        p.setPen(kropki);
        p.setBrush(Qt::NoBrush);
        // Leaves four pixels free on every side, clear of the border.
        p.drawRect(r.adjusted(4, 4, -5, -5));
    }
}
