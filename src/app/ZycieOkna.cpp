#include "app/ZycieOkna.h"

TKrokOkna TZycieOkna::Przejdz(TStanOkna stan, TKrokOkna krok)
{
    FStan = stan;
    return krok;
}

TKrokOkna TZycieOkna::Zdarzenie(TZdarzenieOkna zdarzenie)
{
    switch (zdarzenie) {
    case TZdarzenieOkna::Pokazano:
        // Only the first show: the window shown again from the tray starts nothing.
        if (FStan == TStanOkna::Start)
            return Przejdz(TStanOkna::Otwarte, TKrokOkna::PokazDziennik);
        if (FStan == TStanOkna::ZamknijPoStarcie)
            return Przejdz(TStanOkna::Konczy, TKrokOkna::ZamknijPozniej);
        return TKrokOkna::Nic;
    case TZdarzenieOkna::Koniec:
        // Asked before the start-up is through: the close follows the first show.
        if (FStan == TStanOkna::Start || FStan == TStanOkna::ZamknijPoStarcie)
            return Przejdz(TStanOkna::ZamknijPoStarcie, TKrokOkna::Nic);
        if (FStan == TStanOkna::Otwarte || FStan == TStanOkna::Konczy)
            return Przejdz(TStanOkna::Konczy, TKrokOkna::Zamknij);
        return TKrokOkna::Nic;
    case TZdarzenieOkna::Zamkniecie:
        return Zamkniecie(false);
    case TZdarzenieOkna::ZamkniecieDoZasobnika:
        return Zamkniecie(true);
    case TZdarzenieOkna::Ukryto:
        if (FStan != TStanOkna::Zamykanie)
            return TKrokOkna::Nic;
        // A cycle still on the stack ends first, its request given up when the close
        // was let through; the close's last steps follow its end.
        return FCykle == 0 ? Przejdz(TStanOkna::Zakonczona, TKrokOkna::ZamknijIZakoncz)
                           : Przejdz(TStanOkna::Zamknieta, TKrokOkna::ZamknijOkno);
    case TZdarzenieOkna::CyklStart:
        ++FCykle;
        return TKrokOkna::Nic;
    case TZdarzenieOkna::CyklKoniec:
        if (--FCykle == 0 && FStan == TStanOkna::Zamknieta)
            return Przejdz(TStanOkna::Zakonczona, TKrokOkna::Zakoncz);
        return TKrokOkna::Nic;
    }
    return TKrokOkna::Nic;
}

TKrokOkna TZycieOkna::Zamkniecie(bool doZasobnika)
{
    // Once let through, a close stays let through.
    if (Zamykane())
        return TKrokOkna::Przyjmij;
    const bool koniec = FStan == TStanOkna::ZamknijPoStarcie || FStan == TStanOkna::Konczy;
    if (doZasobnika && !koniec)
        return TKrokOkna::DoZasobnika;
    return Przejdz(TStanOkna::Zamykanie, TKrokOkna::Przyjmij);
}
