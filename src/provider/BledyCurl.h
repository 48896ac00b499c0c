#pragma once

#include <QString>
#include <curl/curl.h>

// What a failed transfer means, as one sentence of the user's language for a message: a
// table of the failures a user meets (no such host, connection refused, no answer in
// time, the server's certificate, TLS, a dropped connection); any other gives
// "Błąd połączenia" with the library's own text in parentheses.
QString OpisBleduCurl(CURLcode kod, const QString &tekstBiblioteki);
