#include "model/KatalogDanych.h"

#include "model/ini/Pliki.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

QString BladKataloguDanych()
{
    const QString katalog = QDir::cleanPath(KatalogProgramu());
    if (qEnvironmentVariable("KESTROVA_DIR").isEmpty() && BezKataloguDomowego()
        && katalog != QDir::cleanPath(QCoreApplication::applicationDirPath()))
        return QCoreApplication::translate("KatalogDanych", "Brak katalogu danych: zmienna HOME nie jest ustawiona, a "
                                                            "KESTROVA_DIR nie wskazuje katalogu.");
    if (QFileInfo(katalog).isDir())
        return {};
    const auto blad = [&](const QString &przyczyna) {
        return QCoreApplication::translate("KatalogDanych", "Katalog danych %1 jest nieużyteczny: %2.")
            .arg(QDir::toNativeSeparators(katalog), przyczyna);
    };
    // The nearest name that is there says more than the error of a mkdir() below it.
    QFileInfo nad(katalog);
    while (!nad.exists() && !nad.isSymLink() && !nad.isRoot())
        nad.setFile(nad.path());
    if (nad.filePath() == katalog)
        return blad(QCoreApplication::translate("KatalogDanych", "to nie jest katalog"));
    if (!nad.isDir())
        return blad(QCoreApplication::translate("KatalogDanych", "%1 nie jest katalogiem")
                        .arg(QDir::toNativeSeparators(nad.filePath())));
    errno = 0;
    if (UtworzKatalog(katalog))
        return {};
    return blad(QCoreApplication::translate("KatalogDanych", "nie można go utworzyć (%1)").arg(qt_error_string(errno)));
}
