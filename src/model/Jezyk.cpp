#include "model/Jezyk.h"

#include "model/TlumaczeniaQt.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

TJezyk WybierzJezyk(const QString &zmienna, const QStringList &jezykiUi)
{
    const QString wybrany = zmienna.trimmed().toLower();
    if (wybrany == QLatin1String("pl"))
        return TJezyk::Polski;
    if (wybrany == QLatin1String("en"))
        return TJezyk::Angielski;
    const bool polski = !jezykiUi.isEmpty() && QLocale(jezykiUi.first()).language() == QLocale::Polish;
    return polski ? TJezyk::Polski : TJezyk::Angielski;
}

TJezyk JezykInterfejsu()
{
    return WybierzJezyk(qEnvironmentVariable("KESTROVA_LANG"), QLocale::system().uiLanguages());
}

bool ZainstalujJezyk(QCoreApplication &app, TJezyk jezyk)
{
    if (jezyk == TJezyk::Polski)
        return ZainstalujTlumaczeniaQt(app);
    auto *tlumacz = new QTranslator(&app);
    if (!tlumacz->load(QStringLiteral(":/tlumaczenia/kestrova_en.qm"))) {
        delete tlumacz;
        return false;
    }
    return QCoreApplication::installTranslator(tlumacz);
}
