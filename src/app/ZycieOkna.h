#pragma once

// The main window's life from its first show to the end of the program. Every close,
// from a signal, the session manager, the tray or the close box, moves it on here.
enum class TStanOkna {
    Start,            // not shown yet: the first show runs the start-up
    ZamknijPoStarcie, // the end was asked for before the start-up was through
    Otwarte,
    Konczy,     // the end was asked for: the close goes through, also where the close box goes to the tray
    Zamykanie,  // the close was let through; the close sequence runs once the window is hidden
    Zamknieta,  // the close sequence has written; its last steps wait for the cycle on the stack
    Zakonczona, // the program may end
};

enum class TZdarzenieOkna {
    Pokazano,              // the window was shown; the first show ends the start-up
    Koniec,                // the program is to end: a signal, the session manager, the tray's command
    Zamkniecie,            // the window's close, which the tray would not take
    ZamkniecieDoZasobnika, // the window's close where the tray icon is shown and the setting sends it there
    Ukryto,                // the window was hidden, or a hidden window's close was let through
    CyklStart,             // a read cycle on the stack begins
    CyklKoniec,            // and ends
};

// What the window does for an event.
enum class TKrokOkna {
    Nic,
    PokazDziennik,   // once the show is through: the log of a run without a person
    ZamknijPozniej,  // close once the show is through
    Zamknij,         // close now
    DoZasobnika,     // the close is refused and the window hides in the tray
    Przyjmij,        // the close is let through: the cycle gives its request up
    ZamknijOkno,     // the close sequence; its last steps wait for the cycle on the stack
    ZamknijIZakoncz, // the close sequence and its last steps
    Zakoncz,         // the close's last steps
};

class TZycieOkna {
public:
    [[nodiscard]] TKrokOkna Zdarzenie(TZdarzenieOkna zdarzenie);

    TStanOkna Stan() const { return FStan; }
    // The close was let through. From then on the window starts nothing and opens no
    // box of its own: nobody may be left to answer one.
    bool Zamykane() const { return FStan >= TStanOkna::Zamykanie; }
    bool Zamknieta() const { return FStan >= TStanOkna::Zamknieta; }
    // Read cycles on the stack.
    int Cykle() const { return FCykle; }

private:
    TKrokOkna Zamkniecie(bool doZasobnika);
    TKrokOkna Przejdz(TStanOkna stan, TKrokOkna krok);

    TStanOkna FStan = TStanOkna::Start;
    int FCykle = 0;
};
