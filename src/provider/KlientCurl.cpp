#include "provider/KlientCurl.h"

#include "model/ini/Cp1250.h"
#include "provider/BibliotekaCurl.h"
#include "provider/BledyCurl.h"
#include "provider/PamiecCurl.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

namespace {

using Zegar = std::chrono::steady_clock;

const char *const gAgent = "Mozilla/4.0 (compatible; MSIE 5.01; WindowsNT 5.0)";
QString Przerwano() { return QCoreApplication::translate("KlientCurl", "Zapytanie przerwano."); }

// The sockets of a client's connections. Giving up wakes a transfer that waits on one,
// which curl would otherwise notice only at its next look at the flag, up to a second later.
class TGniazda {
public:
    curl_socket_t Otworz(const curl_sockaddr &adres)
    {
        const std::lock_guard blokada(FMutex);
        const curl_socket_t gniazdo = socket(adres.family, adres.socktype | SOCK_CLOEXEC, adres.protocol);
        if (gniazdo != CURL_SOCKET_BAD)
            FLista.push_back(gniazdo);
        return gniazdo;
    }

    // Closed under the lock, so Obudz never reaches a number the system has handed out again.
    int Zamknij(curl_socket_t gniazdo)
    {
        const std::lock_guard blokada(FMutex);
        std::erase(FLista, gniazdo);
        return close(gniazdo);
    }

    // Ends reading on every socket: a transfer waiting there wakes and fails. Writing stays
    // open, so nothing curl still sends can raise SIGPIPE.
    void Obudz()
    {
        const std::lock_guard blokada(FMutex);
        for (const curl_socket_t gniazdo : FLista)
            shutdown(gniazdo, SHUT_RD);
    }

private:
    std::mutex FMutex;
    std::vector<curl_socket_t> FLista;
};

curl_socket_t OtworzGniazdo(void *gniazda, curlsocktype, curl_sockaddr *adres)
{
    return static_cast<TGniazda *>(gniazda)->Otworz(*adres);
}

int ZamknijGniazdo(void *gniazda, curl_socket_t gniazdo) { return static_cast<TGniazda *>(gniazda)->Zamknij(gniazdo); }

// What one transfer collects; touched by curl's callbacks on the worker thread only,
// but for the atomics the calling thread shares.
struct TTransfer {
    QByteArray tresc;
    QByteArray liniaStatusu;
    qsizetype maxTresc = 0;
    qsizetype maxNaglowki = 0;
    int maxLiczbaNaglowkow = 0;
    qsizetype naglowki = 0; // bytes of the header lines so far
    int liczbaNaglowkow = 0;
    bool naglowkiCale = false; // the blank line after the last response's headers came
    bool zaDuzeNaglowki = false;
    Zegar::time_point termin;
    const std::atomic<bool> *koniec = nullptr;
    std::atomic<bool> porzuc{false};
    std::atomic<bool> gotowy{false};
    bool przerwany = false;
    bool poTerminie = false;
    bool zaDuzo = false;
    char bledy[CURL_ERROR_SIZE] = {};
};

size_t Pisz(char *dane, size_t, size_t ile, void *t)
{
    auto *transfer = static_cast<TTransfer *>(t);
    // A body without a length, or longer than it said, stops at the cap.
    if (qsizetype(ile) > transfer->maxTresc - transfer->tresc.size()) {
        transfer->zaDuzo = true;
        return 0;
    }
    transfer->tresc.append(dane, qsizetype(ile));
    return ile;
}

// Keeps the status line of the last response; curl hands over one header line per call.
// Too many header bytes or lines stop the transfer, so a flood of cookies costs no more.
size_t Naglowek(char *dane, size_t, size_t ile, void *t)
{
    auto *transfer = static_cast<TTransfer *>(t);
    transfer->naglowki += qsizetype(ile);
    if (transfer->naglowki > transfer->maxNaglowki || ++transfer->liczbaNaglowkow > transfer->maxLiczbaNaglowkow) {
        transfer->zaDuzeNaglowki = true;
        return 0;
    }
    const QByteArray linia = QByteArray(dane, qsizetype(ile)).trimmed();
    if (linia.startsWith("HTTP/"))
        transfer->liniaStatusu = linia;
    transfer->naglowkiCale = linia.isEmpty();
    return ile;
}

// curl calls this at least about once a second, also while nothing arrives.
int Postep(void *t, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto *transfer = static_cast<TTransfer *>(t);
    if (transfer->koniec->load() || transfer->porzuc.load()) {
        transfer->przerwany = true;
        return 1;
    }
    if (Zegar::now() < transfer->termin)
        return 0;
    transfer->poTerminie = true;
    return 1;
}

// The transfer runs on a worker thread; this thread keeps turning its event loop meanwhile.
CURLcode Uruchom(CURL *uchwyt, TTransfer &transfer, TGniazda &gniazda)
{
    if (!QCoreApplication::instance())
        return curl_easy_perform(uchwyt);
    QEventLoop petla;
    CURLcode wynik = CURLE_OK;
    std::thread watek([&] {
        wynik = curl_easy_perform(uchwyt);
        transfer.gotowy = true;
        QMetaObject::invokeMethod(&petla, &QEventLoop::quit, Qt::QueuedConnection);
    });
    {
        // The loop also ends early, when the application quits or a handler throws: the
        // transfer is then given up, and on every way out the thread is done before its
        // result is read and its transfer and handle go.
        const auto dolacz = qScopeGuard([&] {
            if (!transfer.gotowy) {
                transfer.porzuc = true;
                gniazda.Obudz();
            }
            watek.join();
        });
        petla.exec();
    }
    return wynik;
}

QString Liczba(double x) { return QString::number(x, 'g', 12); }

[[noreturn]] void ZglosBlad(CURLcode kod, const TTransfer &transfer)
{
    const QString szczegoly = QString::fromLocal8Bit(transfer.bledy[0] ? transfer.bledy : curl_easy_strerror(kod));
    const QString tekst = OpisBleduCurl(kod, szczegoly);
    if (kod == CURLE_SSL_ENGINE_INITFAILED || kod == CURLE_SSL_ENGINE_NOTFOUND)
        throw EBladTls(tekst);
    throw EBlad(tekst);
}

} // namespace

