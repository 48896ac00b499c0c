#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

// A download of one address over plain HTTP/1.0 in the background. It counts as done
// only when exactly the length the server declared arrived; anything else (no
// connection, no declared length, a short or oversized body, the deadline passed) is
// an error. The status code is not looked at. Destroying the object stops a running
// transfer, and a notice not yet delivered is dropped.
class IPobieranieHttp {
public:
    virtual ~IPobieranieHttp() = default;
    // Returns at once; one transfer per object. Exactly one of the two is called later
    // on the thread that created the object, never from within Start.
    virtual void Start(const QString &adres, std::function<void(const QByteArray &tresc)> gotowe,
                       std::function<void()> blad) = 0;
};

// The whole download, connection included, ends by then: a three-line file needs a
// fraction of it even on a poor line, and the dialog waiting for it cannot be closed.
inline constexpr std::chrono::milliseconds TerminPobierania = std::chrono::seconds(15);

// The curl download, sending "Accept: */*", no-cache headers and the user agent
// "UtilMind HTTPGet".
std::unique_ptr<IPobieranieHttp> NowePobieranieHttp(std::chrono::milliseconds termin = TerminPobierania);
