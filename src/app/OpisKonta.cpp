/*
 * Turns one account's record into a single spoken line: the state first, then either the read
 * error alone or the figures, followed by the warnings that apply.
 */
#include "app/OpisKonta.h"

#include <QCoreApplication>
#include <QStringList>

QString OpisKonta(const TPozycjaKonta &poz)
{
    const TKontoSts &sts = poz.sts;
    QStringList czesci{TekstStanuZ(sts)};
    // A failed reading returns early, so no figures or warnings are read out beside the error; a
    // message of nothing but white space leaves the bare word.
    if (sts.CzytSts == csBlad) {
        const QString blad = sts.BladTxt.simplified();
        czesci << (blad.isEmpty() ? QCoreApplication::translate("OpisKonta", "błąd")
                                  : QCoreApplication::translate("OpisKonta", "błąd: ") + blad);
        return czesci.join(QStringLiteral("; "));
    }
    // Translations are found by context and source text together, so changing either here loses
    // them.
    czesci << QCoreApplication::translate("RysujKonto", "Konto: ") + TekstSalda(sts)
           << TekstDni(sts) + TekstKoncaDarmowych(sts, poz.konf)
           << QCoreApplication::translate("RysujKonto", "Zostało (z 7dni): ") + TekstZostalo(sts, poz.konf);
    if (OstrzezenieKasa(sts, poz.konf))
        czesci << QCoreApplication::translate("OpisKonta", "niskie saldo");
    if (OstrzezenieDni(sts, poz.konf))
        czesci << QCoreApplication::translate("OpisKonta", "mało dni");
    if (StanNieaktualny(sts, poz.teraz))
        czesci << QCoreApplication::translate("OpisKonta", "dane nieaktualne");
    return czesci.join(QStringLiteral("; "));
}
