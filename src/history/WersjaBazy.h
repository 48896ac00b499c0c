#pragma once

#include <QSqlError>
#include <QString>

class QSqlDatabase;

// Brings the open history database at `plik` to the tables this program reads: a new one
// gets them all, an older one (PRAGMA user_version below the last step) is first copied
// to a new <name>.bak (Kopie.h) and then converted in one transaction, so a failure leaves
// it as it was. A database of a newer program stays untouched. An invalid error when it
// worked.
QSqlError PrzygotujSchemat(QSqlDatabase &baza, const QString &plik);
