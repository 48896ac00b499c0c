#pragma once

#include "analysis/Maski.h"
#include "model/DaneKont.h"
#include "model/Przerwanie.h"
#include "provider/KlientHttp.h"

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

    // Where each session takes its client: a fresh one every time, so no cookie
    // outlives a session.
    void UstawFabrykeKlienta(TFabrykaKlienta fabryka) { FNowyKlient = std::move(fabryka); }

    void CzytajKonto(qsizetype index);

    // Gives up the request under way at once instead of waiting for the server: the
    // abort button. Later sessions run as usual.
    void PrzerwijZapytanie();
    // The program is ending: the request under way and every one of a later session
    // give up at once.
    void ZakonczZapytanie();

private:
    TDaneKont &FDane;
    const TMaski &FMaski;
    IOknoCzytania &FOkno;
    TFabrykaKlienta FNowyKlient = NowyKlientHttp;
    IKlientHttp *FKlient = nullptr; // the client of the session under way
    TPrzerwanie FAnaliza;           // stops the analysis running off the window's thread
    bool FKoniec = false;           // the program is ending
};
