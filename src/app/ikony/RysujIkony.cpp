// Draws the program's pictures and writes them as PNG files into the folder given
// on the command line (the ikony folder of the sources). Run by hand when a picture
// changes: cmake --build <dir> --target kestrova_ikony && <dir>/src/app/kestrova_ikony src/app/ikony
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVector>
#include <cstdio>

namespace {

QImage Pusty(int w, int h)
{
    QImage obraz(w, h, QImage::Format_ARGB32);
    obraz.fill(Qt::transparent);
    return obraz;
}

// A round glossy button in the given green or red.
void Guzik(QPainter &p, QColor jasny, QColor ciemny)
{
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(6, 5), 9);
    g.setColorAt(0, jasny);
    g.setColorAt(1, ciemny);
    p.setBrush(g);
    p.setPen(QPen(ciemny.darker(140), 1));
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
}

QImage StsCzytanie()
{
    QImage obraz = Pusty(16, 16);
    QPainter p(&obraz);
    Guzik(p, QColor(120, 230, 120), QColor(0, 130, 0));
    QPainterPath strzalka;
    strzalka.moveTo(4, 6.5);
    strzalka.lineTo(8, 6.5);
    strzalka.lineTo(8, 3.5);
    strzalka.lineTo(12.5, 8);
    strzalka.lineTo(8, 12.5);
    strzalka.lineTo(8, 9.5);
    strzalka.lineTo(4, 9.5);
    strzalka.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(strzalka);
    return obraz;
}

