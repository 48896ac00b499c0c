#include "provider/CyklCzytania.h"

#include "model/Liczebnik.h"
#include "provider/OknoCzytania.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <cstdlib>

QString SlowoMinut(std::int32_t w)
{
    if (w == 1)
        return QStringLiteral("minutę");
    switch (std::abs(w % 10)) {
    case 2:
    case 3:
    case 4:
        return QStringLiteral("minuty");
    default:
        return QStringLiteral("minut");
    }
}

QString PytanieZbytCzeste(std::int32_t w)
{
    const QString przerwa = QStringLiteral("\n\r");
    const QString polski = QStringLiteral("Niektóre konta były czytane mniej niż ") + QString::number(w) + u' '
                           + SlowoMinut(w) + QStringLiteral(" temu.");
    return Liczebnik("CyklCzytania",
                     QT_TRANSLATE_N_NOOP("CyklCzytania", "Niektóre konta były czytane mniej niż %n minut temu."), w,
                     polski)
           + przerwa + QCoreApplication::translate("CyklCzytania", "Zbyt częste czytanie danych nie jest zalecane.")
           + przerwa + QCoreApplication::translate("CyklCzytania", "Czy chcesz kontynuować?");
}

TCyklCzytania::TCyklCzytania(TDaneKont &dane, const TMaski &maski, IOknoCzytania &okno)
    : FSesja(dane, maski, okno), FDane(dane), FOkno(okno)
{
}

bool CzytanieZaWczesnie(const TKonf &konf, TDateTime lastCzyt, TDateTime teraz)
{
    if (!konf.OstrzCzCzyt || !konf.ZapisujStanKont)
        return false;
    // Without sign, so a clock set back also asks. Whole minutes, truncated, of the
    // whole milliseconds the times hold, so that no rounding dust of the day fractions
    // takes a minute off; kept in floating point so no stored time can overflow.
    const double minuty = std::trunc(MilisekundyMiedzy(lastCzyt, teraz) / 60000.0);
    return minuty < konf.OstrzCzCzytWart;
}

bool TCyklCzytania::CzytanieZbytCzeste()
{
    const TKonf &konf = FDane.Konf();
    if (!CzytanieZaWczesnie(konf, FDane.LastCzyt(), Teraz()))
        return false;
    return !FOkno.Potwierdz(PytanieZbytCzeste(konf.OstrzCzCzytWart));
}

void TCyklCzytania::UstawKontrolki(bool czytanie)
{
    TKontrolki k;
    k.Ustawienia1 = !czytanie;
    k.bbCzytajDane = k.Ustawienia1;
    k.Pokabilling1 = !czytanie;
    k.bbPrzerwij = czytanie;
    FOkno.UstawKontrolki(k);
}

void TCyklCzytania::CzytajDane(bool zOstrzezeniem)
{
    // The window handles events inside a cycle; a second cycle there would reset the
    // records under the first and hand the controls back before it ends.
    if (FCzyta || (zOstrzezeniem && CzytanieZbytCzeste()))
        return;
    FCzyta = true;
    const auto koniec = qScopeGuard([this] { FCzyta = false; });
    FDane.UstawLastCzyt(Teraz());
    FBiezaceKonto = -1;
    FOkno.UstawPrzerwanie(false);
    UstawKontrolki(true);

    const int zaznaczona = FOkno.ZaznaczonaPozycja();
    try {
        CzytajWybrane();
    } catch (...) {
        Zakoncz(zaznaczona);
        throw;
    }
    Zakoncz(zaznaczona);
    // Nobody is left to look at the view of a program that is ending.
    if (!FKoniec && FOkno.BillingPoZakonczeniu())
        FOkno.PokazBilling();
}

void TCyklCzytania::Przerwij()
{
    FOkno.UstawPrzerwanie(true);
    FSesja.PrzerwijZapytanie();
}

void TCyklCzytania::ZakonczZapytanie()
{
    FKoniec = true;
    FOkno.UstawPrzerwanie(true);
    FSesja.ZakonczZapytanie();
}

void TCyklCzytania::CzytajWybrane()
{
    // Shared with the records until the reading changes them.
    FPoprzednie = FDane.KontaSts();
    FDane.DopasujStatusy(true);
    // The session fills the records in by hand.
    FDane.ZmienionoStan();
    FCzytane.clear();
    for (qsizetype i = 0; i < FDane.KontaSts().size(); ++i) {
        FBiezaceKonto = i;
        if (!FDane.Konto(i).Wybrane)
            continue;
        FProba = 0;
        FOkno.ZaznaczPozycje(int(i));
        FCzytane.append(i);
        do {
            CzytajKonto(i);
            ++FProba;
        } while (!FOkno.Przerwano() && FDane.Sts(i).CzytSts != csOdczytano && FProba <= FDane.Konf().IloscProbCzytD);
        FProba = 0;
        if (FOkno.Przerwano())
            break;
    }
}

void TCyklCzytania::Zakoncz(int zaznaczona)
{
    // As the reading left them: a close that comes while the window handles its events
    // below found the reading over.
    const bool koniec = FKoniec;
    const bool przerwano = FOkno.Przerwano();
    FProba = 0;
    FOkno.ZaznaczPozycje(zaznaczona);
    UstawKontrolki(false);
    FOkno.PokazStatus(0);
    if (koniec) {
        PrzywrocNieprzeczytane();
    } else if (przerwano) {
        for (qsizetype i = std::max<qsizetype>(FBiezaceKonto, 0); i < FDane.KontaSts().size(); ++i) {
            if (i < FDane.Konta().size() && FDane.Konto(i).Wybrane) {
                FDane.Sts(i).CzytSts = csBlad;
                FDane.Sts(i).BladTxt = QCoreApplication::translate("CyklCzytania", "Przerwano");
            }
        }
    }
    FPoprzednie.clear();
    FOkno.CyklZakonczony(FCzytane);
    FOkno.OdswiezListe();
}

void TCyklCzytania::PrzywrocNieprzeczytane()
{
    for (qsizetype i = std::max<qsizetype>(FBiezaceKonto, 0); i < FDane.KontaSts().size(); ++i) {
        if (i >= FDane.Konta().size() || !FDane.Konto(i).Wybrane || FDane.Sts(i).CzytSts == csOdczytano)
            continue;
        FDane.Sts(i) = FPoprzednie.value(i);
        FCzytane.removeOne(i);
    }
}
