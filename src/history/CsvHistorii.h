#pragma once

#include "history/Odczyt.h"
#include "history/Zestawienie.h"

#include <QByteArray>
#include <QLocale>
#include <QVector>

// The rows for a spreadsheet: UTF-8 with a byte order mark, fields separated by ";",
// lines ended by CR LF, a heading line first. Money in euros with the locale's decimal
// mark, seconds as whole numbers, a failed reading's figures empty.
QByteArray CsvOdczytow(const QVector<TOdczyt> &odczyty, const QLocale &lok = QLocale());

// A monthly statement in the same form: one line per month, seconds as whole numbers,
// the cost in euros, the five numbers called longest each beside its seconds.
QByteArray CsvZestawienia(const QVector<TMiesiac> &miesiace, const QLocale &lok = QLocale());
