/*
 * Account states are loaded from and saved to the status file, with FStanZmieniony telling whether
 * the file may differ from the records in memory. OdczytajStanKont raises the flag, and only a
 * complete reading passed to ZakonczOdczytStanu, or a successful save, lowers it here.
 */
#include "model/StanKontPlik.h"

#include "model/DaneKont.h"
#include "model/Komunikat.h"
#include "model/KonfIni.h"
#include "model/PlikDanych.h"
#include "model/ini/Blad.h"
#include "model/ini/Pliki.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>

QString PlikStanu() { return KatalogProgramu() + QStringLiteral("KontaSts.kes"); }

void TDaneKont::WczytajStanKont(IKomunikat &komunikat) { WczytajStanKont(komunikat, PlikStanu()); }

void TDaneKont::WczytajStanKont(IKomunikat &komunikat, const QString &nazwa)
{
    // Without a file the records are still cleared, but no notifier is shown.
    if (!QFileInfo::exists(nazwa)) {
        OdczytajStanKont(nazwa, komunikat);
        return;
    }
    komunikat.Pokaz(QCoreApplication::translate("StanKontPlik", "Czytam dane..."));
    const auto ukryj = qScopeGuard([&komunikat] { komunikat.Ukryj(); }); // on every way out, an error included
    ZakonczOdczytStanu(nazwa, OdczytajStanKont(nazwa, komunikat));
}

std::optional<TOdczytPliku> TDaneKont::OdczytajStanKont(const QString &nazwa, IKomunikat &komunikat)
{
    FKontaSts.clear();
    // Only a file read whole, with nothing left out, holds the records as they are.
    FStanZmieniony = true;
    if (!QFileInfo::exists(nazwa))
        return std::nullopt;
    return OdczytajPlikDanych(nazwa,
                              [&](const QByteArray &dane) { return StanZBajtow(dane, nazwa, FKontaSts, komunikat); });
}

void TDaneKont::ZakonczOdczytStanu(const QString &nazwa, const std::optional<TOdczytPliku> &odczyt)
{
    // No file was there: the flag stays raised, so the next save creates one.
    if (!odczyt)
        return;
    // Raises on a fault or on left-out data, which skips the line below.
    ZakonczOdczytPliku(nazwa, *odczyt);
    FStanZmieniony = false;
}

void TDaneKont::ZapiszStanKont(IKomunikat &komunikat)
{
    // The raised flag makes a save follow once the setting is on again.
    if (!FKonf.ZapisujStanKont) {
        UsunPlik(PlikStanu());
        FStanZmieniony = true;
        return;
    }
    komunikat.Pokaz(QCoreApplication::translate("StanKontPlik", "Zapisuje dane..."));
    const auto ukryj = qScopeGuard([&komunikat] { komunikat.Ukryj(); }); // on every way out, an error included
    ZapiszPlik(PlikStanu(), StanDoBajtow(FKontaSts, komunikat, &FBajtyStanu));
    // Not reached when the write raises, so a later call tries again.
    FStanZmieniony = false;
}

void TDaneKont::ZapiszZmianyStanu(IKomunikat &komunikat)
{
    // With the setting off the call goes on even without changes, because ZapiszStanKont then
    // deletes the file.
    if (FKonf.ZapisujStanKont && !FStanZmieniony)
        return;
    ZapiszStanKont(komunikat);
}

void TDaneKont::ZapiszPoCyklu()
{
    QStringList bledy;
    // A failed step does not stop the next one; two failures give one error with both texts on
    // separate lines.
    const auto krok = [&bledy](auto &&zapisz) {
        try {
            zapisz();
        } catch (const std::exception &e) {
            bledy << TekstBledu(e);
        }
    };
    if (FKonf.ZapisujStanKont && FStanZmieniony)
        krok([this] {
            // Nobody waits for this write: no notifier comes up after every cycle.
            TBrakKomunikatu cisza;
            ZapiszStanKont(cisza);
        });
    krok([this] { ZapiszCzasCzytania(PlikUstawien(), FLastCzyt); });
    if (!bledy.isEmpty())
        throw EBlad(bledy.join(u'\n'));
}
