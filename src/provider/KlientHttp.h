#pragma once

#include "model/ini/Blad.h"

#include <QByteArray>
#include <QString>
#include <memory>

// The TLS library could not be initialised.
class EBladTls : public EBlad {
public:
    using EBlad::EBlad;
};

// The HTTPS client of one provider session: cookies live as long as the client.
// While a request is under way the event loop keeps turning.
class IKlientHttp {
public:
    virtual ~IKlientHttp() = default;
    virtual bool Polaczony() const = 0;
    virtual void Rozlacz() = 0;
    // Both raise EBlad with the client's message (EBladTls when TLS cannot start);
    // a status other than 2xx raises with the status line ("HTTP/1.1 302 Found").
    // The body comes back byte for byte, decoded as CP1250.
    virtual QString Post(const QString &adres, const QByteArray &tresc) = 0;
    virtual QString Get(const QString &adres) = 0;
    // Gives up: the request under way fails within about a second, and every later one
    // at once. For the abort button and the program's end; safe to call from any
    // thread while a request runs.
    virtual void Zakoncz() = 0;
};

// The curl client with the session's settings.
std::unique_ptr<IKlientHttp> NowyKlientHttp();
