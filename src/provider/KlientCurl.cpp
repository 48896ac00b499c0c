#include "KlientCurl.h"

#include "BibliotekaCurl.h"
#include "BledyCurl.h"
#include "Cp1250.h"

#include <curl/curl.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <thread>

namespace {

using Zegar = std::chrono::steady_clock;

const char *const gAgent = "Mozilla/4.0 (compatible; MSIE 5.01; WindowsNT 5.0)";
constexpr long gCzasPolaczeniaMs = 1000;
const QString gKoniecPracy = QStringLiteral("Zapytanie przerwano: program kończy pracę.");

// What one transfer collects; touched by curl's callbacks on the worker thread only.
struct TTransfer {
    QByteArray tresc;
    QByteArray liniaStatusu;
    Zegar::time_point ostatnieDane = Zegar::now();
    std::chrono::milliseconds ciszaMax{};
    const std::atomic<bool> *koniec = nullptr;
    bool cisza = false;
    bool przerwany = false;
    char bledy[CURL_ERROR_SIZE] = {};
};

size_t Pisz(char *dane, size_t, size_t ile, void *t)
{
    auto *transfer = static_cast<TTransfer *>(t);
    transfer->tresc.append(dane, qsizetype(ile));
    transfer->ostatnieDane = Zegar::now();
    return ile;
}

// Keeps the status line of the last response; curl hands over one header line per call.
size_t Naglowek(char *dane, size_t, size_t ile, void *t)
{
    auto *transfer = static_cast<TTransfer *>(t);
    const QByteArray linia = QByteArray(dane, qsizetype(ile)).trimmed();
    if (linia.startsWith("HTTP/"))
        transfer->liniaStatusu = linia;
    transfer->ostatnieDane = Zegar::now();
    return ile;
}

// curl calls this at least about once a second, also while nothing arrives.
int Postep(void *t, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto *transfer = static_cast<TTransfer *>(t);
    if (transfer->koniec->load()) {
        transfer->przerwany = true;
        return 1;
    }
    if (Zegar::now() - transfer->ostatnieDane < transfer->ciszaMax)
        return 0;
    transfer->cisza = true;
    return 1;
}

// The transfer runs on a worker thread; this thread keeps turning its event loop meanwhile.
CURLcode Uruchom(CURL *uchwyt)
{
    if (!QCoreApplication::instance())
        return curl_easy_perform(uchwyt);
    QEventLoop petla;
    CURLcode wynik = CURLE_OK;
    std::thread watek([&] {
        wynik = curl_easy_perform(uchwyt);
        QMetaObject::invokeMethod(&petla, &QEventLoop::quit, Qt::QueuedConnection);
    });
    petla.exec();
    // The loop also ends when the application quits; the transfer's result is needed anyway.
    watek.join();
    return wynik;
}

[[noreturn]] void ZglosBlad(CURLcode kod, const TTransfer &transfer)
{
    const QString szczegoly = QString::fromLocal8Bit(transfer.bledy[0] ? transfer.bledy : curl_easy_strerror(kod));
    const QString tekst = OpisBleduCurl(kod, szczegoly);
    if (kod == CURLE_SSL_ENGINE_INITFAILED || kod == CURLE_SSL_ENGINE_NOTFOUND)
        throw EBladTls(tekst);
    throw EBlad(tekst);
}

} // namespace

