#include "provider/BibliotekaCurl.h"

#include "provider/PamiecCurl.h"

#include <mutex>

CURLcode InicjujCurl()
{
    static CURLcode wynik = CURLE_FAILED_INIT;
    static std::once_flag raz;
    std::call_once(raz, [] {
        wynik = InicjujCurlZWymazywaniem(CURL_GLOBAL_DEFAULT);
        const curl_version_info_data *wersja = curl_version_info(CURLVERSION_NOW);
        if (wynik == CURLE_OK && !(wersja->features & CURL_VERSION_SSL))
            wynik = CURLE_SSL_ENGINE_INITFAILED;
    });
    return wynik;
}
