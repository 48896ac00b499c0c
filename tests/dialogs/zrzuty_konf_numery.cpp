// Saves pictures of the settings dialog and the masks editor, with the program's fonts.
// Usage: kestrova_zrzuty_konf_numery <folder>.
#include "Czcionki.h"
#include "KonfForm.h"
#include "NumeryForm.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uzycie: kestrova_zrzuty_konf_numery <katalog>\n");
        return 2;
    }
    const QDir cel(QString::fromLocal8Bit(argv[1]));
    // The windows' stored positions go to a throwaway folder.
    QTemporaryDir katalog;
    qputenv("KESTROVA_DIR", katalog.path().toLocal8Bit());
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    ZarejestrujCzcionki();
    QApplication::setFont(Czcionka(Tahoma, 8));

    TKonfForm konf;
    konf.PokazKonf(KonfDomyslna);
    konf.show();
    QApplication::processEvents();
    bool ok = konf.grab().save(cel.filePath(QStringLiteral("konfiguracja.png")));
    konf.reject();

    TMaski maski{QStringLiteral("; numery specjalne"), QStringLiteral("+48700*"), QStringLiteral("+48800*"),
                 QString(), QStringLiteral("; komórki w Niemczech"), QStringLiteral("+4915*"),
                 QStringLiteral("+4916*"), QStringLiteral("+4917*"), QStringLiteral("+44??????????")};
    TNumeryForm numery(maski);
    numery.show();
    QApplication::processEvents();
    ok = numery.grab().save(cel.filePath(QStringLiteral("maski.png"))) && ok;
    numery.reject();
    return ok ? 0 : 1;
}
