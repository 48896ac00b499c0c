#include "app/PlikCzytaj.h"

#include <QDir>
#include <QFileInfo>

QString PlikCzytaj(const QString &katalogProgramu, TJezyk jezyk)
{
    // The English guide lies in en/ beside the Polish one, with its pictures of English windows.
    const QString nazwa = jezyk == TJezyk::Angielski ? QStringLiteral("en/czytaj.html") : QStringLiteral("czytaj.html");
    const QDir katalog(katalogProgramu);
    const QString obok = katalog.filePath(nazwa);
    // The install's data folder, relative to the folder of the programs.
    const QDir zainstalowane(QFileInfo(katalog.filePath(QStringLiteral(KESTROVA_CZYTAJ_ZAINSTALOWANY))).path());
    const QString zainstalowany = QDir::cleanPath(zainstalowane.filePath(nazwa));
    return QFileInfo::exists(obok) || !QFileInfo::exists(zainstalowany) ? obok : zainstalowany;
}
