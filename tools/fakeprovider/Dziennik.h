#pragma once

#include <QFile>
#include <QString>
#include <mutex>

namespace httplib {
struct Request;
}

// The request log: one JSON object per line, written before the request is answered,
// so a request that never gets an answer is logged too.
class TDziennik {
public:
    explicit TDziennik(const QString &plik);
    void Zapisz(const httplib::Request &req);

private:
    std::mutex FMutex;
    QFile FPlik;
};
