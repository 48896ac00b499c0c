// Saves a picture of the tray icon's three pictures, its menu and its tooltip over the
// sample accounts. Usage: kestrova_zrzut_zasobnika <folder>.
#include "app/Zasobnik.h"
#include "app/obserwacja/StanZasobnika.h"
#include "support/KontaPrzykladowe.h"

#include "support/JezykZrzutow.h"
#include "support/SrodowiskoZrzutow.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolTip>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const TSrodowiskoZrzutow srodowisko(argc, argv);
    if (!srodowisko.Gotowe() || !JezykZrzutow(app))
        return 2;

    TDaneKont dane;
    WypelnijPrzykladowe(dane, Teraz());
    dane.Konf().OstrzMinEuro = true;
    dane.Konf().OstrzMinDni = true;
    TZasobnik zasobnik;
    zasobnik.Menu()->popup(QPoint(0, 0));
    QApplication::processEvents();
    const QImage menu = zasobnik.Menu()->grab().toImage();
    zasobnik.Menu()->hide();

    QLabel podpowiedz(PodpowiedzZasobnika(dane.Konta(), dane.KontaSts(), dane.Konf()));
    podpowiedz.setWindowFlags(Qt::ToolTip);
    podpowiedz.setPalette(QToolTip::palette());
    podpowiedz.setMargin(4);
    podpowiedz.setFrameShape(QFrame::Box);
    podpowiedz.adjustSize();
    const QImage dymek = podpowiedz.grab().toImage();

    // The three pictures at their size and four times larger, then the menu and the tooltip;
    // laid out in the screen's units, drawn in its pixels (QT_SCALE_FACTOR=2 for a sharp 2x picture).
    const qreal skala = menu.devicePixelRatio();
    const QSize wMenu = menu.deviceIndependentSize().toSize();
    const QSize wDymku = dymek.deviceIndependentSize().toSize();
    const int odstep = 12;
    const int szerokosc = odstep + 3 * (128 + odstep) + wMenu.width() + odstep + wDymku.width() + odstep;
    const int wysokosc = odstep + std::max({128 + 8 + 32, wMenu.height(), wDymku.height()}) + odstep;
    QImage obraz(QSize(szerokosc, wysokosc) * skala, QImage::Format_ARGB32);
    obraz.setDevicePixelRatio(skala);
    obraz.fill(QColor(236, 236, 236));
    QPainter p(&obraz);
    for (int i = 0; i < 3; ++i) {
        const QImage ikona(QStringLiteral(":/ikony/zasobnik%1.png").arg(i));
        const int x = odstep + i * (128 + odstep);
        p.drawImage(QRect(x, odstep, 128, 128), ikona);
        p.drawImage(x + 48, odstep + 136, ikona);
    }
    int x = odstep + 3 * (128 + odstep);
    p.drawImage(x, odstep, menu);
    x += wMenu.width() + odstep;
    p.drawImage(x, odstep, dymek);
    p.end();
    return obraz.save(srodowisko.Cel().filePath(QStringLiteral("zasobnik.png"))) ? 0 : 1;
}
