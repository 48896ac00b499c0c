#pragma once

#include <QFont>
#include <QString>

// Maps the Windows faces the layout names onto the metric-compatible faces Debian
// ships: Tahoma and MS Sans Serif onto Liberation Sans, Courier New onto Liberation
// Mono, with DejaVu behind each.
void ZarejestrujCzcionki();

// A font of `punkty` points as the layout means them: at 96 pixels per inch whatever
// the screen says, so the window's fixed pixel sizes hold.
QFont Czcionka(const QString &rodzina, int punkty, bool pogrubiona = false, bool kursywa = false);

inline const QString Tahoma = QStringLiteral("Tahoma");
