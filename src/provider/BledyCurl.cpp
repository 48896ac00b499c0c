#include "provider/BledyCurl.h"

#include <QCoreApplication>

QString OpisBleduCurl(CURLcode kod, const QString &tekstBiblioteki)
{
    switch (kod) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return QCoreApplication::translate("BledyCurl", "Nie znaleziono serwera.");
    case CURLE_COULDNT_CONNECT:
        return QCoreApplication::translate("BledyCurl", "Nie można połączyć się z serwerem.");
    case CURLE_OPERATION_TIMEDOUT:
        return QCoreApplication::translate("BledyCurl", "Serwer nie odpowiedział w wyznaczonym czasie.");
    case CURLE_PEER_FAILED_VERIFICATION:
        return QCoreApplication::translate("BledyCurl", "Certyfikat serwera nie przeszedł weryfikacji.");
    case CURLE_SSL_CACERT_BADFILE:
        return QCoreApplication::translate("BledyCurl", "Nie można wczytać zaufanych certyfikatów.");
    case CURLE_SSL_CONNECT_ERROR:
        return QCoreApplication::translate("BledyCurl", "Nie udało się nawiązać połączenia TLS.");
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
        return QCoreApplication::translate("BledyCurl", "Serwer zerwał połączenie.");
    default:
        return QCoreApplication::translate("BledyCurl", "Błąd połączenia (%1).").arg(tekstBiblioteki);
    }
}
