/*
 * Fits a falling line to an account's balance readings and follows it from the last balance down
 * to zero. PrognozaKonta loads the readings, PrognozaSalda does the arithmetic and TekstPrognozy
 * words the result; TekstPrognozyKonta chains them for one account. KoniecDarmowychRozmow stands
 * apart: it takes the end of the free calls from the newest successful reading.
 */
#include "history/Prognoza.h"

#include "history/BazaHistorii.h"
#include "model/DataCzas.h"

#include <QCoreApplication>
#include <cmath>

namespace {

constexpr int gNajmniejOdczytow = 3;
constexpr double gSekundNaDzien = 86400.0;
// Beyond this a fall is too slow to name a day for.
constexpr double gNajdalejDni = 365.0 * 1000;

} // namespace

TPrognoza PrognozaSalda(const QVector<TOdczyt> &odczyty, const QDateTime &teraz)
{
    // A top-up starts a new run of readings. The runs share one slope and each has
    // its own level: least squares within the runs, so no rise enters the trend.
    struct TSumy {
        double n = 0, t = 0, y = 0, tt = 0, ty = 0;
    };
    // The squared spread of the times about their mean; n > 0 keeps a run without readings from
    // dividing zero by zero.
    const auto sumaXX = [](const TSumy &s) { return s.n > 0 ? s.tt - s.t * s.t / s.n : 0; };
    const auto sumaXY = [](const TSumy &s) { return s.n > 0 ? s.ty - s.t * s.y / s.n : 0; };
    const QDateTime od = teraz.addDays(-DniPrognozy);
    double sxx = 0, sxy = 0;
    TSumy bieg;
    int ile = 0;
    QDateTime pierwszy, ostatni;
    std::int32_t saldo = 0;
    for (const TOdczyt &o : odczyty) {
        if (!o.Saldo || o.Czas < od || o.Czas > teraz)
            continue;
        if (ile == 0)
            pierwszy = o.Czas;
        else if (*o.Saldo > saldo) {
            // A closed run adds only its spread about its own means: 1000, 900, then after a
            // top-up 1900, 1800 on days 0 to 3 give sxx 0.5 + 0.5 and sxy -50 - 50, a fall of 100
            // a day.
            sxx += sumaXX(bieg);
            sxy += sumaXY(bieg);
            bieg = {};
        }
        const double t = double(pierwszy.secsTo(o.Czas)) / gSekundNaDzien;
        const double y = *o.Saldo;
        bieg.n += 1;
        bieg.t += t;
        bieg.y += y;
        bieg.tt += t * t;
        bieg.ty += t * y;
        ++ile;
        saldo = *o.Saldo;
        ostatni = o.Czas;
    }
    sxx += sumaXX(bieg);
    sxy += sumaXY(bieg);
    if (ile < gNajmniejOdczytow || double(pierwszy.secsTo(ostatni)) < gSekundNaDzien)
        return {};
    // With no run longer than one reading, every reading was a rise.
    const double naDzien = sxx > 0 ? sxy / sxx : 0; // cents per day
    if (!(naDzien < 0))
        return {TPrognoza::NieMaleje, {}};
    // A balance below zero counts as 0 days, so the date is the last reading's own; 800 cents at
    // -100 a day last 8 days from it.
    const double dni = std::max(0.0, double(saldo) / -naDzien);
    // 500 cents falling 0.001 a day would take 500000 days, past the limit, which also keeps the
    // seconds below in range.
    if (!(dni < gNajdalejDni))
        return {TPrognoza::NieMaleje, {}};
    return {TPrognoza::Maleje, ostatni.addSecs(qint64(std::llround(dni * gSekundNaDzien))).date()};
}

QString TekstPrognozy(const TPrognoza &prognoza)
{
    switch (prognoza.Rodzaj) {
    case TPrognoza::Maleje:
        return QCoreApplication::translate("Prognoza", "Przy obecnym zużyciu saldo wystarczy do ok. %1")
            .arg(prognoza.Data.toString(QStringLiteral("yyyy.MM.dd")));
    case TPrognoza::NieMaleje:
        return QCoreApplication::translate("Prognoza", "Saldo nie maleje");
    case TPrognoza::Brak:
        break;
    }
    return {};
}

std::optional<QDate> KoniecDarmowychRozmow(const QVector<TOdczyt> &odczyty)
{
    for (auto o = odczyty.crbegin(); o != odczyty.crend(); ++o) {
        if (!Udany(*o))
            continue;
        // The newest successful reading decides alone; without days left in it, older ones are not
        // asked.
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
