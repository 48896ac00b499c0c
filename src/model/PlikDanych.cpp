#include "PlikDanych.h"

#include "Blad.h"
#include "Pliki.h"

#include <QDir>

void CzytajPlikDanych(const QString &nazwa, const std::function<void(const QByteArray &)> &czytaj)
{
    const QByteArray dane = CzytajPlik(nazwa);
    try {
        czytaj(dane);
    } catch (const EBlad &e) {
        const QString kopia = ZachowajKopie(nazwa);
        QString tekst = e.Tekst();
        const QString plik = QDir::toNativeSeparators(nazwa);
        if (!tekst.contains(plik))
            tekst = QStringLiteral("Błąd w pliku %1: %2").arg(plik, tekst);
        tekst += kopia.isEmpty()
            ? QStringLiteral("\nNie udało się zachować kopii pliku; przy zamknięciu programu zostanie on zastąpiony.")
            : QStringLiteral("\nKopię nieczytelnego pliku zachowano jako %1.").arg(QDir::toNativeSeparators(kopia));
        throw EBlad(tekst);
    }
}
