#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

// Fetches one address over HTTP/1.0 on a thread of its own and reports on the thread
// this object lives on: OnGotowe with the body when exactly the declared length arrived,
// OnBlad otherwise (no connection, no declared length, a short or oversized body).
// The status code is not looked at. Destroying the object stops a running transfer.
class TPobieranie : public QObject {
    Q_OBJECT
public:
    explicit TPobieranie(QObject *rodzic = nullptr);
    ~TPobieranie() override;

    std::function<void(const QByteArray &tresc)> OnGotowe;
    std::function<void()> OnBlad;

    // Returns at once; one transfer per object.
    void Start(const QString &adres);

    static constexpr qsizetype MaksRozmiar = 1 << 20;
    static constexpr long CzasOczekiwania = 30; // seconds of silence before giving up

private:
    void Zakonczone(bool ok, const QByteArray &tresc);

    std::thread FWatek;
    std::atomic<bool> FPrzerwij{false};
    bool FCurl = false;
};
