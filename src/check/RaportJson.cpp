/*
 * Builds the JSON report from a finished check without changing it. KontaRaportu picks the
 * accounts; each becomes an object holding its stored figures, its warnings and its forecast, and
 * the best of the same accounts is named at the end. Codes are fixed English words and dates are
 * ISO, so the machine-readable part does not follow the run's language. Values that do not exist
 * are written as null, with their keys kept.
 */
#include "check/RaportJson.h"

#include "analysis/NajlepszeKonto.h"
#include "check/Wersja.h"
#include "model/Ostrzezenia.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString Status(const TKontoSts &sts)
{
    switch (sts.CzytSts) {
    case csOdczytano:
        return QStringLiteral("read");
    case csBlad:
        return QStringLiteral("error");
    default:
        return QStringLiteral("not_read");
    }
}

QString KodOstrzezenia(TOstrzezenie o)
{
    switch (o) {
    case TOstrzezenie::NiskiStan:
        return QStringLiteral("low_balance");
    case TOstrzezenie::MaloDni:
        return QStringLiteral("few_days");
    case TOstrzezenie::Nieaktualne:
        return QStringLiteral("stale");
    }
    return {};
}

QString Data(TDateTime dt) { return DataCzasDoQt(dt).date().toString(Qt::ISODate); }

QJsonArray Powroty(const TKontoSts &sts)
{
    QJsonArray dni;
    // Without a successful reading there is no day to count from, so the array stays empty instead
    // of holding seven zeros.
    if (sts.CzytSts != csOdczytano)
        return dni;
    // Entry 0 is the day after the reading: one made on 10 March gives the dates 11 to 17 March.
    for (int i = 0; i < 7; ++i)
        dni.append(QJsonObject{{QStringLiteral("date"), Data(DodajDni(sts.DataOdczytu, i + 1))},
                               {QStringLiteral("seconds"), sts.SekNaDzien[std::size_t(i)]}});
    return dni;
}

QJsonObject Konto(const TKonto &konto, const TKontoSts &sts, const TKonf &konf, TDateTime teraz,
                  const TPrognoza &prognoza)
{
    QJsonArray ostrzezenia;
    for (const TOstrzezenie o : OstrzezeniaKonta(sts, konf, teraz))
        ostrzezenia.append(KodOstrzezenia(o));
    // A zero DataOdczytu means no reading time is stored; read_at and free_until then become null
    // instead of a date worked out from zero.
    const bool czytane = sts.DataOdczytu != 0;
    return {
        {QStringLiteral("name"), NazwaKonta(konto)},
        {QStringLiteral("domain"), konto.Betamax},
        {QStringLiteral("user"), DekodujTekst(konto.login)},
        {QStringLiteral("selected"), konto.Wybrane},
        {QStringLiteral("status"), Status(sts)},
        {QStringLiteral("error"), sts.BladTxt},
        {QStringLiteral("read_at"), czytane ? QJsonValue(CzasIso(DataCzasDoQt(sts.DataOdczytu))) : QJsonValue()},
        {QStringLiteral("balance_cents"), sts.ileKasyLeft},
        {QStringLiteral("free_days"), sts.ileDaysLeft},
        {QStringLiteral("free_until"),
         czytane && sts.ileDaysLeft > 0 ? QJsonValue(Data(KoniecDarmowych(sts))) : QJsonValue()},
        {QStringLiteral("free_seconds_left"), sts.ileSecLeft},
        {QStringLiteral("returning"), Powroty(sts)},
        {QStringLiteral("calls"), qint64(sts.Pol.size())},
        {QStringLiteral("warnings"), ostrzezenia},
        {QStringLiteral("forecast_empty_on"),
         prognoza.Rodzaj == TPrognoza::Maleje ? QJsonValue(prognoza.Data.toString(Qt::ISODate)) : QJsonValue()},
    };
}

QJsonValue Najlepsze(const TWynikSprawdzenia &wynik)
{
    const TDaneKont &dane = wynik.Dane;
    // The choice is limited to the reported accounts, so --konto cannot bring up a best account
    // that is absent from the list.
    const std::optional<qsizetype> i = NajlepszeKonto(dane.Konta(), dane.KontaSts(), wynik.Teraz, KontaRaportu(wynik));
    if (!i)
        return QJsonValue();
    return QJsonObject{{QStringLiteral("name"), NazwaKonta(dane.Konto(*i))},
                       {QStringLiteral("free_seconds_left"), dane.Sts(*i).ileSecLeft}};
}

} // namespace

QByteArray RaportJson(const TWynikSprawdzenia &wynik)
{
    const TDaneKont &dane = wynik.Dane;
    QJsonArray konta;
    // Prognozy is empty when the history is off; value(i) then gives a default TPrognoza, where
    // indexing would run past the end.
    for (const qsizetype i : KontaRaportu(wynik))
        konta.append(Konto(dane.Konto(i), dane.Sts(i), dane.Konf(), wynik.Teraz, wynik.Prognozy.value(i)));
    const QJsonObject raport{
        {QStringLiteral("version"), WersjaProgramu()},
        {QStringLiteral("checked_at"), CzasIso(DataCzasDoQt(wynik.Teraz))},
        {QStringLiteral("read"), wynik.Czytano},
        {QStringLiteral("accounts"), konta},
        {QStringLiteral("best_account"), Najlepsze(wynik)},
    };
    return QJsonDocument(raport).toJson(QJsonDocument::Indented);
}
