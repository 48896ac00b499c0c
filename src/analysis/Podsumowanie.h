#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>

// The labelled lines of an account's billing summary, in the order the analysis writes them.
enum class TEtykieta { DataOdczytu, StanKonta, KoniecDarmowych, SumaKosztow, Wygadano, ZDarmowych, Pozostalo };

// Polish, as the summary is stored and exported; the screen shows them translated.
inline constexpr std::array<const char *, 7> EtykietyPodsumowania{
    QT_TRANSLATE_NOOP("Podsumowanie", "Data odczytu danych:"),
    QT_TRANSLATE_NOOP("Podsumowanie", "Stan konta:"),
    QT_TRANSLATE_NOOP("Podsumowanie", "Darmowe rozmowy skończą się za"),
    QT_TRANSLATE_NOOP("Podsumowanie", "Suma kosztów rozmów z billingu:"),
    QT_TRANSLATE_NOOP("Podsumowanie", "W ciągu ostatnich 7 dni wygadano:"),
    QT_TRANSLATE_NOOP("Podsumowanie", "W tym z darmowych rozmów:"),
    QT_TRANSLATE_NOOP("Podsumowanie", "Pozostało darmowych minut:")};

inline constexpr const char *NaglowekDni =
    QT_TRANSLATE_NOOP("Podsumowanie", "W podane dni przybędzie następująca ilość minut:");

// Values start in this column; a day line's name is filled to this width.
inline constexpr int KolumnaWartosci = 34;
inline constexpr int SzerokoscDnia = 5;

// The stored label: Polish, filled to the value column.
QString EtykietaPodsumowania(TEtykieta e);

// The stored summary in the program's language, for the billing view. Lines it does not
// know (an error text, a summary of another program version) are shown as they are.
QStringList PodsumowanieNaEkranie(const QStringList &info);
