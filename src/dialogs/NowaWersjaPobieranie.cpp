#include "NowaWersjaPobieranie.h"

#include <curl/curl.h>

namespace {

struct TOdbior {
    QByteArray tresc;
    const std::atomic<bool> *przerwij;
};

size_t Dopisz(char *dane, size_t rozmiar, size_t ile, void *cel)
{
    auto *odbior = static_cast<TOdbior *>(cel);
    const size_t n = rozmiar * ile;
    if (odbior->tresc.size() + qsizetype(n) > TPobieranie::MaksRozmiar)
        return CURL_WRITEFUNC_ERROR;
    odbior->tresc.append(dane, qsizetype(n));
    return n;
}

int Postep(void *cel, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<TOdbior *>(cel)->przerwij->load() ? 1 : 0;
}

// The whole transfer; true only when the body has the length the server declared.
bool Pobierz(const QByteArray &adres, TOdbior &odbior)
{
    CURL *c = curl_easy_init();
    if (!c)
        return false;
    curl_slist *naglowki = nullptr;
    for (const char *n : {"Accept: */*", "Pragma: no-cache", "Cache-Control: no-cache"})
        naglowki = curl_slist_append(naglowki, n);
    curl_easy_setopt(c, CURLOPT_URL, adres.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, naglowki);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "UtilMind HTTPGet");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, TPobieranie::CzasOczekiwania);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, TPobieranie::CzasOczekiwania);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(TPobieranie::MaksRozmiar));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Dopisz);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &odbior);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Postep);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &odbior);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    bool ok = curl_easy_perform(c) == CURLE_OK;
    curl_off_t dlugosc = -1;
    ok = ok && curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &dlugosc) == CURLE_OK && dlugosc >= 0
        && dlugosc == odbior.tresc.size();
    curl_slist_free_all(naglowki);
    curl_easy_cleanup(c);
    return ok;
}

} // namespace

TPobieranie::TPobieranie(QObject *rodzic)
    : QObject(rodzic)
{
}

TPobieranie::~TPobieranie()
{
    FPrzerwij = true;
    if (FWatek.joinable())
        FWatek.join();
    if (FCurl)
        curl_global_cleanup();
}

void TPobieranie::Start(const QString &adres)
{
    if (FWatek.joinable())
        return;
    // Global set-up is not safe to race with, so it happens here on the caller's thread.
    FCurl = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!FCurl || adres.isEmpty()) {
        QMetaObject::invokeMethod(this, [this] { Zakonczone(false, {}); }, Qt::QueuedConnection);
        return;
    }
    FWatek = std::thread([this, url = adres.toUtf8()] {
        TOdbior odbior{QByteArray(), &FPrzerwij};
        const bool ok = Pobierz(url, odbior);
        // Posted to this object: dropped unread if it is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, ok, tresc = std::move(odbior.tresc)] { Zakonczone(ok, tresc); }, Qt::QueuedConnection);
    });
}

void TPobieranie::Zakonczone(bool ok, const QByteArray &tresc)
{
    if (ok) {
        if (OnGotowe)
            OnGotowe(tresc);
    } else if (OnBlad) {
        OnBlad();
    }
}
