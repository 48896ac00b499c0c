/*
 * Downloads one small file over HTTP on a worker thread and reports the outcome on the thread that
 * created the object. Start launches the thread, Pobierz runs the transfer there, and curl calls
 * Dopisz for the data and Postep for the abort check, both working on the same TOdbior. The result
 * travels back as an event queued to FKontekst. The atomic FPrzerwij is how the destructor tells a
 * running transfer to stop.
 */
#include "provider/BibliotekaCurl.h"
#include "provider/PobieranieHttp.h"

#include <QObject>
#include <atomic>
#include <thread>

namespace {

constexpr qsizetype MaksRozmiar = 1 << 20;

struct TOdbior {
    QByteArray tresc;
    const std::atomic<bool> *przerwij;
};

size_t Dopisz(char *dane, size_t rozmiar, size_t ile, void *cel)
{
    auto *odbior = static_cast<TOdbior *>(cel);
    const size_t n = rozmiar * ile;
    // Checked before appending, so the body never grows past the limit; the error return makes
    // curl_easy_perform fail.
    if (odbior->tresc.size() + qsizetype(n) > MaksRozmiar)
        return CURL_WRITEFUNC_ERROR;
    odbior->tresc.append(dane, qsizetype(n));
    return n;
}

// A result other than 0 makes curl abort the transfer.
int Postep(void *cel, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<TOdbior *>(cel)->przerwij->load() ? 1 : 0;
}

// The whole transfer; true only when the body has the length the server declared.
bool Pobierz(const QByteArray &adres, std::chrono::milliseconds termin, TOdbior &odbior)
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
    // Keeps curl from using signals for its time-outs, which would not suit a worker thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(termin.count()));
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MaksRozmiar));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Dopisz);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &odbior);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, Postep);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &odbior);
    // Progress calls are off by default; without this Postep would never run and the destructor
    // would wait for the transfer's own end.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    bool ok = curl_easy_perform(c) == CURLE_OK;
    curl_off_t dlugosc = -1;
    // The length stays -1 when the server declared none, and that fails as well.
    ok = ok && curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &dlugosc) == CURLE_OK && dlugosc >= 0
         && dlugosc == odbior.tresc.size();
    // Curl does not copy the header list, so it is freed only after the transfer.
    curl_slist_free_all(naglowki);
    curl_easy_cleanup(c);
    return ok;
}

class TPobieranieCurl : public IPobieranieHttp {
public:
    explicit TPobieranieCurl(std::chrono::milliseconds termin) : FTermin(termin) {}
    TPobieranieCurl(const TPobieranieCurl &) = delete;
    TPobieranieCurl &operator=(const TPobieranieCurl &) = delete;

    ~TPobieranieCurl() override
    {
        // Set before the join, so the wait lasts only until curl next calls Postep. The thread
        // uses members of this object and must have ended before they go.
        FPrzerwij = true;
        if (FWatek.joinable())
            FWatek.join();
    }

    void Start(const QString &adres, std::function<void(const QByteArray &)> gotowe,
               std::function<void()> blad) override
    {
        // A finished thread stays joinable until the destructor, so a second Start is ignored and
        // its callbacks are not called.
        if (FWatek.joinable())
            return;
        auto zglos = [this, gotowe = std::move(gotowe), blad = std::move(blad)](bool ok, const QByteArray &tresc) {
            // Posted to the context: dropped unread when this object goes first.
            QMetaObject::invokeMethod(
                &FKontekst,
                [gotowe, blad, ok, tresc] {
                    if (!ok && blad)
                        blad();
                    else if (ok && gotowe)
                        gotowe(tresc);
                },
                Qt::QueuedConnection);
        };
        if (InicjujCurl() != CURLE_OK) {
            // Queued like any other result, so blad does not run inside Start.
            zglos(false, {});
            return;
        }
        FWatek = std::thread([this, zglos, url = adres.toUtf8()] {
            TOdbior odbior{QByteArray(), &FPrzerwij};
            const bool ok = Pobierz(url, FTermin, odbior);
            zglos(ok, odbior.tresc);
        });
    }

private:
    const std::chrono::milliseconds FTermin;
    QObject FKontekst; // lives on the creating thread, where the notices arrive
    std::atomic<bool> FPrzerwij{false};
    std::thread FWatek;
};

} // namespace

std::unique_ptr<IPobieranieHttp> NowePobieranieHttp(std::chrono::milliseconds termin)
{
    return std::make_unique<TPobieranieCurl>(termin);
}
