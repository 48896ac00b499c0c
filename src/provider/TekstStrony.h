#pragma once

#include "model/ini/Przytnij.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// Helpers shared by the readers of the provider's pages.

// Whether an "&nbsp;", in any letter case, starts at position i of the text.
bool NbspOd(QStringView tekst, qsizetype i);

// An amount in euro as exact cents, truncated toward zero: an optional leading "-",
// then digits with at most one decimal point, which may be "," or ".". Nothing when
// the text is no such amount or the cents do not fit 32 bits.
std::optional<std::int32_t> GroszeZTekstu(QStringView tekst);
