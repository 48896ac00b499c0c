#include "app/ZeZrodel.h"

#include <QDir>
#include <QFileInfo>

bool ProgramZeZrodel(const QString &sciezkaProgramu)
{
    const QString katalog = QFileInfo(sciezkaProgramu).canonicalPath();
    return !katalog.isEmpty() && katalog == QFileInfo(QStringLiteral(KESTROVA_KATALOG_BUDOWY)).canonicalFilePath()
           && QFileInfo::exists(QStringLiteral(KESTROVA_ZRODLA "/scripts/demo.sh"));
}

bool UruchomionyZeZrodel()
{
    // Not applicationFilePath(): the no-display message is made while the application object fails.
    return ProgramZeZrodel(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
}
