/*
 * Turns the stored Polish summary into the program's language for the screen, one line at a time.
 * A line is tried as the days' heading, then against each label, then as a day line, and passes
 * unchanged if nothing fits. Recognition relies on the same padded label that EtykietaPodsumowania
 * returns.
 */
#include "analysis/Podsumowanie.h"

#include "analysis/CzasTekst.h"

#include <algorithm>
#include <optional>

namespace {

QString Przetlumacz(const char *tekst) { return QCoreApplication::translate("Podsumowanie", tekst); }

// The day line "pn   +12 min" with its weekday name in the program's language.
std::optional<QString> DzienNaEkranie(const QString &linia)
{
    // In "pn   +12 min" the name fills columns 0 to 4 and the "+" stands at index 5.
    const QString nazwa = linia.left(SzerokoscDnia).trimmed();
    if (linia.size() <= SzerokoscDnia || linia[SzerokoscDnia] != u'+')
        return std::nullopt;
    const auto zTabeli =
        std::find_if(NazwyDni.begin(), NazwyDni.end(), [&](const char *n) { return nazwa == QString::fromUtf8(n); });
    if (zTabeli == NazwyDni.end())
        return std::nullopt;
    return Dopelnij(QCoreApplication::translate("CzasTekst", *zTabeli), u' ', SzerokoscDnia, false)
           + linia.mid(SzerokoscDnia);
}

// "95 dni" with the plural of the program's language.
QString DniNaEkranie(const QString &wartosc)
{
    bool liczba = false;
    const int dni = wartosc.chopped(4).toInt(&liczba);
    if (!liczba || !wartosc.endsWith(QLatin1String(" dni")))
        return wartosc;
    // The number both picks the plural form and replaces %n.
    return QCoreApplication::translate("Podsumowanie", "%n dni", nullptr, dni);
}

QString LiniaNaEkranie(const QString &linia)
{
    if (linia == QString::fromUtf8(NaglowekDni))
        return Przetlumacz(NaglowekDni);
    // The index serves as enum value and array position, so both must keep one order.
    for (std::size_t i = 0; i < EtykietyPodsumowania.size(); ++i) {
        const QString etykieta = EtykietaPodsumowania(TEtykieta(i));
        if (!linia.startsWith(etykieta))
            continue;
        QString wartosc = linia.mid(etykieta.size());
        if (TEtykieta(i) == TEtykieta::KoniecDarmowych)
            wartosc = DniNaEkranie(wartosc);
        // The added space keeps a translation of 34 or more characters apart from its value, since
        // Dopelnij never cuts.
        return Dopelnij(Przetlumacz(EtykietyPodsumowania[i]) + u' ', u' ', KolumnaWartosci, false) + wartosc;
    }
    return DzienNaEkranie(linia).value_or(linia);
}

} // namespace

QString EtykietaPodsumowania(TEtykieta e)
{
    return Dopelnij(QString::fromUtf8(EtykietyPodsumowania[std::size_t(e)]), u' ', KolumnaWartosci, false);
}

QStringList PodsumowanieNaEkranie(const QStringList &info)
{
    QStringList wynik;
    wynik.reserve(info.size());
    for (const QString &linia : info)
        wynik << LiniaNaEkranie(linia);
    return wynik;
}
