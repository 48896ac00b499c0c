/*
 * Writes the report for people to read. RaportTekstowy asks KontaRaportu for the accounts, has
 * BlokKonta build a block for each and adds the best account last. A block is collected as a list
 * of lines and joined at the end, so optional lines such as the forecast or the warnings leave no
 * gap when absent. After a failed reading the error text takes the place of the figures and the
 * table.
 */
#include "check/RaportTekst.h"

#include "analysis/CzasTekst.h"
#include "analysis/NajlepszeKonto.h"
#include "analysis/StanKonta.h"
#include "model/Ostrzezenia.h"
#include "model/Sterujace.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

const QString Wciecie = QStringLiteral("  ");

QString LiniaKonta(const TKontoSts &sts, const TKonf &konf)
{
    return QCoreApplication::translate("RysujKonto", "Konto: ") + TekstSalda(sts) + QStringLiteral("; ") + TekstDni(sts)
           + TekstKoncaDarmowych(sts, konf);
}

// The table of returning minutes: the day names over the minutes, and their sum.
QStringList Tabela(const TKontoSts &sts, const TKonf &konf, bool ok)
{
    const auto kolumna = [](const QString &t) { return t.rightJustified(5); };
    // Both labels are 4 characters wide and each column is 5, which keeps the minutes under their
    // days.
    QString dni = QCoreApplication::translate("RysujKonto", "dni").leftJustified(4);
    QString minuty = QStringLiteral("+min");
    std::int64_t suma = 0;
    for (int i = 0; i < 7; ++i) {
        dni += kolumna(ok ? NazwaDniaNaEkranie(sts, i) : BrakDanych());
        const auto m = ok ? MinutyPowrotu(sts, i) : std::nullopt;
        // A day without a value gets a blank column and adds nothing to the sum, so the columns
        // after it keep their places.
        minuty += kolumna(m ? QString::number(*m) : QString());
        suma += m.value_or(0);
    }
    if (konf.PokSumeMinWyg) {
        dni += kolumna(QStringLiteral("Σ"));
        // Without a reading the sum shows the no-data text, since a 0 would look like a real
        // result.
        minuty += kolumna(ok ? QString::number(suma) : BrakDanych());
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
    linie << NazwaKonta(konto)
                 + (konto.Wybrane ? QString() : QCoreApplication::translate("RaportTekst", " (nie wybrane)"));
    linie << Wciecie + TekstStanuZ(sts);
    if (sts.CzytSts == csBlad) {
        // The text may come from the server: its line breaks stay, its escapes do not reach the terminal.
        QString blad = sts.BladTxt;
        // The pair must be replaced before the single carriage return: otherwise "a\r\nb" would
        // get two line breaks instead of one. Control characters are dealt with after that, once
        // the breaks have one form.
        blad = ZastapSterujace(blad.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n'));
        // Further lines of the error get a double indent, so they stand deeper than the block's
        // own lines and cannot be taken for them.
        linie << Wciecie + QCoreApplication::translate("RaportTekst", "Błąd: ")
                     + blad.replace(u'\n', u'\n' + Wciecie + Wciecie);
    } else {
        // Accounts not read yet come this way too; for them the table has no-data marks in place
        // of the day names.
        const bool ok = sts.CzytSts == csOdczytano;
        linie << Wciecie + LiniaKonta(sts, konf);
        linie << Wciecie + QCoreApplication::translate("RysujKonto", "Zostało (z 7dni): ") + TekstZostalo(sts, konf);
        for (const QString &wiersz : Tabela(sts, konf, ok))
            linie << Wciecie + wiersz;
    }
    if (const QString tekst = TekstPrognozy(prognoza); !tekst.isEmpty())
        linie << Wciecie + tekst;
    QStringList ostrzezenia;
    for (const TOstrzezenie o : OstrzezeniaKonta(sts, konf, teraz))
        ostrzezenia << TekstOstrzezenia(o);
    if (!ostrzezenia.isEmpty())
        linie << Wciecie + QCoreApplication::translate("RaportTekst", "Ostrzeżenia: ")
                     + ostrzezenia.join(QStringLiteral(", "));
    // The closing line break matters to RaportTekstowy, which relies on it for the blank line
    // between blocks.
    return linie.join(u'\n') + u'\n';
}

} // namespace

QString RaportTekstowy(const TWynikSprawdzenia &wynik)
{
    const TDaneKont &dane = wynik.Dane;
    if (dane.Konta().isEmpty())
        return QCoreApplication::translate("RaportTekst", "Brak kont.\n");
    // The same indexes serve the blocks and the best account, so the last line cannot name an
    // account the report leaves out.
    const QVector<qsizetype> konta = KontaRaportu(wynik);
    QStringList bloki;
    for (const qsizetype i : konta)
        bloki << BlokKonta(dane.Konto(i), dane.Sts(i), dane.Konf(), wynik.Teraz, wynik.Prognozy.value(i));
    // Last, apart like a block: a script reading the report from its start finds the
    // accounts where they were.
    if (const QString najlepsze = TekstNajlepszego(dane.Konta(), dane.KontaSts(),
                                                   NajlepszeKonto(dane.Konta(), dane.KontaSts(), wynik.Teraz, konta));
        !najlepsze.isEmpty())
        bloki << najlepsze + u'\n';
    // Each block ends in a line break already, so one more between them makes the blank line:
    // "A\n" and "B\n" give "A\n\nB\n".
    return bloki.join(u'\n');
}
