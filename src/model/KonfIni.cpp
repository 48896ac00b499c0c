#include "model/KonfIni.h"

#include "model/ini/Ini.h"

namespace {

const QString gDane = QStringLiteral("Dane");
const QString gKonf = QStringLiteral("Konf");

// The keys of "Konf" in the order they are written.
template <typename F> void NaKluczach(TKonf &k, F &&f)
{
    f(QStringLiteral("OstrzMinEuro"), k.OstrzMinEuro);
    f(QStringLiteral("OstrzMinEuroWart"), k.OstrzMinEuroWart);
    f(QStringLiteral("OstrzMinDni"), k.OstrzMinDni);
    f(QStringLiteral("OstrzMinDniWart"), k.OstrzMinDniWart);
    f(QStringLiteral("ZapisujLogPoCzyt"), k.ZapisujLogPoCzyt);
    f(QStringLiteral("ZapisujStanKont"), k.ZapisujStanKont);
    f(QStringLiteral("IloscProbCzytD"), k.IloscProbCzytD);
    f(QStringLiteral("OstrzCzCzyt"), k.OstrzCzCzyt);
    f(QStringLiteral("OstrzCzCzytWart"), k.OstrzCzCzytWart);
    f(QStringLiteral("FormatCzasu"), k.FormatCzasu);
    f(QStringLiteral("PokDateKon"), k.PokDateKon);
    f(QStringLiteral("PokSumeMinWyg"), k.PokSumeMinWyg);
    f(QStringLiteral("NaliczanieMin"), k.NaliczanieMin);
}

void ZapiszCzas(TIniPlik &ini, TDateTime lastCzyt)
{
    ini.ZapiszTekst(gDane, QStringLiteral("FLastCzyt"), DataCzasRegionalnie(lastCzyt));
}

} // namespace

void CzytajUstawienia(const TIniPlik &ini, TKonf &konf, TDateTime &lastCzyt)
{
    if (const auto d = DataCzasZRegionalnego(ini.CzytajTekst(gDane, QStringLiteral("FLastCzyt"))))
        lastCzyt = *d;
    konf = KonfDomyslna;
    NaKluczach(konf, [&](const QString &klucz, auto &pole) {
        using T = std::decay_t<decltype(pole)>;
        if constexpr (std::is_same_v<T, bool>)
            pole = ini.CzytajBool(gKonf, klucz, pole);
        else if constexpr (std::is_same_v<T, std::uint8_t>)
            pole = std::uint8_t(ini.CzytajInt(gKonf, klucz, pole) & 0xFF);
        else
            pole = ini.CzytajInt(gKonf, klucz, pole);
    });
    PoprawKonf(konf);
}

void ZapiszUstawienia(TIniPlik &ini, const TKonf &konf, TDateTime lastCzyt)
{
    ZapiszCzas(ini, lastCzyt);
    TKonf kopia = konf;
    NaKluczach(kopia, [&](const QString &klucz, auto &pole) {
        using T = std::decay_t<decltype(pole)>;
        if constexpr (std::is_same_v<T, bool>)
            ini.ZapiszBool(gKonf, klucz, pole);
        else
            ini.ZapiszInt(gKonf, klucz, pole);
    });
}

void ZapiszCzasCzytania(const QString &plik, TDateTime lastCzyt)
{
    TIniPlik ini(plik);
    ZapiszCzas(ini, lastCzyt);
    ini.Zapisz();
}
