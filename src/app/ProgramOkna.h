#pragma once

class TBlokadaKatalogu;

// The program with its window: opens the display (or says in one line why it cannot and
// ends with status 1), takes the data directory and runs the main window until its
// close sequence is through. Returns the exit status.
int UruchomOkno(int &argc, char **argv);

// Takes the data directory for the window. When another Kestrova holds it, says so in a
// message box and returns false: the window must then end without writing anything.
bool ZajmijKatalogOkna(TBlokadaKatalogu &blokada);

// The data directory cannot be used (KatalogDanych.h): says why on standard error and in
// a message box, and returns false: the window must then end.
bool KatalogOknaUzyteczny();
