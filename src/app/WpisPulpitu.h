#pragma once

#include <QString>

// The name of the installed desktop entry (the AppStream id): Wayland's app id for the
// window and the entry the notifications name.
inline QString WpisPulpitu() { return QStringLiteral("io.github.kestrova.Kestrova"); }