struct TKlientCurl::TStan {
    explicit TStan(const TLimityZapytania &l) : limity(l) {}
    TStan(const TStan &) = delete;
    TStan &operator=(const TStan &) = delete;
    ~TStan()
    {
        if (uchwyt)
            curl_easy_cleanup(uchwyt);
        if (ciastka)
            curl_share_cleanup(ciastka);
    }

    // The easy handle with the session's settings, made on first use.
    void PrzygotujUchwyt();
    QString Wykonaj(const QString &adres, const QByteArray *tresc);

private:
    // The client that holds this state works on its fields directly.
    friend class TKlientCurl;

    const TLimityZapytania limity;
    // Before the handle, so that the handle's clean-up can still close its sockets.
    TGniazda gniazda;
    CURLSH *ciastka = nullptr;
    CURL *uchwyt = nullptr;
    bool zajety = false;
    std::atomic<bool> koniec{false};
};

TKlientCurl::TKlientCurl(const TLimityZapytania &limity) : FStan(std::make_shared<TStan>(limity))
{
    if (InicjujCurl() != CURLE_OK)
        return;
    FStan->ciastka = curl_share_init();
    if (FStan->ciastka)
        curl_share_setopt(FStan->ciastka, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

// A request under way holds the state too: it gives up and frees the handles when it returns.
TKlientCurl::~TKlientCurl() { TKlientCurl::Zakoncz(); }

bool TKlientCurl::Polaczony() const
{
    curl_socket_t gniazdo = CURL_SOCKET_BAD;
    return FStan->uchwyt && curl_easy_getinfo(FStan->uchwyt, CURLINFO_ACTIVESOCKET, &gniazdo) == CURLE_OK
           && gniazdo != CURL_SOCKET_BAD;
}

// The connection goes with the easy handle; the cookies stay in the share.
void TKlientCurl::Rozlacz()
{
    if (FStan->uchwyt && !FStan->zajety) {
        curl_easy_cleanup(FStan->uchwyt);
        FStan->uchwyt = nullptr;
    }
}

QString TKlientCurl::Post(const QString &adres, const QByteArray &tresc)
{
    const std::shared_ptr<TStan> stan = FStan;
    return stan->Wykonaj(adres, &tresc);
}

QString TKlientCurl::Get(const QString &adres)
{
    const std::shared_ptr<TStan> stan = FStan;
    return stan->Wykonaj(adres, nullptr);
}

void TKlientCurl::Zakoncz()
{
    FStan->koniec = true;
    FStan->gniazda.Obudz();
}

void TKlientCurl::TStan::PrzygotujUchwyt()
{
    if (uchwyt)
        return;
    const CURLcode init = InicjujCurl();
    if (init != CURLE_OK || !ciastka)
        throw EBladTls(QCoreApplication::translate("KlientCurl", "Nie można zainicjować biblioteki TLS (%1).")
                           .arg(QString::fromLatin1(curl_easy_strerror(init))));
    uchwyt = curl_easy_init();
    if (!uchwyt)
        throw EBladTls(QCoreApplication::translate("KlientCurl", "Nie można zainicjować klienta HTTPS."));
    curl_easy_setopt(uchwyt, CURLOPT_SHARE, ciastka);
    curl_easy_setopt(uchwyt, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(uchwyt, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(uchwyt, CURLOPT_CONNECTTIMEOUT_MS, long(limity.Polaczenie.count()));
    curl_easy_setopt(uchwyt, CURLOPT_USERAGENT, gAgent);
    curl_easy_setopt(uchwyt, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(uchwyt, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(uchwyt, CURLOPT_PROXY, "");
    curl_easy_setopt(uchwyt, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(uchwyt, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = qgetenv("KESTROVA_CA_FILE");
    if (!ca.isEmpty()) {
        curl_easy_setopt(uchwyt, CURLOPT_CAINFO, ca.constData());
        curl_easy_setopt(uchwyt, CURLOPT_CAPATH, nullptr);
    }
    // A declared length past the cap fails before any of the body arrives.
    curl_easy_setopt(uchwyt, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limity.MaxOdpowiedz));
    curl_easy_setopt(uchwyt, CURLOPT_LOW_SPEED_LIMIT, limity.MinPredkosc);
    curl_easy_setopt(uchwyt, CURLOPT_LOW_SPEED_TIME, long(limity.CzasWolny.count()));
    curl_easy_setopt(uchwyt, CURLOPT_WRITEFUNCTION, Pisz);
    curl_easy_setopt(uchwyt, CURLOPT_HEADERFUNCTION, Naglowek);
    curl_easy_setopt(uchwyt, CURLOPT_XFERINFOFUNCTION, Postep);
    curl_easy_setopt(uchwyt, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(uchwyt, CURLOPT_OPENSOCKETFUNCTION, OtworzGniazdo);
    curl_easy_setopt(uchwyt, CURLOPT_OPENSOCKETDATA, &gniazda);
    curl_easy_setopt(uchwyt, CURLOPT_CLOSESOCKETFUNCTION, ZamknijGniazdo);
    curl_easy_setopt(uchwyt, CURLOPT_CLOSESOCKETDATA, &gniazda);
}

QString TKlientCurl::TStan::Wykonaj(const QString &adres, const QByteArray *tresc)
{
    // The event loop turns during a request; a handler must not start a second one on this client.
    if (zajety)
        throw EBlad(QCoreApplication::translate("KlientCurl", "Poprzednie zapytanie jeszcze trwa."));
    if (koniec)
        throw EBlad(Przerwano());
    PrzygotujUchwyt();
    TTransfer transfer;
    transfer.maxTresc = limity.MaxOdpowiedz;
    transfer.maxNaglowki = limity.MaxNaglowki;
    transfer.maxLiczbaNaglowkow = limity.MaxLiczbaNaglowkow;
    transfer.termin = Zegar::now() + limity.Termin;
    transfer.koniec = &koniec;
    const QByteArray url = adres.toUtf8();
    curl_easy_setopt(uchwyt, CURLOPT_URL, url.constData());
    curl_easy_setopt(uchwyt, CURLOPT_ERRORBUFFER, transfer.bledy);
    curl_easy_setopt(uchwyt, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(uchwyt, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(uchwyt, CURLOPT_XFERINFODATA, &transfer);
    curl_slist *naglowki = nullptr;
    if (tresc) {
        naglowki = curl_slist_append(naglowki, "Content-Type: application/x-www-form-urlencoded");
        naglowki = curl_slist_append(naglowki, "Expect:");
        // curl reads the caller's buffer rather than a copy of its own, so the caller can
        // clear a login form once the request is done.
        curl_easy_setopt(uchwyt, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(tresc->size()));
        curl_easy_setopt(uchwyt, CURLOPT_POSTFIELDS, tresc->constData());
    } else {
        curl_easy_setopt(uchwyt, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(uchwyt, CURLOPT_HTTPHEADER, naglowki);

    zajety = true;
    const auto sprzatanie = qScopeGuard([&] {
        zajety = false;
        curl_easy_setopt(uchwyt, CURLOPT_HTTPHEADER, nullptr);
        curl_slist_free_all(naglowki);
        curl_easy_setopt(uchwyt, CURLOPT_ERRORBUFFER, nullptr);
        curl_easy_setopt(uchwyt, CURLOPT_WRITEDATA, nullptr);
        curl_easy_setopt(uchwyt, CURLOPT_HEADERDATA, nullptr);
        curl_easy_setopt(uchwyt, CURLOPT_XFERINFODATA, nullptr);
        if (tresc)
            curl_easy_setopt(uchwyt, CURLOPT_POSTFIELDS, nullptr);
    });
    const CURLcode kod = Uruchom(uchwyt, transfer, gniazda);

    // Given up: by the flag curl looked at, or by a socket woken under it.
    if (kod != CURLE_OK && (transfer.przerwany || transfer.porzuc || koniec))
        throw EBlad(Przerwano());
    if (kod == CURLE_ABORTED_BY_CALLBACK && transfer.poTerminie)
        throw EBlad(QCoreApplication::translate("KlientCurl", "Zapytanie trwało dłużej niż %1 s.")
                        .arg(Liczba(std::chrono::duration<double>(limity.Termin).count())));
    curl_off_t wyslano = 0;
    if (kod != CURLE_OK && curl_easy_getinfo(uchwyt, CURLINFO_PRETRANSFER_TIME_T, &wyslano) != CURLE_OK)
        wyslano = 0;
    // curl refuses a single header line of more than 100 KiB itself, as if out of memory,
    // before this client sees it.
    if ((kod == CURLE_WRITE_ERROR && transfer.zaDuzeNaglowki)
        || (kod == CURLE_OUT_OF_MEMORY && wyslano > 0 && !transfer.naglowkiCale))
        throw EBlad(QCoreApplication::translate("KlientCurl", "Nagłówki odpowiedzi serwera są za duże."));
    if ((kod == CURLE_WRITE_ERROR && transfer.zaDuzo) || kod == CURLE_FILESIZE_EXCEEDED)
        throw EBlad(QCoreApplication::translate("KlientCurl", "Odpowiedź serwera przekracza %1 MiB.")
                        .arg(Liczba(double(limity.MaxOdpowiedz) / 1048576.0)));
    if (kod == CURLE_OPERATION_TIMEDOUT && wyslano > 0)
        throw EBlad(QCoreApplication::translate("KlientCurl", "Serwer przysyłał mniej niż %1 B/s przez %2 s.")
                        .arg(limity.MinPredkosc)
                        .arg(limity.CzasWolny.count()));
    if (kod != CURLE_OK)
        ZglosBlad(kod, transfer);
    long status = 0;
    curl_easy_getinfo(uchwyt, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        throw EBlad(transfer.liniaStatusu.isEmpty() ? u"HTTP %1"_qs.arg(status)
                                                    : QString::fromLatin1(transfer.liniaStatusu));
    return DekodujCp1250(transfer.tresc);
}

std::unique_ptr<IKlientHttp> NowyKlientHttp() { return std::make_unique<TKlientCurl>(); }
