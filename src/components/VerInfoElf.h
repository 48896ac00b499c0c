#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "components/VerInfoBlok.h"

inline constexpr char SekcjaWersji[] = KESTROVA_SEKCJA_WERSJI;

// The size of the file's version block: 0 when the file cannot be opened, is no ELF
// file or has no such section.
qint64 RozmiarBlokuWersji(const QString &plik);

// The version block itself; none when it cannot be read whole.
std::optional<QByteArray> CzytajBlokWersji(const QString &plik);
