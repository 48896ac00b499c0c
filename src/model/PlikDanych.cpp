/*
 * Reading a data file is split into an attempt that only records its outcome and a conclusion that
 * turns this outcome into a copy on disk and an exception. CzytajPlikDanych runs both at once. The
 * outcome passes between them as a TOdczytPliku, in which a stored error takes precedence over a
 * note of what was left out.
 */
#include "model/PlikDanych.h"

#include "model/ini/Pliki.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

TOdczytPliku OdczytajPlikDanych(const QString &nazwa, const std::function<QString(const QByteArray &)> &czytaj)
{
    TOdczytPliku odczyt;
    try {
        odczyt.Strata = czytaj(CzytajPlik(nazwa));
    } catch (const EBlad &) {
        // Only EBlad is held for later; another exception from `czytaj` goes straight to the
        // caller, and no copy is made.
        odczyt.Blad = std::current_exception();
    }
    return odczyt;
}

void CzytajPlikDanych(const QString &nazwa, const std::function<QString(const QByteArray &)> &czytaj)
{
    ZakonczOdczytPliku(nazwa, OdczytajPlikDanych(nazwa, czytaj));
}

void ZakonczOdczytPliku(const QString &nazwa, const TOdczytPliku &odczyt)
{
    try {
        if (odczyt.Blad)
            std::rethrow_exception(odczyt.Blad);
    } catch (const EBlad &e) {
        const QString kopia = QDir::toNativeSeparators(ZachowajKopie(nazwa));
        QString tekst = e.Tekst();
        const QString plik = QDir::toNativeSeparators(nazwa);
        // The error from CzytajPlik already holds the path in this native form, so it is not named
        // twice.
        if (!tekst.contains(plik))
            tekst = QCoreApplication::translate("PlikDanych", "Błąd w pliku %1: %2").arg(plik, tekst);
        // An empty name means nothing was kept; otherwise the original still being there tells a
        // copy from a move.
        if (kopia.isEmpty())
            tekst += u'\n'
                     + QCoreApplication::translate("PlikDanych", "Nie udało się zachować kopii pliku; przy "
                                                                 "zamknięciu programu zostanie on zastąpiony.");
        else if (QFileInfo::exists(nazwa))
            tekst +=
                u'\n'
                + QCoreApplication::translate("PlikDanych", "Kopię nieczytelnego pliku zachowano jako %1.").arg(kopia);
        else
            tekst +=
                u'\n' + QCoreApplication::translate("PlikDanych", "Nieczytelny plik przeniesiono do %1.").arg(kopia);
        throw EBlad(tekst);
    }
    if (odczyt.Strata.isEmpty())
        return;
    const QString kopia = QDir::toNativeSeparators(ZachowajKopie(nazwa));
    QString tekst =
        QCoreApplication::translate("PlikDanych", "Plik %1 zawiera dane, których program nie odczytuje (%2); "
                                                  "przy zamknięciu programu zostanie zapisany bez nich.")
            .arg(QDir::toNativeSeparators(nazwa), odczyt.Strata);
    if (kopia.isEmpty())
        tekst += u'\n' + QCoreApplication::translate("PlikDanych", "Nie udało się zachować kopii pliku.");
    else
        tekst += u'\n' + QCoreApplication::translate("PlikDanych", "Kopię pliku zachowano jako %1.").arg(kopia);
    // Derived from EBlad, so a caller that treats the notice differently must catch it first.
    throw EStrataDanych(tekst);
}
