#include "model/Billing.h"

#include "model/DaneKont.h"
#include "model/ini/Cp1250.h"
#include "model/ini/Pliki.h"

#include <QFileInfo>

QString PoprawNazwePliku(const QString &tekst, const QString &zamiennik)
{
    static const QString gZakazane = QStringLiteral("\"*/:<>?\\|");
    QString wynik;
    wynik.reserve(tekst.size());
    for (QChar c : tekst) {
        if (gZakazane.contains(c))
            wynik += zamiennik;
        else
            wynik += c;
    }
    return wynik;
}

QByteArray TrescBillingu(const TKontoSts &sts)
{
    QString tekst;
    for (const auto *lista : {&sts.InfoLinie, &sts.DaneLinie}) {
        if (!lista->has_value())
            continue;
        for (const QString &linia : **lista)
            tekst += linia + QStringLiteral("\r\n");
        tekst += QStringLiteral("\r\n");
    }
    return KodujCp1250(tekst);
}

QString KatalogBillingow() { return KatalogProgramu() + QStringLiteral("Billingi/"); }

void TDaneKont::ZapiszBilling(qsizetype index)
{
    if (!FKonf.ZapisujLogPoCzyt || index < 0 || index >= FKonta.size() || index >= FKontaSts.size())
        return;
    const QString katalog = KatalogBillingow();
    // A link in its place would send the files elsewhere: a directory of our own replaces it.
    if (const QString bezUkosnika = katalog.chopped(1); QFileInfo(bezUkosnika).isSymLink())
        UsunPlik(bezUkosnika);
    // A directory that cannot be made shows up as the failure to write the file.
    UtworzKatalog(katalog);
    const QString nazwa =
        katalog + PoprawNazwePliku(NazwaKonta(FKonta[index]), QStringLiteral("_")) + QStringLiteral(".txt");
    ZapiszPlik(nazwa, TrescBillingu(FKontaSts[index]));
}
