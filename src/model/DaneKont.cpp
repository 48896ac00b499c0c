#include "model/DaneKont.h"

#include <utility>

void TDaneKont::ZmienLiczbeStatusow(qsizetype liczba)
{
    if (FKontaSts.size() != liczba) {
        FKontaSts.resize(liczba);
        FStanZmieniony = true;
    }
}

void TDaneKont::UstawKonta(const TKonta &konta)
{
    FKonta = konta;
    ZmienLiczbeStatusow(FKonta.size());
}

void TDaneKont::UstawStatusy(const TKontaSts &sts)
{
    FKontaSts = sts;
    FStanZmieniony = true;
}

TParaKonta TDaneKont::Para(qsizetype i) const
{
    static const TKontoSts pusty;
    return {FKonta[i], i < FKontaSts.size() ? FKontaSts[i] : pusty};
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
    ZmienLiczbeStatusow(FKonta.size());
    if (resetuj)
        for (qsizetype i = 0; i < FKonta.size(); ++i)
            if (FKonta[i].Wybrane)
                WyczyscSts(i);
    emit ListaZmieniona();
}

void TDaneKont::UzupelnijStatusy()
{
    if (FKontaSts.size() < FKonta.size())
        ZmienLiczbeStatusow(FKonta.size());
}
