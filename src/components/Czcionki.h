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

// The same font for text drawn without smoothing, as the colour-keyed name band is.
// Liberation Sans Bold thins to one-pixel stems at these sizes when unsmoothed, so bold
// loses its weight; DejaVu Sans Bold keeps it. A real Tahoma is kept.
QFont CzcionkaBezWygladzania(const QFont &czcionka);

// The faces the layout names.
inline const QString Tahoma = QStringLiteral("Tahoma");
inline const QString CourierNew = QStringLiteral("Courier New");
inline const QString MsSansSerif = QStringLiteral("MS Sans Serif");
