#pragma once

#include "model/Konf.h"
#include "model/KontoSts.h"

#include <QChar>
#include <QCoreApplication>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

// Seconds, rounded up to whole minutes under per-minute charging.
std::int64_t ZaokraglijDoMinuty(std::int32_t sek, const TKonf &konf);

// The clock text hh:nn:ss; hours are not wrapped at 24, a negative duration gets a "-".
QString TekstHMS(std::int64_t sek);

// The text filled with `znak` on the left or right up to `dlugosc` characters; never cut.
// A fill character of code 0 leaves the text unchanged.
QString Dopelnij(const QString &tekst, QChar znak, int dlugosc, bool zLewej);

// A duration in the form chosen by konf.FormatCzasu: clock, minutes or both.
QString TekstCzasu(std::int32_t sek, bool dopelnij, bool zaokraglij, std::int32_t mnoznik, const TKonf &konf);

// Short weekday names, Sunday first.
inline constexpr std::array<const char *, 7> NazwyDni{
    QT_TRANSLATE_NOOP("CzasTekst", "nd"), QT_TRANSLATE_NOOP("CzasTekst", "pn"),  QT_TRANSLATE_NOOP("CzasTekst", "wt"),
    QT_TRANSLATE_NOOP("CzasTekst", "śr"), QT_TRANSLATE_NOOP("CzasTekst", "czw"), QT_TRANSLATE_NOOP("CzasTekst", "pt"),
    QT_TRANSLATE_NOOP("CzasTekst", "so")};

// The weekday name of the day i + 1 days after the reading; empty when never read
// or i is outside 0..6. Always Polish: the exported files hold it.
QString NazwaDnia(const TKontoSts &sts, int i);
// The same in the program's language, for the screen and the text report.
QString NazwaDniaNaEkranie(const TKontoSts &sts, int i);

// Date-time patterns of the summaries and call lines.
inline constexpr QStringView FormatDataCzas = u"yyyy.mm.dd hh:nn:ss";
inline constexpr QStringView FormatData = u"yyyy.mm.dd";
