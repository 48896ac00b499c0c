#include "Prognoza.h"

#include "BazaHistorii.h"
#include "DataCzas.h"

#include <cmath>

namespace {

constexpr int gNajmniejOdczytow = 3;
constexpr double gSekundNaDzien = 86400.0;
// Beyond this a fall is too slow to name a day for.
constexpr double gNajdalejDni = 365.0 * 1000;

} // namespace

TPrognoza PrognozaSalda(const QVector<TOdczyt> &odczyty, const QDateTime &teraz)
{
    const QDateTime od = teraz.addDays(-DniPrognozy);
    // Days since the first reading; the balance with the top-ups taken out.
    QVector<double> t, y;
    QDateTime pierwszy, ostatni;
    std::int32_t poprzednie = 0, saldo = 0;
    double bezDoplat = 0;
    for (const TOdczyt &o : odczyty) {
        if (!o.Saldo || o.Czas < od || o.Czas > teraz)
            continue;
        if (t.isEmpty()) {
            pierwszy = o.Czas;
            bezDoplat = *o.Saldo;
        } else if (*o.Saldo < poprzednie)
            bezDoplat += double(*o.Saldo) - poprzednie;
        poprzednie = saldo = *o.Saldo;
        ostatni = o.Czas;
        t.append(double(pierwszy.secsTo(o.Czas)) / gSekundNaDzien);
        y.append(bezDoplat);
    }
    if (t.size() < gNajmniejOdczytow || t.back() - t.front() < 1.0)
        return {};
    const double n = double(t.size());
    double st = 0, sy = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        st += t[i];
        sy += y[i];
    }
    const double srT = st / n, srY = sy / n;
    double stt = 0, sty = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        stt += (t[i] - srT) * (t[i] - srT);
        sty += (t[i] - srT) * (y[i] - srY);
    }
    const double naDzien = sty / stt; // cents per day
    if (!(naDzien < 0))
        return {TPrognoza::NieMaleje, {}};
    const double dni = std::max(0.0, double(saldo) / -naDzien);
    if (!(dni < gNajdalejDni))
        return {TPrognoza::NieMaleje, {}};
    return {TPrognoza::Maleje, ostatni.addSecs(qint64(dni * gSekundNaDzien)).date()};
}

QString TekstPrognozy(const TPrognoza &prognoza)
{
    switch (prognoza.Rodzaj) {
    case TPrognoza::Maleje:
        return QStringLiteral("Przy obecnym zużyciu saldo wystarczy do ok. ")
            + prognoza.Data.toString(QStringLiteral("yyyy.MM.dd"));
    case TPrognoza::NieMaleje:
        return QStringLiteral("Saldo nie maleje");
    case TPrognoza::Brak:
        break;
    }
    return {};
}

std::optional<QDate> KoniecDarmowychRozmow(const QVector<TOdczyt> &odczyty)
{
    for (auto o = odczyty.crbegin(); o != odczyty.crend(); ++o) {
        if (!o->Udany())
            continue;
        if (!o->Dni || *o->Dni <= 0)
            return std::nullopt;
        return DataCzasDoQt(DodajDni(DataCzasZQt(o->Czas), *o->Dni)).date();
    }
    return std::nullopt;
}

TPrognoza PrognozaKonta(THistoria &historia, const QString &konto, const QDateTime &teraz)
{
    return PrognozaSalda(historia.Odczyty(konto, teraz.addDays(-DniPrognozy)), teraz);
}

QString TekstPrognozyKonta(THistoria &historia, const TKonto &konto, const QDateTime &teraz)
{
    try {
        return TekstPrognozy(PrognozaKonta(historia, KluczKonta(konto), teraz));
    } catch (const std::exception &) {
        return {};
    }
}
