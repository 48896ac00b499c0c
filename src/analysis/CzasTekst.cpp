#include "analysis/CzasTekst.h"

#include "model/DataCzas.h"

namespace {

// Appends a decimal number of at least `cyfry` digits, zero-filled; cheaper than
// QString::arg on the hot path of the call lines.
void DopiszLiczbe(QString &tekst, std::uint64_t v, int cyfry)
{
    QChar bufor[24];
    QChar *const koniec = bufor + 24;
    QChar *z = koniec;
    do {
        *--z = QChar(char16_t(u'0' + v % 10));
        v /= 10;
    } while (v != 0);
    while (koniec - z < cyfry)
        *--z = u'0';
    tekst.append(z, koniec - z);
}

std::uint64_t Modul(std::int64_t v) { return v < 0 ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v); }

void DopiszHMS(QString &tekst, std::int64_t sek)
{
    // The magnitude is unsigned, so that even the most negative value has one.
    const std::uint64_t a = Modul(sek);
    if (sek < 0)
        tekst.append(u'-');
    DopiszLiczbe(tekst, a / 3600, 2);
    tekst.append(u':');
    DopiszLiczbe(tekst, a / 60 % 60, 2);
    tekst.append(u':');
    DopiszLiczbe(tekst, a % 60, 2);
}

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
    QString tekst;
    tekst.reserve(12);
    DopiszHMS(tekst, sek);
    return tekst;
}

QString Dopelnij(const QString &tekst, QChar znak, int dlugosc, bool zLewej)
{
    if (znak.unicode() == 0 || tekst.size() >= dlugosc)
        return tekst;
    const QString wypelnienie(dlugosc - tekst.size(), znak);
    return zLewej ? wypelnienie + tekst : tekst + wypelnienie;
}

QString TekstCzasu(std::int32_t sek, bool dopelnij, bool zaokraglij, std::int32_t mnoznik, const TKonf &konf)
{
    if (konf.FormatCzasu == 0)
        return TekstHMS(sek);
    if (konf.FormatCzasu != 1 && konf.FormatCzasu != 2)
        return {};
    QString tekst;
    tekst.reserve(36);
    if (konf.FormatCzasu == 2) {
        DopiszHMS(tekst, sek);
        tekst.append(QStringLiteral(" ("));
    }

    const std::int64_t v = (zaokraglij ? ZaokraglijDoMinuty(sek, konf) : sek) * std::int64_t(mnoznik);
    // The sign goes in front of the whole figure, so -65 s read "-1.05", not "-1.-5".
    const std::uint64_t a = Modul(v);
    const std::uint64_t calosc = a / 60;
    const std::uint64_t reszta = a % 60;
    const bool minus = v < 0 && (calosc != 0 || (!konf.NaliczanieMin && reszta != 0));
    const qsizetype od = tekst.size();
    if (minus)
        tekst.append(u'-');
    DopiszLiczbe(tekst, calosc, 1);
    // Filled in place rather than through Dopelnij: this runs for every call line.
    for (qsizetype dl = tekst.size() - od; dopelnij && dl < 3; ++dl)
        tekst.insert(od, u' ');
    if (!konf.NaliczanieMin) {
        tekst.append(u'.');
        DopiszLiczbe(tekst, reszta, 2);
    }
    tekst.append(QStringLiteral(" min"));
    if (konf.FormatCzasu == 2)
        tekst.append(u')');
    return tekst;
}

QString NazwaDnia(const TKontoSts &sts, int i)
{
    if (i < 0 || i > 6 || sts.DataOdczytu == 0)
        return {};
    return QString::fromUtf8(NazwyDni[DzienTygodnia(DodajDni(sts.DataOdczytu, i + 1))]);
}

QString NazwaDniaNaEkranie(const TKontoSts &sts, int i)
{
    const QString nazwa = NazwaDnia(sts, i);
    return nazwa.isEmpty() ? nazwa : QCoreApplication::translate("CzasTekst", nazwa.toUtf8().constData());
}
