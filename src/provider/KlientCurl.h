#pragma once

#include "provider/KlientHttp.h"

#include <chrono>
#include <memory>

// What one request may take before it fails. The defaults are far beyond any real
// provider's pages and lines, and bound what a hostile server can make a request cost.
struct TLimityZapytania {
    // Connecting, the TLS handshake included.
    std::chrono::milliseconds Polaczenie{1000};
    // Bytes of one response body; a call list page of 100,000 rows is about 16.1 MiB.
    qsizetype MaxOdpowiedz = qsizetype{64} * 1024 * 1024;
    // The response's header lines, the status line included: their bytes and their number.
    // A provider's pages carry about 1 KiB in a dozen lines.
    qsizetype MaxNaglowki = qsizetype{64} * 1024;
    int MaxLiczbaNaglowkow = 200;
    // A request whose speed stays under MinPredkosc bytes a second for CzasWolny fails.
    long MinPredkosc = 300;
    std::chrono::seconds CzasWolny{30};
    // Whole request, connection included.
    std::chrono::milliseconds Termin{std::chrono::minutes(5)};
};

// The HTTPS client on libcurl. Each request runs on a worker thread while the calling
// thread waits in a local event loop, so the window keeps repainting and taking input.
// Cookies live in a share of their own, so closing the connection keeps them.
class TKlientCurl : public IKlientHttp {
public:
    explicit TKlientCurl(const TLimityZapytania &limity = {});
    // A client destroyed from an event handler while its request runs gives that
    // request up; curl's handles stay until the request has returned.
    ~TKlientCurl() override;
    TKlientCurl(const TKlientCurl &) = delete;
    TKlientCurl &operator=(const TKlientCurl &) = delete;

    bool Polaczony() const override;
    void Rozlacz() override;
    QString Post(const QString &adres, const QByteArray &tresc) override;
    QString Get(const QString &adres) override;
    void Zakoncz() override;

private:
    // Handles, cookies and sockets, held by the client and by the request under way.
    struct TStan;
    std::shared_ptr<TStan> FStan;
};
