#pragma once

#include "model/Konf.h"
#include "model/Konto.h"
#include "model/KontoSts.h"

#include <QString>
#include <functional>

// Which of the tray icon's three pictures the selected accounts call for.
enum TIkonaZasobnika { izDobrze, izOstrzezenie, izBlad };

TIkonaZasobnika IkonaZasobnika(const TKonta &konta, const TKontaSts &sts, const TKonf &konf);

// One line per selected account: its name, the balance and the free minutes left as
// the list shows them, and the forecast of its balance where `prognoza` gives one; the
// program's name when no account is selected.
QString PodpowiedzZasobnika(const TKonta &konta, const TKontaSts &sts, const TKonf &konf,
                            const std::function<QString(const TKonto &)> &prognoza = {});
