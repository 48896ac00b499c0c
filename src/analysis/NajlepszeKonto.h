#pragma once

#include "model/DataCzas.h"
#include "model/Konto.h"
#include "model/KontoSts.h"

#include <QString>
#include <QVector>
#include <optional>

// The account to call from now, among the selected ones of `kandydaci` (indexes into
// `konta`): its last reading worked, is not stale at `teraz` and has free days left; of
// those the one with the most free seconds left, on a tie the one whose free days end
// first, on a tie again the first in the list. None when no account qualifies.
std::optional<qsizetype> NajlepszeKonto(const TKonta &konta, const TKontaSts &sts, TDateTime teraz,
                                        const QVector<qsizetype> &kandydaci);

// The same among all accounts.
std::optional<qsizetype> NajlepszeKonto(const TKonta &konta, const TKontaSts &sts, TDateTime teraz);

// "Dzwoń z: Dom — 243 min darmowych"; empty for none.
QString TekstNajlepszego(const TKonta &konta, const TKontaSts &sts, std::optional<qsizetype> najlepsze);
