// Saves what an X display shows, for the pictures of the program under Xvfb.
// Usage: zrzut_ekranu <file.png> [x y width height]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: zrzut_ekranu <file.png> [x y width height]\n");
        return 2;
    }
    int obszar[4] = {0, 0, -1, -1};
    for (int i = 0; i < 4 && argc == 6; ++i)
        obszar[i] = QByteArray(argv[2 + i]).toInt();
    const QPixmap obraz = QGuiApplication::primaryScreen()->grabWindow(0, obszar[0], obszar[1], obszar[2], obszar[3]);
    return !obraz.isNull() && obraz.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
