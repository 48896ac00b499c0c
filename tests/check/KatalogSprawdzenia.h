#pragma once

#include "model/DaneKont.h"
#include "model/Komunikat.h"
#include "model/KonfIni.h"
#include "model/ini/Ini.h"

#include "support/Katalog.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>

// The day of the fake provider's calls, as its pages write it.
inline QString DzienRozmow() { return QDate::currentDate().addDays(-2).toString(QStringLiteral("yy-MM-dd")); }

// An account of the fake provider with two calls of two days ago, one free, one paid.
inline QJsonObject KontoDostawcy(const char *domena, const char *haslo, const char *saldo, const char *dni,
                                 const QJsonObject &odpowiedzi = {})
{
    const QString dzis = DzienRozmow();
    return {{"domain", domena},
            {"login", "jan"},
            {"password", haslo},
            {"balance", saldo},
            {"freeDays", dni},
            {"calls", QJsonArray{QJsonObject{{"date", dzis},
                                             {"time", "12:00:00"},
                                             {"number", "0048221234567"},
                                             {"duration", "00:10:00"},
                                             {"cost", "0.00"}},
                                 QJsonObject{{"date", dzis},
                                             {"time", "12:30:00"},
                                             {"number", "0048601234567"},
                                             {"duration", "00:01:30"},
                                             {"cost", "0.29"}}}},
            {"answers", odpowiedzi}};
}

// The settings of the tests: both warnings on, few repeated sessions.
inline TKonf Ustawienia(std::int32_t proby = 0)
{
    TKonf k = KonfDomyslna;
    k.OstrzMinEuro = true;
    k.OstrzMinEuroWart = 100;
    k.OstrzMinDni = true;
    k.OstrzMinDniWart = 10;
    k.IloscProbCzytD = proby;
    return k;
}

// The data directory as the user left it.
inline void Przygotuj(const TKatalogTestu &kat, const TKonta &konta, const TKontaSts &sts = {},
                      const TKonf &konf = Ustawienia(), TDateTime ostatnie = 0)
{
    TDaneKont dane;
    dane.UstawKonta(konta);
    dane.ZapiszKonta();
    if (!sts.isEmpty()) {
        dane.UstawStatusy(sts);
        TBrakKomunikatu cisza;
        dane.ZapiszStanKont(cisza);
    }
    TIniPlik ini(kat.Sciezka(QStringLiteral("kestrova.ini")));
    ZapiszUstawienia(ini, konf, ostatnie);
    ini.Zapisz();
}
