/*
 * Runs the modes that need no window. The application object, the language and the error output
 * are set up first, since the texts below are translated; then the mode is answered from the
 * options alone or passed to Sprawdz, whose exit status is returned.
 */
#include "check/BezOkna.h"

#include "check/RaportWtyczki.h"
#include "check/Sprawdzenie.h"
#include "check/Wersja.h"
#include "check/Wyjscie.h"
#include "model/Jezyk.h"
#include "model/ini/PrawaPlikow.h"

#include <QCoreApplication>

int UruchomBezOkna(int &argc, char **argv, const TOpcje &opcje)
{
    QCoreApplication app(argc, argv);
    ZainstalujJezyk(app, JezykInterfejsu());
    UstawZgloszenieBrakuPraw(PiszBlad);
    switch (opcje.Tryb) {
    case TTryb::Pomoc:
        Pisz(stdout, TekstPomocy(JezykInterfejsu() == TJezyk::Angielski));
        return kwDobrze;
    case TTryb::Wersja:
        Pisz(stdout, QStringLiteral("Kestrova ") + WersjaProgramu() + u'\n');
        return kwDobrze;
    case TTryb::Blad: {
        TWyjscieSprawdzenia wyjscie(false);
        PiszBlad(
            QCoreApplication::translate("BezOkna", "%1 (kestrova --help pokazuje opcje)").arg(TekstBleduOpcji(opcje)));
        // A monitor reads standard output, so the usage error goes there as well; with no result,
        // the first line of Bledy() becomes the summary.
        if (opcje.Wtyczka)
            Pisz(stdout, RaportWtyczki(nullptr, {}, kwNieDziala, wyjscie.Bledy()));
        return kwNieDziala;
    }
    case TTryb::Sprawdzenie:
    case TTryb::Okno: // the window's start-up never comes here
        break;
    }
    return Sprawdz(opcje);
}
