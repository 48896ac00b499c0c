/*
 * Start of the process: the parsed command line picks the window or the windowless run, and its
 * result becomes the exit code.
 */
#include "app/ProgramOkna.h"
#include "check/BezOkna.h"
#include "check/WierszPolecen.h"
#include "model/OchronaProcesu.h"

int main(int argc, char *argv[])
{
    ZabezpieczProces();
    const TOpcje opcje = CzytajWierszPolecen(argc, argv);
    return opcje.Tryb == TTryb::Okno ? UruchomOkno(argc, argv, opcje.Zasobnik) : UruchomBezOkna(argc, argv, opcje);
}
