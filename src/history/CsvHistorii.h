#pragma once

#include "Odczyt.h"

#include <QByteArray>
#include <QLocale>
#include <QVector>

// The rows for a spreadsheet: UTF-8 with a byte order mark, fields separated by ";",
// lines ended by CR LF, a heading line first. Money in euros with the locale's decimal
// mark, seconds as whole numbers, a failed reading's figures empty.
QByteArray CsvOdczytow(const QVector<TOdczyt> &odczyty, const QLocale &lok = QLocale());
