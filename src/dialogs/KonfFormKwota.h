#pragma once

#include <QLocale>
#include <QStringView>
#include <cstdint>
#include <optional>

// An amount in euro typed in the locale's number format ("0,53" under Polish settings,
// an exponent allowed, no grouping) as whole cents, further decimals dropped toward
// zero. Worked out on the decimal digits, so "1,10" is 110 and never 109.
// Nothing when the text is no such number or the cents do not fit 32 bits.
std::optional<std::int32_t> GroszeZKwoty(QStringView tekst, const QLocale &lok = QLocale());
