#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// The value under a path of a version block in the VS_VERSIONINFO layout: "\" is the
// fixed file information, "\VarFileInfo\Translation" the translation table,
// "\StringFileInfo\041504e2\CompanyName" a string (UTF-16, its terminator included).
// Keys are compared without regard to letter case; nothing when the path is not there
// or the block is malformed on the way.
std::optional<QByteArray> ZapytajWersje(const QByteArray &blok, const QString &sciezka);

// The query path of a version string in a translation (language in the low 16 bits,
// code page in the high 16 bits).
QString SciezkaNapisu(std::uint32_t tlumaczenie, const QString &nazwa);
