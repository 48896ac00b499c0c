#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// How the server answers one page of an account.
enum class EOdpowiedz {
    Ok,
    Przekierowanie,
    Blad500,
    Zerwanie,
    Cisza,
    BezKonca,
    Kapanie,
    OgromnaDlugosc,
    Powod,           // a status line with the account's reason phrase
    OgromnyNaglowek, // one header line of 20 MB
    MasaCiastek,     // thousands of Set-Cookie lines
};

// The n-th request of a page gets the n-th answer; the last one repeats.
struct TOdpowiedzStrony {
    QList<EOdpowiedz> rodzaje{EOdpowiedz::Ok};
    int opoznienieMs = 0;
};

struct TFakeRozmowa {
    QString data, czas, numer, czasTrw, koszt;
};

// One account of the fixture file; see README.md for the JSON layout.
struct TFakeKonto {
    QString domena;
    QString login;
    QString haslo;
    bool maSaldo = false;
    QString saldo;
    bool maDni = false;
    QString dni;
    QList<TFakeRozmowa> rozmowy;
    QString tekstZlegoHasla;
    bool maStrone = false;
    QByteArray strona; // served verbatim as the call list page
    QByteArray powod;  // the reason phrase of the "reason" answer, bytes as sent
    TOdpowiedzStrony logowanie, lista, wylogowanie;
};

// Reads the fixture; throws std::runtime_error with the reason.
QList<TFakeKonto> WczytajFixture(const QString &plik);
