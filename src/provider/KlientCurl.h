#pragma once

#include "KlientHttp.h"

#include <atomic>
#include <chrono>

typedef void CURL;
typedef void CURLSH;

// The HTTPS client on libcurl. Each request runs on a worker thread while the calling
// thread waits in a local event loop, so the window keeps repainting and taking input.
// Cookies live in a share of their own, so closing the connection keeps them.
class TKlientCurl : public IKlientHttp {
public:
    // ciszaMax: how long a request may receive nothing before it fails.
    explicit TKlientCurl(std::chrono::milliseconds ciszaMax = std::chrono::seconds(30));
    ~TKlientCurl() override;
    TKlientCurl(const TKlientCurl &) = delete;
    TKlientCurl &operator=(const TKlientCurl &) = delete;

    bool Polaczony() const override;
    void Rozlacz() override;
    QString Post(const QString &adres, const QByteArray &tresc) override;
    QString Get(const QString &adres) override;
    void Zakoncz() override;

private:
    QString Wykonaj(const QString &adres, const QByteArray *tresc);
    CURL *Uchwyt();

    std::chrono::milliseconds FCiszaMax;
    CURLSH *FCiastka = nullptr;
    CURL *FUchwyt = nullptr;
    bool FZajety = false;
    std::atomic<bool> FKoniec{false};
};
