// Date-times on any input. A regional text that reads as a date-time (Polish, English
// and C conventions, Warsaw time) must read back the same from the text the program
// writes for it. The first eight bytes as a date-time of days, the rest as a format
// pattern, go through the formatter and the calendar helpers; one of years 1 to 9999
// that is no shifted local time reads back from its regional text to the second.

#include "Sprawdz.h"
#include "model/DataCzas.h"

#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("TZ", "Europe/Warsaw");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t ile)
{
    static const QLocale lokale[] = {QLocale(QLocale::Polish, QLocale::Poland),
                                     QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()};
    const QString tekst = QString::fromUtf8(reinterpret_cast<const char *>(dane), qsizetype(ile));
    for (const QLocale &lok : lokale) {
        const std::optional<TDateTime> d = DataCzasZRegionalnego(tekst, lok);
        if (!d)
            continue;
        const std::optional<TDateTime> ponownie = DataCzasZRegionalnego(DataCzasRegionalnie(*d, lok), lok);
        Sprawdz(ponownie.has_value(), "zapisany czas czyta się");
        Sprawdz(ponownie == d, "czas wraca z tekstu taki sam");
    }

    if (ile < sizeof(double))
        return 0;
    TDateTime dt = 0;
    std::memcpy(&dt, dane, sizeof dt);
    const QString wzorzec = QString::fromUtf8(reinterpret_cast<const char *>(dane + 8), qsizetype(ile - 8));
    FormatujDataCzas(wzorzec, dt, lokale[0]);
    DzienKalendarzowy(dt);
    DzienTygodnia(dt);
    DodajDni(dt, 7);
    const QDateTime q = DataCzasDoQt(dt);
    if (!q.isValid() || q.date().year() < 1 || q.date().year() > 9999)
        return 0;
    constexpr double sekunda = 1.0 / 86400;
    if (std::fabs(DataCzasZQt(q) - dt) >= sekunda)
        return 0; // a wall-clock time that does not exist here
    for (const QLocale &lok : lokale) {
        const std::optional<TDateTime> ponownie = DataCzasZRegionalnego(DataCzasRegionalnie(dt, lok), lok);
        Sprawdz(ponownie.has_value(), "czas z liczby czyta się z tekstu");
        Sprawdz(std::fabs(*ponownie - dt) < sekunda, "czas z liczby wraca z tekstu do sekundy");
    }
    return 0;
}
