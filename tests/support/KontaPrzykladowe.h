#pragma once

#include "model/DaneKont.h"

// An account with the login "jan" and the password "tajne", scrambled as stored.
TKonto KontoTestowe(const QString &nazwa, const QString &domena, bool wybrane = true);

// Accounts in every state the list can show, for the screenshots and the drawing tests.
// `teraz` is the moment they are drawn at.
void WypelnijPrzykladowe(TDaneKont &dane, TDateTime teraz);

enum TPrzyklad { pNieczytane, pOdczytane, pStare, pBlad, pCzytanie, pOstrzezenia, pJedenDzien, IloscPrzykladow };