TKlientCurl::TKlientCurl(std::chrono::milliseconds ciszaMax) : FCiszaMax(ciszaMax)
{
    if (InicjujCurl() != CURLE_OK)
        return;
    FCiastka = curl_share_init();
    if (FCiastka)
        curl_share_setopt(FCiastka, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

TKlientCurl::~TKlientCurl()
{
    Rozlacz();
    if (FCiastka)
        curl_share_cleanup(FCiastka);
}

bool TKlientCurl::Polaczony() const
{
    curl_socket_t gniazdo = CURL_SOCKET_BAD;
    return FUchwyt && curl_easy_getinfo(FUchwyt, CURLINFO_ACTIVESOCKET, &gniazdo) == CURLE_OK
           && gniazdo != CURL_SOCKET_BAD;
}

// The connection goes with the easy handle; the cookies stay in the share.
void TKlientCurl::Rozlacz()
{
    if (FUchwyt && !FZajety) {
        curl_easy_cleanup(FUchwyt);
        FUchwyt = nullptr;
    }
}

CURL *TKlientCurl::Uchwyt()
{
    if (FUchwyt)
        return FUchwyt;
    const CURLcode init = InicjujCurl();
    if (init != CURLE_OK || !FCiastka)
        throw EBladTls(u"Nie można zainicjować biblioteki TLS (%1)."_qs.arg(QString::fromLatin1(curl_easy_strerror(init))));
    FUchwyt = curl_easy_init();
    if (!FUchwyt)
        throw EBladTls(u"Nie można zainicjować klienta HTTPS."_qs);
    curl_easy_setopt(FUchwyt, CURLOPT_SHARE, FCiastka);
    curl_easy_setopt(FUchwyt, CURLOPT_COOKIEFILE, "");
    curl_easy_setopt(FUchwyt, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(FUchwyt, CURLOPT_CONNECTTIMEOUT_MS, gCzasPolaczeniaMs);
    curl_easy_setopt(FUchwyt, CURLOPT_USERAGENT, gAgent);
    curl_easy_setopt(FUchwyt, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(FUchwyt, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(FUchwyt, CURLOPT_PROXY, "");
    curl_easy_setopt(FUchwyt, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(FUchwyt, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = qgetenv("KESTROVA_CA_FILE");
    if (!ca.isEmpty()) {
        curl_easy_setopt(FUchwyt, CURLOPT_CAINFO, ca.constData());
        curl_easy_setopt(FUchwyt, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(FUchwyt, CURLOPT_WRITEFUNCTION, Pisz);
    curl_easy_setopt(FUchwyt, CURLOPT_HEADERFUNCTION, Naglowek);
    curl_easy_setopt(FUchwyt, CURLOPT_XFERINFOFUNCTION, Postep);
    curl_easy_setopt(FUchwyt, CURLOPT_NOPROGRESS, 0L);
    return FUchwyt;
}

QString TKlientCurl::Post(const QString &adres, const QByteArray &tresc)
{
    return Wykonaj(adres, &tresc);
}

QString TKlientCurl::Get(const QString &adres)
{
    return Wykonaj(adres, nullptr);
}

QString TKlientCurl::Wykonaj(const QString &adres, const QByteArray *tresc)
{
    // The event loop turns during a request; a handler must not start a second one on this client.
    if (FZajety)
        throw EBlad(u"Poprzednie zapytanie jeszcze trwa."_qs);
    if (FKoniec)
        throw EBlad(gKoniecPracy);
    CURL *uchwyt = Uchwyt();
    TTransfer transfer;
    transfer.ciszaMax = FCiszaMax;
    transfer.koniec = &FKoniec;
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
        curl_easy_setopt(uchwyt, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(tresc->size()));
        curl_easy_setopt(uchwyt, CURLOPT_COPYPOSTFIELDS, tresc->constData());
    } else {
        curl_easy_setopt(uchwyt, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(uchwyt, CURLOPT_HTTPHEADER, naglowki);

    FZajety = true;
    const CURLcode kod = Uruchom(uchwyt);
    FZajety = false;
    curl_easy_setopt(uchwyt, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(naglowki);
    curl_easy_setopt(uchwyt, CURLOPT_ERRORBUFFER, nullptr);

    if (kod == CURLE_ABORTED_BY_CALLBACK && transfer.przerwany)
        throw EBlad(gKoniecPracy);
    if (kod == CURLE_ABORTED_BY_CALLBACK && transfer.cisza)
        throw EBlad(u"Serwer nie przysłał żadnych danych przez %1 s."_qs.arg(FCiszaMax.count() / 1000.0));
    if (kod != CURLE_OK)
        ZglosBlad(kod, transfer);
    long status = 0;
    curl_easy_getinfo(uchwyt, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        throw EBlad(transfer.liniaStatusu.isEmpty() ? u"HTTP %1"_qs.arg(status)
                                                    : QString::fromLatin1(transfer.liniaStatusu));
    return DekodujCp1250(transfer.tresc);
}

void TKlientCurl::Zakoncz() { FKoniec = true; }

std::unique_ptr<IKlientHttp> NowyKlientHttp()
{
    return std::make_unique<TKlientCurl>();
}
