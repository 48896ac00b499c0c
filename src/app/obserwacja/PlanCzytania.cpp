/*
 * Decides on a timer when the next reading starts. KrokPlanu is the pure rule over settings and
 * times; TPlanCzytania feeds it the current values and calls FCzytaj when it says so. A due tick
 * that meets a busy window is remembered in FOdlozony, a reading asked from outside in FZadane,
 * and KoniecZajetosci picks both up.
 */
#include "app/obserwacja/PlanCzytania.h"

#include "provider/CyklCzytania.h"

#include <QTimer>

TKrokPlanu KrokPlanu(const TObserwacja &obs, const TKonf &konf, TDateTime lastCzyt, TDateTime teraz, bool zajete)
{
    const std::int32_t odstep = OdstepCzytania(obs, konf);
    if (odstep == 0)
        return TKrokPlanu::Czekaj;
    // The sign comes from the comparison. With an interval of 10, a start at 12:00 seen at 12:07
    // gives 7 and waits; a clock set back to 11:50 gives -10 and goes on to the checks below.
    const double minuty = (teraz >= lastCzyt ? 1 : -1) * MilisekundyMiedzy(lastCzyt, teraz) / 60000.0;
    // A clock set back behind the last start tells nothing of the time gone by: then
    // the too-frequent rule decides, as it does for the button.
    if (minuty >= 0 && minuty < odstep)
        return TKrokPlanu::Czekaj;
    if (zajete)
        return TKrokPlanu::Odloz;
    if (CzytanieZaWczesnie(konf, lastCzyt, teraz))
        return TKrokPlanu::Pomin;
    return TKrokPlanu::Czytaj;
}

TPlanCzytania::TPlanCzytania(const TDaneKont &dane, const TObserwacja &obs, QObject *rodzic)
    : QObject(rodzic), FTimer(new QTimer(this)), FDane(dane), FObs(obs)
{
    FTimer->setObjectName(QStringLiteral("TimerObserwacji"));
    FTimer->setInterval(OkresTykniecia);
    connect(FTimer, &QTimer::timeout, this, &TPlanCzytania::Tyknij);
}

void TPlanCzytania::Uruchom()
{
    if (OdstepCzytania(FObs, FDane.Konf()) == 0) {
        FTimer->stop();
        FOdlozony = false;
    } else if (!FTimer->isActive()) {
        FTimer->start();
    }
}

void TPlanCzytania::Zatrzymaj() { FTimer->stop(); }

TKrokPlanu TPlanCzytania::Tyknij()
{
    const TKrokPlanu krok = KrokPlanu(FObs, FDane.Konf(), FDane.LastCzyt(), Teraz(), FZajete());
    FOdlozony = krok == TKrokPlanu::Odloz;
    if (krok == TKrokPlanu::Czytaj)
        FCzytaj();
    return krok;
}

void TPlanCzytania::CzytajNaZadanie()
{
    FZadane = true;
    KoniecZajetosci();
}

void TPlanCzytania::KoniecZajetosci()
{
    // The request is cleared before the call, so a reading that comes back here does not start a
    // second one.
    if (FZadane && !FZajete()) {
        FZadane = false;
        FCzytaj();
    } else if (FOdlozony) {
        Tyknij();
    }
}
