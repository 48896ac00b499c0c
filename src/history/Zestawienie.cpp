/*
 * Sums calls by calendar month and picks the numbers called longest in each. One pass fills a map
 * of months, each with its totals and the seconds per number; a second ranks those numbers and
 * moves the finished months out in the map's order, oldest first.
 */
#include "history/Zestawienie.h"

#include "analysis/Tydzien.h"

#include <QHash>
#include <QMap>
#include <algorithm>

namespace {

struct TSumy {
    TMiesiac Miesiac;
    QHash<QString, std::int64_t> Numery;
};

QVector<TNumerMiesiaca> Najdluzsze(const QHash<QString, std::int64_t> &numery)
{
    QVector<TNumerMiesiaca> wynik;
    wynik.reserve(numery.size());
    for (auto i = numery.cbegin(); i != numery.cend(); ++i)
        wynik.append({i.key(), i.value()});
    // Ties by the number, so the same archive always gives the same five.
    const auto dluzszy = [](const TNumerMiesiaca &a, const TNumerMiesiaca &b) {
        return a.Sek != b.Sek ? a.Sek > b.Sek : a.Numer < b.Numer;
    };
    // partial_sort needs its middle inside the range: with three numbers ile is 3, with seven it
    // is 5.
    const auto ile = std::min<qsizetype>(NumerowMiesiaca, wynik.size());
    std::partial_sort(wynik.begin(), wynik.begin() + ile, wynik.end(), dluzszy);
    wynik.resize(ile);
    return wynik;
}

} // namespace

QVector<TMiesiac> ZestawienieMiesieczne(const QVector<TRozmowa> &rozmowy, const TKonf &konf, const TMaski &maski)
{
    const TMaskiNumerow numery(maski);
    QMap<QString, TSumy> miesiace; // by "yyyy-MM", which sorts as time does
    for (const TRozmowa &r : rozmowy) {
        // "2027-02-14 10:00:00" gives "2027-02"; the month's first call also sets its date,
        // 2027-02-01.
        const QString klucz = r.Czas.left(7);
        TSumy &s = miesiace[klucz];
        if (!s.Miesiac.Miesiac.isValid())
            s.Miesiac.Miesiac = QDate::fromString(klucz + QStringLiteral("-01"), Qt::ISODate);
        ++s.Miesiac.Rozmow;
        s.Miesiac.Sek += r.Sek;
        s.Miesiac.Koszt += r.Koszt;
        s.Miesiac.SekDarmowe += SekundyDarmowe(r.Numer, r.Sek, r.Koszt, konf, numery);
        s.Numery[r.Numer] += r.Sek;
    }
    QVector<TMiesiac> wynik;
    wynik.reserve(miesiace.size());
    for (TSumy &s : miesiace) {
        s.Miesiac.Najdluzsze = Najdluzsze(s.Numery);
        wynik.append(std::move(s.Miesiac));
    }
    return wynik;
}