QImage StsOdczytano()
{
    QImage obraz = Pusty(16, 16);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath haczyk;
    haczyk.moveTo(2.5, 8.5);
    haczyk.lineTo(6.5, 12.5);
    haczyk.lineTo(13.5, 3.5);
    p.setPen(QPen(QColor(0, 90, 0), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(haczyk);
    p.setPen(QPen(QColor(30, 180, 30), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(haczyk);
    return obraz;
}

QImage StsBlad()
{
    QImage obraz = Pusty(16, 16);
    QPainter p(&obraz);
    Guzik(p, QColor(255, 130, 120), QColor(190, 0, 0));
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
    return obraz;
}

// The sunken box of a classic check box, 14 x 14 inside the 16 x 16 image.
QImage PoleWyboru(bool zaznaczone)
{
    QImage obraz = Pusty(16, 16);
    QPainter p(&obraz);
    p.fillRect(1, 1, 14, 14, Qt::white);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(1, 1, 14, 1);
    p.drawLine(1, 1, 1, 14);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(2, 2, 13, 2);
    p.drawLine(2, 2, 2, 13);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(1, 15, 15, 15);
    p.drawLine(15, 1, 15, 15);
    p.setPen(QColor(212, 208, 200));
    p.drawLine(2, 14, 14, 14);
    p.drawLine(14, 2, 14, 14);
    if (zaznaczone) {
        // The classic 7 x 7 tick, three pixels thick.
        p.setPen(Qt::black);
        for (int i = 0; i < 7; ++i) {
            const int x = 4 + i;
            const int y = i < 3 ? 8 + i : 12 - i;
            p.drawLine(x, y, x, y + 2);
        }
    }
    return obraz;
}

QImage Suma()
{
    static const char *const wzor[9] = {
        "########", "##.....#", ".##.....", "..##....", "...##...", "..##....", ".##.....", "##.....#", "########",
    };
    QImage obraz = Pusty(8, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 8; ++x)
            if (wzor[y][x] == '#')
                obraz.setPixel(x, y, qRgb(0, 0, 0));
    return obraz;
}

// Two arrows chasing each other round: the picture of "Czytaj dane".
QImage Czytaj()
{
    QImage obraz = Pusty(16, 16);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor kolor(0, 120, 0);
    p.setPen(QPen(kolor, 2, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    const QRectF okrag(2.5, 2.5, 11, 11);
    p.drawArc(okrag, 20 * 16, 140 * 16);
    p.drawArc(okrag, 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kolor);
    p.drawPolygon(QPolygonF({QPointF(0.5, 6), QPointF(5, 6), QPointF(2.75, 9.5)}));
    p.drawPolygon(QPolygonF({QPointF(15.5, 10), QPointF(11, 10), QPointF(13.25, 6.5)}));
    return obraz;
}

// The program icon: a handset over a coin on a blue tile.
QImage Program(int rozmiar)
{
    QImage obraz = Pusty(rozmiar, rozmiar);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(rozmiar / 64.0, rozmiar / 64.0);
    QLinearGradient tlo(0, 0, 0, 64);
    tlo.setColorAt(0, QColor(60, 110, 200));
    tlo.setColorAt(1, QColor(0, 30, 110));
    p.setPen(QPen(QColor(0, 20, 80), 1.5));
    p.setBrush(tlo);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    QRadialGradient moneta(QPointF(40, 38), 18);
    moneta.setColorAt(0, QColor(255, 230, 120));
    moneta.setColorAt(1, QColor(200, 140, 0));
    p.setPen(QPen(QColor(120, 80, 0), 1.5));
    p.setBrush(moneta);
    p.drawEllipse(QPointF(42, 42), 15, 15);
    QFont czcionka(QStringLiteral("DejaVu Sans"));
    czcionka.setPixelSize(20);
    czcionka.setBold(true);
    p.setFont(czcionka);
    p.setPen(QColor(110, 70, 0));
    p.drawText(QRectF(27, 27, 30, 30), Qt::AlignCenter, QString(QChar(0x20AC)));

    QPainterPath sluchawka;
    sluchawka.moveTo(10, 30);
    sluchawka.cubicTo(8, 18, 18, 9, 30, 10);
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sluchawka);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.save();
    p.translate(10, 31);
    p.rotate(-20);
    p.drawRoundedRect(QRectF(-6, -4, 12, 9), 3, 3);
    p.restore();
    p.save();
    p.translate(31, 10);
    p.rotate(-70);
    p.drawRoundedRect(QRectF(-6, -4, 12, 9), 3, 3);
    p.restore();
    return obraz;
}

// A yellow warning triangle with a black exclamation mark.
QImage Ostrzezenie()
{
    QImage obraz = Pusty(16, 16);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 80, 0), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 200, 0));
    p.drawPolygon(QPolygonF({QPointF(8, 0.8), QPointF(15.4, 14.6), QPointF(0.6, 14.6)}));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(7, 4.5, 2, 6), 1, 1);
    p.drawEllipse(QRectF(7, 11.3, 2, 2));
    return obraz;
}

// The tray icon: the program's icon with a mark of how the selected accounts stand
// at its lower right: all fine, a warning, an error (by the tray icon's index).
struct TIkonaPliku {
    const char *nazwa;
    QImage obraz;
};

QVector<TIkonaPliku> IkonyZasobnika()
{
    const QImage znaki[] = {StsOdczytano(), Ostrzezenie(), StsBlad()};
    QVector<TIkonaPliku> ikony;
    const char *const nazwy[] = {"zasobnik0.png", "zasobnik1.png", "zasobnik2.png"};
    for (int i = 0; i < 3; ++i) {
        QImage obraz = Program(32);
        QPainter p(&obraz);
        p.setRenderHint(QPainter::Antialiasing);
        // A white disc under the mark keeps it apart from the tile.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(14.5, 14.5, 17, 17));
        p.drawImage(15, 15, znaki[i]);
        p.end();
        ikony.append({nazwy[i], obraz});
    }
    return ikony;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uzycie: kestrova_ikony <katalog>\n");
        return 2;
    }
    const QDir cel(QString::fromLocal8Bit(argv[1]));
    const struct {
        const char *nazwa;
        QImage obraz;
    } pliki[] = {
        {"sts0.png", Pusty(16, 16)}, {"sts1.png", StsCzytanie()},    {"sts2.png", StsOdczytano()},
        {"sts3.png", StsBlad()},     {"cb0.png", PoleWyboru(false)}, {"cb1.png", PoleWyboru(true)},
        {"suma.png", Suma()},        {"czytaj.png", Czytaj()},       {"kestrova.png", Program(64)},
    };
    const auto zapisz = [&cel](const char *nazwa, const QImage &obraz) {
        if (obraz.save(cel.filePath(QString::fromLatin1(nazwa)), "PNG"))
            return true;
        std::fprintf(stderr, "nie zapisano %s\n", nazwa);
        return false;
    };
    for (const auto &plik : pliki)
        if (!zapisz(plik.nazwa, plik.obraz))
            return 1;
    for (const TIkonaPliku &plik : IkonyZasobnika())
        if (!zapisz(plik.nazwa, plik.obraz))
            return 1;
    // The program icon in the sizes a desktop's icon theme looks for.
    for (int rozmiar : {16, 22, 24, 32, 48, 128, 256})
        if (!zapisz(qPrintable(QStringLiteral("kestrova%1.png").arg(rozmiar)), Program(rozmiar)))
            return 1;
    return 0;
}
