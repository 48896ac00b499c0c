#include "PlikCzytaj.h"

#include <QDir>
#include <QFileInfo>

QString PlikCzytaj(const QString &katalogProgramu)
{
    const QDir katalog(katalogProgramu);
    const QString obok = katalog.filePath(QStringLiteral("czytaj.html"));
    // The install's documentation folder, relative to the folder of the programs.
    const QString zainstalowany = QDir::cleanPath(katalog.filePath(QStringLiteral(KESTROVA_CZYTAJ_ZAINSTALOWANY)));
    return QFileInfo::exists(obok) || !QFileInfo::exists(zainstalowany) ? obok : zainstalowany;
}
