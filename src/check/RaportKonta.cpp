/*
 * Holds the judgement that the reports share. OstrzezeniaKonta decides which warnings an account
 * has, and both PowodKonta and KodKont build on it, so the reason shown and the exit status agree.
 * A failed reading is treated apart from the warnings and outranks them. Nothing is cached: each
 * call works from the result and its fixed Teraz.
 */
#include "check/RaportKonta.h"

#include "model/Ostrzezenia.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <numeric>

namespace {

// A reason stands in one line of a monitor's summary: a long server text is cut.
constexpr qsizetype gDlugoscPowodu = 120;

} // namespace

QVector<TOstrzezenie> OstrzezeniaKonta(const TKontoSts &sts, const TKonf &konf, TDateTime teraz)
{
    QVector<TOstrzezenie> wynik;
    if (OstrzezenieKasa(sts, konf))
        wynik << TOstrzezenie::NiskiStan;
    if (OstrzezenieDni(sts, konf))
        wynik << TOstrzezenie::MaloDni;
    if (StanNieaktualny(sts, teraz))
        wynik << TOstrzezenie::Nieaktualne;
    return wynik;
}

QString TekstOstrzezenia(TOstrzezenie o)
{
    switch (o) {
    case TOstrzezenie::NiskiStan:
        return QCoreApplication::translate("RaportTekst", "niski stan konta");
    case TOstrzezenie::MaloDni:
        return QCoreApplication::translate("OpisKonta", "mało dni");
    case TOstrzezenie::Nieaktualne:
        return QCoreApplication::translate("RaportTekst", "stan sprzed ponad doby");
    }
    return {};
}

QVector<qsizetype> KontaRaportu(const TWynikSprawdzenia &wynik)
{
    if (!wynik.Tylko.isEmpty())
        return wynik.Tylko;
    // Fills the list with 0, 1, 2 and so on, which is the list order itself.
    QVector<qsizetype> wszystkie(wynik.Dane.Konta().size());
    std::iota(wszystkie.begin(), wszystkie.end(), qsizetype(0));
    return wszystkie;
}

QString PowodKonta(const TWynikSprawdzenia &wynik, qsizetype i)
{
    const TKontoSts &sts = wynik.Dane.Sts(i);
    if (sts.CzytSts == csBlad) {
        // Either kind of line break ends the first line. If the text starts with a break, the
        // reason keeps only its prefix, which is still not empty, so the account stays in the
        // summary.
        QString blad = sts.BladTxt.section(u'\n', 0, 0).section(u'\r', 0, 0).trimmed();
        // The ellipsis counts towards the limit: 120 characters stay whole, while 121 become the
        // first 119 and the ellipsis.
        if (blad.size() > gDlugoscPowodu)
            blad = blad.left(gDlugoscPowodu - 1) + u'…';
        return QCoreApplication::translate("RaportKonta", "błąd czytania: %1").arg(blad);
    }
    QStringList ostrzezenia;
    for (const TOstrzezenie o : OstrzezeniaKonta(sts, wynik.Dane.Konf(), wynik.Teraz))
        ostrzezenia << TekstOstrzezenia(o);
    return ostrzezenia.join(QStringLiteral(", "));
}

int KodKont(const TWynikSprawdzenia &wynik, const QVector<qsizetype> &zakres)
{
    int kod = 0;
    for (const qsizetype i : zakres) {
        const TKontoSts &sts = wynik.Dane.Sts(i);
        // A failure sets 2 at once, and std::max keeps it when a later account only warns: failed
        // then warned gives 2, fine then warned gives 1.
        if (sts.CzytSts == csBlad)
            kod = 2;
        else if (!OstrzezeniaKonta(sts, wynik.Dane.Konf(), wynik.Teraz).isEmpty())
            kod = std::max(kod, 1);
    }
    return kod;
}
