#include "ProgramOkna.h"

#include "BlokadaKatalogu.h"
#include "BrakEkranu.h"
#include "Czcionki.h"
#include "IkonyListy.h"
#include "Jezyk.h"
#include "MainForm.h"
#include "ZamykanieSystemowe.h"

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

int UruchomOkno(int &argc, char **argv)
{
    const std::unique_ptr<QApplication> app = OtworzEkran(argc, argv);
    // The desktop entry's name: Wayland's app id, and the entry's icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kestrova.Kestrova"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVA_WERSJA));
    ZainstalujJezyk(*app, JezykInterfejsu());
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
    // Held until the close sequence has written everything; a signal closes the box.
    TBlokadaKatalogu blokada;
    if (!ZajmijKatalogOkna(blokada))
        return 1;
    TMainForm okno;
    // A request during the window's creation ends the program before the settings
    // were read, so nothing is written over them.
    if (zamykanie.Zadane())
        return 0;
    QObject::connect(&zamykanie, &TZamykanieSystemowe::Zamknij, &okno, &TMainForm::ZamknijNaZadanie);
    QObject::connect(&okno, &TMainForm::Zakonczono, app.get(), &QCoreApplication::quit, Qt::QueuedConnection);
    okno.show();
    return app->exec();
}
