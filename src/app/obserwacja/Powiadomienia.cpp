#include "Powiadomienia.h"

#include "CzasTekst.h"
#include "Liczby.h"

#include <cstdlib>

namespace {

// The Polish plural for 2-4, 22-24, ... but not 12-14.
bool LiczbaMnogaKilka(std::int64_t n)
{
    n = std::llabs(n);
    return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14);
}

QString TekstMinut(const TKontoSts &sts)
{
    QString t = QStringLiteral("Wykorzystano darmowe minuty");
    for (int i = 0; i < int(sts.SekNaDzien.size()); ++i) {
        const std::int32_t minuty = sts.SekNaDzien[i] / 60;
        if (minuty > 0)
            return t + QStringLiteral(", pierwsze wrócą ") + NazwaDnia(sts, i) + u' '
                + FormatujDataCzas(FormatData.toString(), DodajDni(sts.DataOdczytu, i + 1)) + QStringLiteral(": ")
                + QString::number(minuty) + QStringLiteral(" min");
    }
    return t;
}

// The lines for the states new since the previous reading.
QStringList NoweStany(const TKontoSts &sts, const TStanyKonta &teraz, const TStanyKonta &przed, const TKonf &konf)
{
    QStringList linie;
    if (teraz.Blad && !przed.Blad)
        linie << QStringLiteral("Nie udało się odczytać konta: ") + sts.BladTxt;
    if (teraz.Kasa && !przed.Kasa)
        linie << QStringLiteral("Niskie saldo: € ") + TekstKwoty(sts.ileKasyLeft) + QStringLiteral(" (próg € ")
                + TekstKwoty(konf.OstrzMinEuroWart) + u')';
    if (teraz.Dni && !przed.Dni)
        linie << TekstDniDarmowych(sts.ileDaysLeft);
    if (teraz.Minuty && !przed.Minuty)
        linie << TekstMinut(sts);
    return linie;
}

QString TytulZbiorczy(qsizetype n)
{
    return QStringLiteral("Kestrova: ") + QString::number(n)
        + (LiczbaMnogaKilka(n) ? QStringLiteral(" konta wymagają uwagi") : QStringLiteral(" kont wymaga uwagi"));
}

} // namespace

QString TekstDniDarmowych(std::int32_t dni)
{
    const QString n = QString::number(dni);
    if (dni == 1)
        return QStringLiteral("Został 1 dzień darmowych rozmów");
    if (LiczbaMnogaKilka(dni))
        return QStringLiteral("Zostały ") + n + QStringLiteral(" dni darmowych rozmów");
    return QStringLiteral("Zostało ") + n + QStringLiteral(" dni darmowych rozmów");
}

QVector<TPowiadomienie> Powiadomienia(const TKonta &konta, const TKontaSts &sts,
                                      const QVector<TStanyKonta> &przed, const TKonf &konf)
{
    QVector<TPowiadomienie> wynik;
    for (qsizetype i = 0; i < konta.size() && i < sts.size(); ++i) {
        if (!konta[i].Wybrane)
            continue;
        const QStringList linie = NoweStany(sts[i], StanyKonta(sts[i], konf), przed.value(i), konf);
        if (!linie.isEmpty())
            wynik << TPowiadomienie{NazwaKonta(konta[i]), linie.join(u'\n')};
    }
    if (wynik.size() <= NajwiecejPowiadomien)
        return wynik;
    QStringList linie;
    for (const TPowiadomienie &p : wynik)
        linie << p.Tytul + QStringLiteral(": ") + QString(p.Tresc).replace(u'\n', QStringLiteral("; "));
    return {TPowiadomienie{TytulZbiorczy(wynik.size()), linie.join(u'\n')}};
}
