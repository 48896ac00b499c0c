// The update server's file on any bytes: a verdict only for a file of the product,
// its web page one whole line, handed on only when it is a web address.

#include "Sprawdz.h"
#include "provider/NowaWersjaPlik.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t ile)
{
    const QByteArray tresc(reinterpret_cast<const char *>(dane), qsizetype(ile));
    for (const QString &biezaca : {QStringLiteral("1.0.0.0"), QString()}) {
        const TPlikWersji w = OcenPlikWersji(tresc, biezaca);
        if (w.Wynik == wsBlad) {
            Sprawdz(w.Adres.isEmpty(), "bez oceny nie ma adresu");
            continue;
        }
        Sprawdz(tresc.size() >= 8 && tresc.left(8).toUpper() == "KESTROVA", "ocena tylko dla pliku programu");
        Sprawdz(!w.Adres.contains(u'\r') && !w.Adres.contains(u'\n'), "adres to jedna linia");
        if (AdresWww(w.Adres))
            Sprawdz(w.Adres.startsWith(QStringLiteral("http"), Qt::CaseInsensitive), "do przeglądarki tylko http(s)");
    }
    return 0;
}
