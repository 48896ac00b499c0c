#include "BezOkna.h"
#include "OchronaProcesu.h"
#include "ProgramOkna.h"
#include "WierszPolecen.h"

int main(int argc, char *argv[])
{
    ZabezpieczProces();
    const TOpcje opcje = CzytajWierszPolecen(argc, argv);
    return opcje.Tryb == TTryb::Okno ? UruchomOkno(argc, argv, opcje.Zasobnik) : UruchomBezOkna(argc, argv, opcje);
}
