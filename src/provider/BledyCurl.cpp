#include "BledyCurl.h"

QString OpisBleduCurl(CURLcode kod, const QString &tekstBiblioteki)
{
    switch (kod) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QStringLiteral("Nie znaleziono serwera.");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("Nie można połączyć się z serwerem.");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("Serwer nie odpowiedział w wyznaczonym czasie.");
    case CURLE_PEER_FAILED_VERIFICATION:
        return QStringLiteral("Certyfikat serwera nie przeszedł weryfikacji.");
    case CURLE_SSL_CACERT_BADFILE:
        return QStringLiteral("Nie można wczytać zaufanych certyfikatów.");
    case CURLE_SSL_CONNECT_ERROR:
        return QStringLiteral("Nie udało się nawiązać połączenia TLS.");
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        return QStringLiteral("Serwer zerwał połączenie.");
    default:
        return QStringLiteral("Błąd połączenia (%1).").arg(tekstBiblioteki);
    }
}
