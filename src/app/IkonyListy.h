#pragma once

#include <QImage>
#include <array>

// The image lists of the main window, drawn without scaling.
struct TIkonyListy {
    std::array<QImage, 4> ilSts; // by reading status code
    std::array<QImage, 2> ilCB;  // unticked, ticked
    QImage ilLstTab;             // the sum sign of the sum column
};

// Registers the pictures' resources; the static library's initialiser alone would
// be dropped by the linker. Safe to call more than once.
void ZaladujIkony();

// Loaded once from the program's resources.
const TIkonyListy &IkonyListy();
