/*
 * Replaces the HTTP client in tests. The factory from Fabryka() makes clients that share one
 * TSerwerPozorny: each request is recorded there and passed to Odpowiedz, whose text or exception
 * reaches the caller. Clients and factory refer to that object without owning it, so it must
 * outlive them and stay in place.
 */
#pragma once

#include "provider/KlientHttp.h"
#include "provider/SesjaKonta.h"

#include <QVector>
#include <functional>

// A client that answers from a script instead of the network, and logs what it was asked.
struct TZadanie {
    QString Metoda;
    QString Adres;
    QByteArray Tresc;
};

struct TSerwerPozorny {
    QVector<TZadanie> Zadania;
    int Utworzone = 0;
    int Zniszczone = 0;
    int Zakonczone = 0; // calls of Zakoncz
    // Returns the body or raises as the real client would.
    std::function<QString(const TZadanie &)> Odpowiedz = [](const TZadanie &) { return QString(); };

    int Ile(const QString &metoda) const
    {
        int n = 0;
        // The comparison adds 0 or 1: after POST, GET, POST, Ile("POST") is 2.
        for (const TZadanie &z : Zadania)
            n += z.Metoda == metoda;
        return n;
    }

    TFabrykaKlienta Fabryka();
};

class TKlientPozorny : public IKlientHttp {
public:
    explicit TKlientPozorny(TSerwerPozorny &serwer) : FSerwer(serwer) { ++FSerwer.Utworzone; }
    ~TKlientPozorny() override { ++FSerwer.Zniszczone; }
    bool Polaczony() const override { return FPolaczony; }
    void Rozlacz() override { FPolaczony = false; }
    QString Post(const QString &adres, const QByteArray &tresc) override { return Wyslij({"POST", adres, tresc}); }
    QString Get(const QString &adres) override { return Wyslij({"GET", adres, {}}); }
    void Zakoncz() override { ++FSerwer.Zakonczone; }

private:
    QString Wyslij(const TZadanie &z)
    {
        // Recorded and marked connected before the script runs, so both hold even when Odpowiedz
        // raises.
        FSerwer.Zadania << z;
        FPolaczony = true;
        return FSerwer.Odpowiedz(z);
    }

    TSerwerPozorny &FSerwer;
    bool FPolaczony = false;
};

inline TFabrykaKlienta TSerwerPozorny::Fabryka()
{
    return [this] { return std::make_unique<TKlientPozorny>(*this); };
}
