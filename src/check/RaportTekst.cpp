#include "RaportTekst.h"

#include "CzasTekst.h"
#include "Liczby.h"
#include "Ostrzezenia.h"

#include <QStringList>

namespace {

const QString BrakDanych = QStringLiteral("b/d");
const QString Wciecie = QStringLiteral("  ");

QString TekstOstrzezenia(TOstrzezenie o)
{
    switch (o) {
    case TOstrzezenie::NiskiStan:
        return QStringLiteral("niski stan konta");
    case TOstrzezenie::MaloDni:
        return QStringLiteral("mało dni");
    case TOstrzezenie::Nieaktualne:
        return QStringLiteral("stan sprzed ponad doby");
    }
    return {};
}

QString LiniaKonta(const TKontoSts &sts, const TKonf &konf, bool ok)
{
    QString linia = QStringLiteral("Konto: ") + (ok ? QStringLiteral("€ ") + TekstKwoty(sts.ileKasyLeft) : BrakDanych)
        + QStringLiteral("; ");
    linia += ok ? QString::number(sts.ileDaysLeft) + (sts.ileDaysLeft == 1 ? QStringLiteral(" dzień") : QStringLiteral(" dni"))
                : BrakDanych;
    if (sts.ileDaysLeft > 0 && konf.PokDateKon)
        linia += QStringLiteral(" (do ") + FormatujDataCzas(FormatData.toString(), KoniecDarmowych(sts)) + u')';
    return linia;
}

// The table of returning minutes: the day names over the minutes, and their sum.
QStringList Tabela(const TKontoSts &sts, const TKonf &konf, bool ok)
{
    const auto kolumna = [](const QString &t) { return t.rightJustified(5); };
    QString dni = QStringLiteral("dni ");
    QString minuty = QStringLiteral("+min");
    std::int64_t suma = 0;
    for (int i = 0; i < 7; ++i) {
        dni += kolumna(ok ? NazwaDnia(sts, i) : BrakDanych);
        const auto m = ok ? MinutyPowrotu(sts, i) : std::nullopt;
        minuty += kolumna(m ? QString::number(*m) : QString());
        suma += m.value_or(0);
    }
    if (konf.PokSumeMinWyg) {
        dni += kolumna(QStringLiteral("Σ"));
        minuty += kolumna(ok ? QString::number(suma) : BrakDanych);
    }
    // Empty columns at the end leave no blanks behind.
    while (minuty.endsWith(u' '))
        minuty.chop(1);
    return {dni, minuty};
}

QString BlokKonta(const TKonto &konto, const TKontoSts &sts, const TKonf &konf, TDateTime teraz,
                  const TPrognoza &prognoza)
{
    QStringList linie;
    linie << NazwaKonta(konto) + (konto.Wybrane ? QString() : QStringLiteral(" (nie wybrane)"));
    linie << Wciecie + QStringLiteral("Stan z: ")
            + (sts.DataOdczytu == 0 ? QStringLiteral("b/d (nie czytano)")
                                    : FormatujDataCzas(FormatDataCzas.toString(), sts.DataOdczytu));
    if (sts.CzytSts == csBlad) {
        QString blad = sts.BladTxt;
        blad.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        linie << Wciecie + QStringLiteral("Błąd: ") + blad.replace(u'\n', u'\n' + Wciecie + Wciecie);
    } else {
        const bool ok = sts.CzytSts == csOdczytano;
        linie << Wciecie + LiniaKonta(sts, konf, ok);
        linie << Wciecie + QStringLiteral("Zostało (z 7dni): ")
                + (ok ? TekstCzasu(sts.ileSecLeft, false, false, 1, konf) : BrakDanych);
        for (const QString &wiersz : Tabela(sts, konf, ok))
            linie << Wciecie + wiersz;
    }
    if (const QString tekst = TekstPrognozy(prognoza); !tekst.isEmpty())
        linie << Wciecie + tekst;
    QStringList ostrzezenia;
    for (const TOstrzezenie o : OstrzezeniaKonta(sts, konf, teraz))
        ostrzezenia << TekstOstrzezenia(o);
    if (!ostrzezenia.isEmpty())
        linie << Wciecie + QStringLiteral("Ostrzeżenia: ") + ostrzezenia.join(QStringLiteral(", "));
    return linie.join(u'\n') + u'\n';
}

} // namespace

QString RaportTekstowy(const TWynikSprawdzenia &wynik)
{
    const TDaneKont &dane = wynik.Dane;
    if (dane.FKonta.isEmpty())
        return QStringLiteral("Brak kont.\n");
    QStringList bloki;
    for (qsizetype i = 0; i < dane.FKonta.size(); ++i)
        bloki << BlokKonta(dane.FKonta[i], dane.FKontaSts[i], dane.FKonf, wynik.Teraz, wynik.Prognozy.value(i));
    return bloki.join(u'\n');
}
