#include "model/DaneKont.h"

#include <utility>

void TDaneKont::Odswiez() const
{
    if (OdswiezListe)
        OdswiezListe();
}

void TDaneKont::WyczyscSts(qsizetype i)
{
    if (i >= 0 && i < FKontaSts.size()) {
        FKontaSts[i] = TKontoSts{};
        FStanZmieniony = true;
    }
}

void TDaneKont::PrzejmijStan(TDaneKont &zrodlo)
{
    FKontaSts = std::exchange(zrodlo.FKontaSts, {});
    FStanZmieniony = zrodlo.FStanZmieniony;
}

void TDaneKont::ZwolnijLinie(qsizetype i)
{
    if (i < 0 || i >= FKontaSts.size())
        return;
    FKontaSts[i].InfoLinie.reset();
    FKontaSts[i].DaneLinie.reset();
}

void TDaneKont::ZwolnijLinieWybranych()
{
    const qsizetype n = std::min(FKonta.size(), FKontaSts.size());
    for (qsizetype i = 0; i < n; ++i)
        if (FKonta[i].Wybrane)
            ZwolnijLinie(i);
}

void TDaneKont::DopasujStatusy(bool resetuj)
{
    ZwolnijLinieWybranych();
    if (FKontaSts.size() != FKonta.size()) {
        FKontaSts.resize(FKonta.size());
        FStanZmieniony = true;
    }
    if (resetuj)
        for (qsizetype i = 0; i < FKonta.size(); ++i)
            if (FKonta[i].Wybrane)
                WyczyscSts(i);
    Odswiez();
}
