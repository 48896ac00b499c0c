#pragma once

#include "DaneKont.h"
#include "KlientHttp.h"
#include "Maski.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class IOknoCzytania;

using TFabrykaKlienta = std::function<std::unique_ptr<IKlientHttp>()>;

// The login form: both name pairs, the values percent-encoded from their CP1250 bytes.
QByteArray FormularzLogowania(const QString &login, const QString &haslo);

// One provider web session: logs in, reads the call list page into the account's
// status record, analyses and exports it, logs off. Failures of the requests end up
// in the record's CzytSts and BladTxt; an export error passes out.
class TSesjaKonta {
public:
    TSesjaKonta(TDaneKont &dane, const TMaski &maski, IOknoCzytania &okno);

    // A fresh client for every session, so no cookie outlives one.
    TFabrykaKlienta NowyKlient = NowyKlientHttp;

    void CzytajKonto(qsizetype index) const;

    // Gives up the request under way at once, and every later one of this session,
    // instead of waiting for the server: for the abort button and the program's end.
    void ZakonczZapytanie() const;

private:
    TDaneKont &FDane;
    const TMaski &FMaski;
    IOknoCzytania &FOkno;
    mutable IKlientHttp *FKlient = nullptr; // the client of the session under way
};
