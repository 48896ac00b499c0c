// The accounts file on any bytes. Whatever the reader takes (the accounts before a
// fault included) must come back the same from what the writer makes of it.

#include "Sprawdz.h"
#include "model/KontaPlik.h"
#include "model/ini/Blad.h"

#include <QLocale>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t ile)
{
    const QByteArray bajty(reinterpret_cast<const char *>(dane), qsizetype(ile));
    TKonta konta;
    try {
        KontaZBajtow(bajty, QStringLiteral("Konta.kes"), konta);
    } catch (const EBlad &) {
    }
    const QByteArray zapis = KontaDoBajtow(konta);
    TKonta ponownie;
    try {
        KontaZBajtow(zapis, QStringLiteral("Konta.kes"), ponownie);
    } catch (const EBlad &) {
        Sprawdz(false, "zapisany plik kont czyta się bez błędu");
    }
    Sprawdz(ponownie == konta, "konta wracają z zapisu takie same");
    return 0;
}
