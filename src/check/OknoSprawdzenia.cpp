#include "check/OknoSprawdzenia.h"

#include "check/Wyjscie.h"
#include "model/DaneKont.h"

#include <QCoreApplication>

TOknoSprawdzenia::TOknoSprawdzenia(const TDaneKont &dane, bool postep, int doPrzeczytania)
    : FDane(dane), FPostep(postep), FDoPrzeczytania(doPrzeczytania)
{
}

void TOknoSprawdzenia::PrzetworzKomunikaty() { QCoreApplication::processEvents(); }

void TOknoSprawdzenia::ZaznaczPozycje(int index)
{
    // The cycle selects each account as it starts on it, and the old selection at the end.
    if (index < 0 || index >= FDane.Konta().size() || !FPostep)
        return;
    ++FCzytane;
    Pisz(stderr, QCoreApplication::translate("OknoSprawdzenia", "Czytam konto %1/%2: %3")
                         .arg(FCzytane)
                         .arg(FDoPrzeczytania)
                         .arg(NazwaKonta(FDane.Konto(index)))
                     + u'\n');
}

void TOknoSprawdzenia::CyklZakonczony(const QVector<qsizetype> &czytane)
{
    if (FPoCyklu)
        FPoCyklu(czytane);
}

bool TOknoSprawdzenia::Potwierdz(const QString &)
{
    // Nobody to ask: a script must never hammer the provider.
    FZbytCzeste = true;
    return false;
}
