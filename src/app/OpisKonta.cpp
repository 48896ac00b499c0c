#include "OpisKonta.h"

#include <QStringList>

QString OpisKonta(const TPozycjaKonta &poz)
{
    const TKontoSts &sts = poz.sts;
    QStringList czesci{TekstStanuZ(sts)};
    if (sts.CzytSts == csBlad) {
        const QString blad = sts.BladTxt.simplified();
        czesci << (blad.isEmpty() ? QStringLiteral("błąd") : QStringLiteral("błąd: ") + blad);
        return czesci.join(QStringLiteral("; "));
    }
    czesci << QStringLiteral("Konto: ") + TekstSalda(sts)
           << TekstDni(sts) + TekstKoncaDarmowych(sts, poz.konf)
           << QStringLiteral("Zostało (z 7dni): ") + TekstZostalo(sts, poz.konf);
    if (OstrzezenieKasa(sts, poz.konf))
        czesci << QStringLiteral("niskie saldo");
    if (OstrzezenieDni(sts, poz.konf))
        czesci << QStringLiteral("mało dni");
    if (StanNieaktualny(sts, poz.teraz))
        czesci << QStringLiteral("dane nieaktualne");
    return czesci.join(QStringLiteral("; "));
}
