#pragma once

#include "DaneKont.h"

// Accounts in every state the list can show, for the screenshots and the drawing tests.
// `teraz` is the moment they are drawn at.
void WypelnijPrzykladowe(TDaneKont &dane, TDateTime teraz);

enum TPrzyklad {
    pNieczytane,
    pOdczytane,
    pStare,
    pBlad,
    pCzytanie,
    pOstrzezenia,
    pJedenDzien,
    IloscPrzykladow
};
