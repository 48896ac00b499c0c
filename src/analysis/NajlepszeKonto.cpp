/*
 * Picks the account to call from in one pass that remembers the best index so far, and words the
 * result for display. The overload without candidates lists every index and hands it on, so both
 * apply the same tests. The index returned fits only the lists it was chosen from.
 */
#include "analysis/NajlepszeKonto.h"

#include "model/Ostrzezenia.h"

#include <QCoreApplication>
#include <algorithm>
#include <numeric>

std::optional<qsizetype> NajlepszeKonto(const TKonta &konta, const TKontaSts &sts, TDateTime teraz,
                                        const QVector<qsizetype> &kandydaci)
{
    std::optional<qsizetype> najlepsze;
    for (const qsizetype i : kandydaci) {
        if (i < 0 || i >= konta.size() || i >= sts.size() || !konta[i].Wybrane)
            continue;
        const TKontoSts &s = sts[i];
        if (s.CzytSts != csOdczytano || StanNieaktualny(s, teraz) || s.ileDaysLeft <= 0)
            continue;
        if (!najlepsze) {
            najlepsze = i;
            continue;
        }
        const TKontoSts &n = sts[*najlepsze];
        // Both comparisons are strict, so on a full tie the earlier candidate stays.
        if (s.ileSecLeft > n.ileSecLeft || (s.ileSecLeft == n.ileSecLeft && KoniecDarmowych(s) < KoniecDarmowych(n)))
            najlepsze = i;
    }
    return najlepsze;
}

std::optional<qsizetype> NajlepszeKonto(const TKonta &konta, const TKontaSts &sts, TDateTime teraz)
{
    QVector<qsizetype> wszystkie(konta.size());
    std::iota(wszystkie.begin(), wszystkie.end(), qsizetype(0));
    return NajlepszeKonto(konta, sts, teraz, wszystkie);
}

QString TekstNajlepszego(const TKonta &konta, const TKontaSts &sts, std::optional<qsizetype> najlepsze)
{
    if (!najlepsze)
        return {};
    // Whole minutes, rounded down: 14599 s shows 243, and a negative remainder shows 0.
    return QCoreApplication::translate("NajlepszeKonto", "Dzwoń z: %1 — %2 min darmowych")
        .arg(NazwaKonta(konta[*najlepsze]))
        .arg(std::max(0, sts[*najlepsze].ileSecLeft) / 60);
}
