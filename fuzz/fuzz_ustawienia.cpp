// The INI reader and the settings on top of it, on any bytes. Every key keeps its
// value through the writer's bytes; the settings read, written into the same file
// and read again come back the same.

#include "Sprawdz.h"
#include "model/KonfIni.h"
#include "model/ini/Ini.h"

#include <QLocale>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("TZ", "Europe/Warsaw");
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t ile)
{
    TIniPlik ini = TIniPlik::ZBajtow(QByteArray(reinterpret_cast<const char *>(dane), qsizetype(ile)));

    const TIniPlik kopia = TIniPlik::ZBajtow(ini.DoBajtow());
    Sprawdz(kopia.DoBajtow() == ini.DoBajtow(), "plik wraca z zapisu bajt w bajt");
    Sprawdz(kopia.Sekcje() == ini.Sekcje(), "te same sekcje po zapisie");
    for (const QString &s : ini.Sekcje())
        for (const QString &k : ini.Klucze(s))
            Sprawdz(kopia.CzytajTekst(s, k) == ini.CzytajTekst(s, k), "ta sama wartość klucza po zapisie");

    TKonf konf;
    TDateTime ostatni = -1;
    CzytajUstawienia(ini, konf, ostatni);
    ZapiszUstawienia(ini, konf, ostatni);
    const TIniPlik zapisany = TIniPlik::ZBajtow(ini.DoBajtow());
    TKonf konf2;
    TDateTime ostatni2 = -2;
    CzytajUstawienia(zapisany, konf2, ostatni2);
    Sprawdz(konf2 == konf, "ustawienia wracają z zapisu takie same");
    Sprawdz(ostatni2 == ostatni, "czas ostatniego czytania wraca z zapisu taki sam");
    return 0;
}
