#include "CzasTekst.h"

#include "DataCzas.h"

namespace {

QString DwieCyfry(std::uint64_t v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

} // namespace

std::int64_t ZaokraglijDoMinuty(std::int32_t sek, const TKonf &konf)
{
    const std::int64_t s = sek;
    if (konf.NaliczanieMin && s % 60 != 0)
        return s + 60 - s % 60;
    return s;
}

QString TekstHMS(std::int64_t sek)
{
    // Unsigned magnitude, so that even the most negative value has one.
    const std::uint64_t a = sek < 0 ? std::uint64_t(0) - std::uint64_t(sek) : std::uint64_t(sek);
    const QString tekst = QStringLiteral("%1:%2:%3")
                              .arg(DwieCyfry(a / 3600), DwieCyfry(a / 60 % 60), DwieCyfry(a % 60));
    return sek < 0 ? u'-' + tekst : tekst;
}

QString Dopelnij(const QString &tekst, QChar znak, int dlugosc, bool zLewej)
{
    if (znak.unicode() == 0 || tekst.size() >= dlugosc)
        return tekst;
    const QString wypelnienie(dlugosc - tekst.size(), znak);
    return zLewej ? wypelnienie + tekst : tekst + wypelnienie;
}

QString TekstCzasu(std::int32_t sek, bool dopelnij, bool zaokraglij, std::int32_t mnoznik,
                   const TKonf &konf)
{
    const QString zegar = TekstHMS(sek);
    const std::int64_t v = (zaokraglij ? ZaokraglijDoMinuty(sek, konf) : sek) * std::int64_t(mnoznik);
    // The sign goes in front of the whole figure, so -65 s read "-1.05", not "-1.-5".
    const std::uint64_t a = v < 0 ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
    const std::uint64_t calosc = a / 60;
    const std::uint64_t reszta = a % 60;
    const bool minus = v < 0 && (calosc != 0 || (!konf.NaliczanieMin && reszta != 0));
    QString minuty = (minus ? QStringLiteral("-") : QString()) + QString::number(calosc);
    if (dopelnij)
        minuty = Dopelnij(minuty, u' ', 3, true);
    if (!konf.NaliczanieMin)
        minuty += u'.' + DwieCyfry(reszta);
    minuty += QStringLiteral(" min");

    switch (konf.FormatCzasu) {
    case 0:
        return zegar;
    case 1:
        return minuty;
    case 2:
        return QStringLiteral("%1 (%2)").arg(zegar, minuty);
    default:
        return {};
    }
}

QString NazwaDnia(const TKontoSts &sts, int i)
{
    if (i < 0 || i > 6 || sts.DataOdczytu == 0)
        return {};
    return NazwyDni[DzienTygodnia(DodajDni(sts.DataOdczytu, i + 1))].toString();
}
