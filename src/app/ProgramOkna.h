#pragma once

class TBlokadaKatalogu;

// The program with its window: opens the display (or says in one line why it cannot and
// ends with status 1), takes the data directory and runs the main window until its
// close sequence is through. Returns the exit status. With `wZasobniku` the window
// starts hidden in the tray when the tray icon is shown. When a window already runs on
// the data directory, it is asked to show itself (and to read, for /C) and the program
// ends with status 0, having written nothing.
int UruchomOkno(int &argc, char **argv, bool wZasobniku = false);

// How long a second start waits for the running window's answer before it says, as
// when none answers, that the directory is taken.
inline constexpr int CzasNaOdpowiedz = 1200; // ms

// Takes the data directory for the window. When another Kestrova holds it, says so in a
// message box and returns false: the window must then end without writing anything.
bool ZajmijKatalogOkna(TBlokadaKatalogu &blokada);

// The data directory cannot be used (KatalogDanych.h): says why on standard error and in
// a message box, and returns false: the window must then end.
bool KatalogOknaUzyteczny();
