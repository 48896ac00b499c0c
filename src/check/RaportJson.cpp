#include "RaportJson.h"

#include "Ostrzezenia.h"
#include "Wersja.h"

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

QString Data(TDateTime dt)
{
    return DataCzasDoQt(dt).date().toString(Qt::ISODate);
}

QJsonArray Powroty(const TKontoSts &sts)
{
    QJsonArray dni;
    if (sts.CzytSts != csOdczytano)
        return dni;
    for (int i = 0; i < 7; ++i)
        dni.append(QJsonObject{{QStringLiteral("date"), Data(DodajDni(sts.DataOdczytu, i + 1))},
                               {QStringLiteral("seconds"), sts.SekNaDzien[std::size_t(i)]}});
    return dni;
}

QJsonObject Konto(const TKonto &konto, const TKontoSts &sts, const TKonf &konf, TDateTime teraz)
{
    QJsonArray ostrzezenia;
    for (const TOstrzezenie o : OstrzezeniaKonta(sts, konf, teraz))
        ostrzezenia.append(KodOstrzezenia(o));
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
    };
}

} // namespace

QString CzasIso(const QDateTime &czas)
{
    const int przesuniecie = czas.offsetFromUtc();
    const int minuty = std::abs(przesuniecie) / 60;
    return czas.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + (przesuniecie < 0 ? u'-' : u'+')
        + QStringLiteral("%1:%2").arg(minuty / 60, 2, 10, QLatin1Char('0')).arg(minuty % 60, 2, 10, QLatin1Char('0'));
}

QByteArray RaportJson(const TWynikSprawdzenia &wynik)
{
    const TDaneKont &dane = wynik.Dane;
    QJsonArray konta;
    for (qsizetype i = 0; i < dane.FKonta.size(); ++i)
        konta.append(Konto(dane.FKonta[i], dane.FKontaSts[i], dane.FKonf, wynik.Teraz));
    const QJsonObject raport{
        {QStringLiteral("version"), WersjaProgramu()},
        {QStringLiteral("checked_at"), CzasIso(DataCzasDoQt(wynik.Teraz))},
        {QStringLiteral("read"), wynik.Czytano},
        {QStringLiteral("accounts"), konta},
    };
    return QJsonDocument(raport).toJson(QJsonDocument::Indented);
}
