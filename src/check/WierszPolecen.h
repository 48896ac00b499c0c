#pragma once

#include <QString>
#include <QStringList>

enum class TTryb { Okno, Pomoc, Wersja, Sprawdzenie, Blad };

// What the command line asks for.
struct TOpcje {
    TTryb Tryb = TTryb::Okno;
    QStringList Konta; // --konto, as given
    bool Raport = false;
    bool Wymus = false;
    bool Json = false;
    bool Cicho = false;    // nothing printed when all is well
    bool Wtyczka = false;  // the Monitoring Plugins format
    bool Zasobnik = false; // the window starts hidden in the tray
    // The usage error, for TTryb::Blad: its source text, translated only when shown (the
    // command line is read before the translation is installed), and what it names.
    const char *Blad = nullptr;
    QString BladCo;
};

// Reads the command line, the program's name first. Without any of the check's options
// the window runs, and the rest is left to it: "/C" and the toolkit's own options.
TOpcje CzytajWierszPolecen(const QStringList &argumenty);
TOpcje CzytajWierszPolecen(int argc, char **argv);

// The usage error in the user's language.
QString TekstBleduOpcji(const TOpcje &opcje);

// The text of --help; needs the application object for the program's name. Each option
// shows its Polish and its English name, the run's language first.
QString TekstPomocy(bool poAngielsku);
