#pragma once

#include <curl/curl.h>

// libcurl's global set-up, done once for the whole program on the first call and
// never undone: curl_global_init() may not race with other threads, and every client
// and download share it. Call it on the user-interface thread before a transfer
// starts. CURLE_SSL_ENGINE_INITFAILED when the library was built without TLS.
CURLcode InicjujCurl();
