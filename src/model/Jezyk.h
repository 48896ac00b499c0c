#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

enum class TJezyk { Polski, Angielski };

// The language of the texts: KESTROVA_LANG ("pl" or "en") when set, otherwise Polish for
// a desktop whose first UI language is Polish and English for every other one.
TJezyk WybierzJezyk(const QString &zmienna, const QStringList &jezykiUi);
TJezyk JezykInterfejsu();

// Installs the texts of the language: the toolkit's Polish ones, or the program's English.
// Returns false when the translation could not be loaded.
bool ZainstalujJezyk(QCoreApplication &app, TJezyk jezyk);
