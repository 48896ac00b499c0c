#include "PlikDanych.h"

#include "Pliki.h"

#include <QDir>
#include <QFileInfo>

void CzytajPlikDanych(const QString &nazwa, const std::function<QString(const QByteArray &)> &czytaj)
{
    QString strata;
    try {
        strata = czytaj(CzytajPlik(nazwa));
    } catch (const EBlad &e) {
        const QString kopia = ZachowajKopie(nazwa);
        QString tekst = e.Tekst();
        const QString plik = QDir::toNativeSeparators(nazwa);
        if (!tekst.contains(plik))
            tekst = QStringLiteral("Błąd w pliku %1: %2").arg(plik, tekst);
        if (kopia.isEmpty())
            tekst += QStringLiteral("\nNie udało się zachować kopii pliku; przy zamknięciu programu zostanie on zastąpiony.");
        else if (QFileInfo::exists(nazwa))
            tekst += QStringLiteral("\nKopię nieczytelnego pliku zachowano jako %1.").arg(QDir::toNativeSeparators(kopia));
        else
            tekst += QStringLiteral("\nNieczytelny plik przeniesiono do %1.").arg(QDir::toNativeSeparators(kopia));
        throw EBlad(tekst);
    }
    if (strata.isEmpty())
        return;
    const QString kopia = ZachowajKopie(nazwa);
    QString tekst = QStringLiteral("Plik %1 zawiera dane, których program nie odczytuje (%2); "
                                   "przy zamknięciu programu zostanie zapisany bez nich.")
                        .arg(QDir::toNativeSeparators(nazwa), strata);
    if (kopia.isEmpty())
        tekst += QStringLiteral("\nNie udało się zachować kopii pliku.");
    else
        tekst += QStringLiteral("\nKopię pliku zachowano jako %1.").arg(QDir::toNativeSeparators(kopia));
    throw EStrataDanych(tekst);
}
