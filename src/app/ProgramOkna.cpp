#include "app/ProgramOkna.h"

#include "app/ArgumentyStartu.h"
#include "app/BrakEkranu.h"
#include "app/DrugiStart.h"
#include "app/IkonyListy.h"
#include "app/MainForm.h"
#include "app/WpisPulpitu.h"
#include "app/ZamykanieSystemowe.h"
#include "components/Czcionki.h"
#include "components/Mnemoniki.h"
#include "model/BlokadaKatalogu.h"
#include "model/DoWyjscia.h"
#include "model/Jezyk.h"
#include "model/KatalogDanych.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <memory>

namespace {

std::unique_ptr<QApplication> OtworzEkran(int &argc, char **argv)
{
    const TStrazEkranu straz;
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

bool ZajmijKatalogOkna(TBlokadaKatalogu &blokada)
{
    if (blokada.Zajmij())
        return true;
    QMessageBox pytanie(QMessageBox::Warning, QStringLiteral("Kestrova"), TBlokadaKatalogu::TekstZajetego(),
                        QMessageBox::Ok);
    pytanie.exec();
    return false;
}

bool KatalogOknaUzyteczny()
{
    const QString blad = BladKataloguDanych();
    if (blad.isEmpty())
        return true;
    // Also for whoever started the program from a terminal or reads the session's log;
    // there is no directory for the log.
    ZglaszajDoDziennika(false);
    ZglosBezOkna(blad);
    QMessageBox pytanie(QMessageBox::Critical, QStringLiteral("Kestrova"), blad, QMessageBox::Ok);
    pytanie.exec();
    return false;
}

int UruchomOkno(int &argc, char **argv, bool wZasobniku)
{
    const std::unique_ptr<QApplication> app = OtworzEkran(argc, argv);
    // The desktop entry's name: Wayland's app id, and the entry's icon for the window.
    QGuiApplication::setDesktopFileName(WpisPulpitu());
    // The name the desktop shows (the tray's title, the window's class). Not the display
    // name: Qt would append that to every window's title. The data directory keeps the
    // program file's name.
    QCoreApplication::setApplicationName(QStringLiteral("Kestrova"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVA_WERSJA));
    ZainstalujJezyk(*app, JezykInterfejsu());
    ZainstalujMnemoniki(*app);
    ZarejestrujCzcionki();
    QApplication::setFont(Czcionka(Tahoma, 8));
    ZaladujIkony();
    QIcon ikona;
    for (const char *nazwa : {"kestrova16.png", "kestrova32.png", "kestrova.png"})
        ikona.addFile(QStringLiteral(":/ikony/") + QLatin1String(nazwa));
    QApplication::setWindowIcon(ikona);
    // The program ends when the main window's close sequence is through, not when a
    // window merely disappears.
    QApplication::setQuitOnLastWindowClosed(false);

    TZamykanieSystemowe zamykanie(*app);
    if (!KatalogOknaUzyteczny())
        return 1;
    // Held until the close sequence has written everything; a signal closes the box.
    TBlokadaKatalogu blokada;
    const TDrugiStart start{!wZasobniku, CzytajNaStarcie(QCoreApplication::arguments().mid(1))};
    if (!blokada.Zajmij()) {
        // The log belongs to the holder: what this start meets goes to standard error only.
        ZglaszajDoDziennika(false);
        if (PrzekazStart(start, CzasNaOdpowiedz))
            return 0;
        // No answer: the holder may be a check, or a window that hangs.
        if (!ZajmijKatalogOkna(blokada))
            return 1;
    }
    ZglaszajDoDziennika(true);
    // Listening before the window is made: a start meanwhile waits for its answer.
    TSerwerStartow serwer;
    serwer.Uruchom();
    TMainForm okno;
    // A request during the window's creation ends the program before the settings
    // were read, so nothing is written over them.
    if (zamykanie.Zadane())
        return 0;
    QObject::connect(&zamykanie, &TZamykanieSystemowe::Zamknij, &okno, &TMainForm::ZamknijNaZadanie);
    bool zakonczono = false;
    QObject::connect(
        &okno, &TMainForm::Zakonczono, app.get(),
        [&zakonczono] {
            zakonczono = true;
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
    serwer.UstawObsluge([&okno](const TDrugiStart &s) { return okno.DrugiStart(s.Pokaz, s.Czytaj); });
    okno.PokazNaStarcie(wZasobniku);
    // A close that ran within the show, in a start-up report's loop, has quit a loop
    // before the main one ran; that one would not end then.
    const int kod = zakonczono ? 0 : app->exec();
    ZostawDoWyjscia(okno.Dane().OddajStatusy());
    return kod;
}
