/*
 * Loads the qtbase texts for Polish from Qt's own translations directory and installs them; the
 * translator is a child of the application, which deletes it.
 */
#include "model/TlumaczeniaQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool ZainstalujTlumaczeniaQt(QCoreApplication &app)
{
    auto *tlumacz = new QTranslator(&app);
    if (!tlumacz->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete tlumacz;
        return false;
    }
    return QCoreApplication::installTranslator(tlumacz);
}
