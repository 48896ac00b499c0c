#pragma once

#include <QCoreApplication>
#include <QString>

// The maker shown in the footer and the about box, in the program's language. No
// address is published yet: the about box leaves out the rows of empty ones.
inline QString NazwaAutora() { return QCoreApplication::translate("Autor", "Zespół Kestrova"); }
inline const QString AdresEmailAutora;
inline const QString AdresWwwAutora;
