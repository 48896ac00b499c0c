#pragma once

#include "model/DaneKont.h"
#include "model/Obserwacja.h"

#include <QObject>
#include <functional>
#include <utility>

class QTimer;

// What one tick of the schedule does.
enum class TKrokPlanu {
    Czekaj, // the interval since the last cycle's start has not passed, or the schedule is off
    Czytaj,
    Pomin, // due, but the too-frequent rule would ask: the next tick tries again
    Odloz, // due while a cycle, a modal dialog or the account editor is open
};

// The tick at `teraz`, the last cycle having started at `lastCzyt`, whoever started it.
TKrokPlanu KrokPlanu(const TObserwacja &obs, const TKonf &konf, TDateTime lastCzyt, TDateTime teraz, bool zajete);

// The schedule: a timer that looks at the wall clock every half minute, so the first
// tick after a suspend reads when the interval passed while the machine slept.
class TPlanCzytania : public QObject {
    Q_OBJECT
public:
    TPlanCzytania(const TDaneKont &dane, const TObserwacja &obs, QObject *rodzic = nullptr);

    static constexpr int OkresTykniecia = 30000; // ms

    // A cycle, a modal dialog or the account editor is open.
    void UstawZajete(std::function<bool()> zajete) { FZajete = std::move(zajete); }
    // Starts a cycle, without the too-frequent question.
    void UstawCzytaj(std::function<void()> czytaj) { FCzytaj = std::move(czytaj); }

    // Runs the timer while the settings ask for a schedule.
    void Uruchom();
    // Stops the timer whatever the settings: the window is closing.
    void Zatrzymaj();
    TKrokPlanu Tyknij();
    // A reading asked from outside: now, or once what keeps the window busy has ended.
    void CzytajNaZadanie();
    // What kept a due tick or an asked reading waiting has ended: it runs now.
    void KoniecZajetosci();
    bool Odlozony() const { return FOdlozony; }

private:
    QTimer *FTimer;
    std::function<bool()> FZajete = [] { return false; };
    std::function<void()> FCzytaj = [] {};
    const TDaneKont &FDane;
    const TObserwacja &FObs;
    bool FOdlozony = false;
    bool FZadane = false;
};
