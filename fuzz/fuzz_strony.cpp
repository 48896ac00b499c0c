// Both page readers on any bytes: decoded as the provider's pages are, or taken as raw
// UTF-16 (lone surrogates included). Besides crashes, a call or a figure out of its
// range stops the run.

#include "model/ini/Cp1250.h"
#include "provider/ListaRozmow.h"
#include "provider/StronaKonta.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t ile)
{
    if (ile == 0)
        return 0;
    const QByteArray bajty(reinterpret_cast<const char *>(dane + 1), qsizetype(ile - 1));
    const QString strona = dane[0] & 1 ? QString(reinterpret_cast<const QChar *>(bajty.constData()), bajty.size() / 2)
                                       : DekodujCp1250(bajty);

    TPolKonta lista;
    CzytajListeRozmow(lista, strona);
    for (const TPolaczenie &p : lista) {
        if (p.Numer.size() > MaksDlugoscNumeru || p.CzasTrw < 0 || p.CzasTrw >= 86400 || p.Koszt < 0)
            std::abort();
    }
    TKontoSts sts;
    CzytajStanKonta(&sts, strona);
    if (sts.ileDaysLeft < 0)
        std::abort();
    return 0;
}
