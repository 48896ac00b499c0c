#include "model/Ostrzezenia.h"

bool OstrzezenieKasa(const TKontoSts &sts, const TKonf &konf)
{
    return konf.OstrzMinEuro && sts.CzytSts == csOdczytano && sts.ileKasyLeft <= konf.OstrzMinEuroWart;
}

bool OstrzezenieDni(const TKontoSts &sts, const TKonf &konf)
{
    return konf.OstrzMinDni && sts.CzytSts == csOdczytano && sts.ileDaysLeft <= konf.OstrzMinDniWart;
}

bool StanNieaktualny(const TKontoSts &sts, TDateTime teraz)
{
    return sts.CzytSts == csOdczytano && teraz - sts.DataOdczytu > 1.0;
}

TDateTime KoniecDarmowych(const TKontoSts &sts) { return DodajDni(sts.DataOdczytu, sts.ileDaysLeft); }

std::optional<std::int32_t> MinutyPowrotu(const TKontoSts &sts, int i)
{
    if (i < 0 || i > 6)
        return std::nullopt;
    const std::int32_t m = sts.SekNaDzien[std::size_t(i)] / 60;
    return m >= 0 ? std::optional(m) : std::nullopt;
}
