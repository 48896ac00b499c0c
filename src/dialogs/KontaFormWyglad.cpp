#include "dialogs/KontaFormWyglad.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

void Plus(QPainter &p)
{
    p.setPen(QPen(QColor(0, 100, 0), 1));
    p.setBrush(QColor(60, 180, 60));
    p.drawPolygon(
        QPolygon({{6, 2}, {9, 2}, {9, 6}, {13, 6}, {13, 9}, {9, 9}, {9, 13}, {6, 13}, {6, 9}, {2, 9}, {2, 6}, {6, 6}}));
}

void Olowek(QPainter &p)
{
    p.setPen(QPen(QColor(90, 60, 0), 1));
    p.setBrush(QColor(240, 190, 40));
    p.drawPolygon(QPolygon({{11, 1}, {14, 4}, {5, 13}, {2, 13}, {2, 10}}));
    p.setBrush(QColor(60, 60, 60));
    p.drawPolygon(QPolygon({{2, 10}, {5, 13}, {1, 14}}));
}

void Krzyz(QPainter &p)
{
    p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(4, 4, 11, 11);
    p.drawLine(11, 4, 4, 11);
}

void Strzalka(QPainter &p, bool wGore)
{
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(QColor(70, 110, 220));
    QPolygon grot({{7, 2}, {13, 8}, {10, 8}, {10, 13}, {5, 13}, {5, 8}, {2, 8}});
    if (!wGore)
        grot = QTransform(1, 0, 0, -1, 0, 15).map(grot);
    p.drawPolygon(grot);
}

} // namespace

QIcon IkonaAkcjiKont(int nr)
{
    if (nr < 0 || nr > 4)
        return {};
    QPixmap obraz(16, 16);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    switch (nr) {
    case 0:
        Plus(p);
        break;
    case 1:
        Olowek(p);
        break;
    case 2:
        Krzyz(p);
        break;
    default:
        Strzalka(p, nr == 3);
        break;
    }
    p.end();
    return QIcon(obraz);
}
