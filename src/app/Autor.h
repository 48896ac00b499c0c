#pragma once

#include <QString>

// The maker shown in the footer and the about box. No address is published yet:
// the mail and web labels open nothing while these stay empty.
inline const QString NazwaAutora = QStringLiteral("Zespół Kestrova");
inline const QString AdresEmailAutora;
inline const QString AdresWwwAutora;
