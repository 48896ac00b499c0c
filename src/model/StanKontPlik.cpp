#include "StanKontPlik.h"

#include "DaneKont.h"
#include "Komunikat.h"
#include "PlikDanych.h"
#include "Pliki.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>

QString PlikStanu() { return KatalogProgramu() + QStringLiteral("KontaSts.kes"); }

void TDaneKont::WczytajStanKont(IKomunikat &komunikat)
{
    FKontaSts.clear();
    const QString nazwa = PlikStanu();
    if (!QFileInfo::exists(nazwa))
        return;
    komunikat.Pokaz(QCoreApplication::translate("StanKontPlik", "Czytam dane..."));
    const auto ukryj = qScopeGuard([&komunikat] { komunikat.Ukryj(); }); // on every way out, an error included
    CzytajPlikDanych(nazwa, [&](const QByteArray &dane) { return StanZBajtow(dane, nazwa, FKontaSts, komunikat); });
}

void TDaneKont::ZapiszStanKont(IKomunikat &komunikat)
{
    if (!FKonf.ZapisujStanKont) {
        UsunPlik(PlikStanu());
        return;
    }
    komunikat.Pokaz(QCoreApplication::translate("StanKontPlik", "Zapisuje dane..."));
    const auto ukryj = qScopeGuard([&komunikat] { komunikat.Ukryj(); }); // on every way out, an error included
    ZapiszPlik(PlikStanu(), StanDoBajtow(FKontaSts, komunikat));
}
