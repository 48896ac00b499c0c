// Saves pictures of the settings dialog and the masks editor, with the program's fonts.
// Usage: kestrova_zrzuty_konf_numery <folder>.
#include "dialogs/KonfForm.h"
#include "dialogs/NumeryForm.h"

#include "support/JezykZrzutow.h"
#include "support/SrodowiskoZrzutow.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const TSrodowiskoZrzutow srodowisko(argc, argv);
    if (!srodowisko.Gotowe() || !JezykZrzutow(app))
        return 2;
    const QDir &cel = srodowisko.Cel();

    TKonfForm konf;
    konf.PokazKonf(KonfDomyslna);
    // An interval below the too-frequent limit, so the picture shows what is really used.
    konf.PokazObserwacje({5, true, true, false});
    konf.show();
    QApplication::processEvents();
    bool ok = konf.grab().save(cel.filePath(QStringLiteral("konfiguracja.png")));
    konf.reject();

    TMaski maski{QStringLiteral("; numery specjalne"),
                 QStringLiteral("+48700*"),
                 QStringLiteral("+48800*"),
                 QString(),
                 QStringLiteral("; komórki w Niemczech"),
                 QStringLiteral("+4915*"),
                 QStringLiteral("+4916*"),
                 QStringLiteral("+4917*"),
                 QStringLiteral("+44??????????")};
    TNumeryForm numery(maski);
    numery.show();
    QApplication::processEvents();
    ok = numery.grab().save(cel.filePath(QStringLiteral("maski.png"))) && ok;
    numery.reject();
    return ok ? 0 : 1;
}
