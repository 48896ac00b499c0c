#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

// A date-time as the program keeps it: days since 30 December 1899, local time,
// with the time of day as the fraction.
using TDateTime = double;

TDateTime DataCzasZQt(const QDateTime &dt);
QDateTime DataCzasDoQt(TDateTime dt);
TDateTime Teraz(); // by TZegar's current clock
TDateTime ZbudujDataCzas(int rok, int miesiac, int dzien, int godz = 0, int min = 0, int sek = 0);

// The calendar day of a date-time, as a whole number of days since the origin.
int DzienKalendarzowy(TDateTime dt);
// 0 = Sunday ... 6 = Saturday.
int DzienTygodnia(TDateTime dt);
TDateTime DodajDni(TDateTime dt, int dni);
// The whole milliseconds between two date-times, without sign.
double MilisekundyMiedzy(TDateTime a, TDateTime b);

// Formats with a Delphi-style pattern: yyyy yy mm m dd d hh h nn n ss s; "mm" and "m"
// right after an hour mean minutes; ":" is the locale's time separator, "/" its date
// separator, text in quotes is literal, anything else stands as it is.
QString FormatujDataCzas(const QString &wzorzec, TDateTime dt, const QLocale &lok = QLocale());

// The regional short date, a blank and the long time, the time left out at midnight;
// and its reverse, which also takes the date alone.
QString DataCzasRegionalnie(TDateTime dt, const QLocale &lok = QLocale());
std::optional<TDateTime> DataCzasZRegionalnego(const QString &tekst, const QLocale &lok = QLocale());

// A date-time in ISO 8601 with the local offset: "2026-12-31T08:15:02+01:00".
QString CzasIso(const QDateTime &czas);
