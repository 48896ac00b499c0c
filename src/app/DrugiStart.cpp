/*
 * Lets a second start hand its wishes to the window already running, over a local socket. Both
 * sides derive the socket's name from GniazdoKatalogu(). The asker sends one line of words, such
 * as "pokaz czytaj", and waits for one line back; the server checks the peer, passes the parsed
 * request to its handler and answers "ok" or "nie" before closing.
 */
#include "app/DrugiStart.h"

#include "model/ini/Pliki.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray gPokaz = "pokaz";
const QByteArray gCzytaj = "czytaj";
const QByteArray gTak = "ok\n";
constexpr qsizetype NajdluzszaProsba = 64;
constexpr int CzasNaProsbe = 5000; // ms a peer may keep its connection without asking

bool KatalogPrywatny(const QString &katalog)
{
    // lstat() does not follow a symbolic link, so a link to a directory fails S_ISDIR. The mask
    // 077 covers group and others: 0700 passes, 0750 does not.
    struct stat st {};
    return !katalog.isEmpty() && ::lstat(QFile::encodeName(katalog).constData(), &st) == 0 && S_ISDIR(st.st_mode)
           && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

bool TenSamUzytkownik(const QLocalSocket &gniazdo)
{
    ucred kto{};
    socklen_t dlugosc = sizeof kto;
    return ::getsockopt(int(gniazdo.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &kto, &dlugosc) == 0
           && kto.uid == ::geteuid();
}

void Porzuc(QLocalSocket *gniazdo)
{
    gniazdo->abort();
    gniazdo->deleteLater();
}

} // namespace

QString GniazdoKatalogu()
{
    const QString katalog = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!KatalogPrywatny(katalog))
        return {};
    // The canonical path gives one name to a directory reached by different spellings or links.
    // Cutting the hash to 32 hex digits keeps the name short, as a Unix socket's path has a small
    // fixed limit.
    const QByteArray sciezka = QFile::encodeName(QFileInfo(KatalogProgramu()).canonicalFilePath());
    const QByteArray skrot = QCryptographicHash::hash(sciezka, QCryptographicHash::Sha256).toHex().left(32);
    return katalog + QStringLiteral("/kestrova-") + QString::fromLatin1(skrot);
}

bool PrzekazStart(const TDrugiStart &start, int ms)
{
    const QString nazwa = GniazdoKatalogu();
    if (nazwa.isEmpty())
        return false;
    // One deadline covers connecting, sending and waiting, so the handler's running time on the
    // other side counts against `ms` too.
    const QDeadlineTimer termin(ms);
    QLocalSocket gniazdo;
    gniazdo.connectToServer(nazwa);
    if (!gniazdo.waitForConnected(int(termin.remainingTime())))
        return false;
    QByteArrayList slowa;
    if (start.Pokaz)
        slowa << gPokaz;
    if (start.Czytaj)
        slowa << gCzytaj;
    gniazdo.write(slowa.join(' ') + '\n');
    QByteArray odpowiedz;
    while (!odpowiedz.contains('\n') && !termin.hasExpired() && gniazdo.state() == QLocalSocket::ConnectedState) {
        if (gniazdo.bytesToWrite() > 0)
            gniazdo.waitForBytesWritten(int(termin.remainingTime()));
        else if (gniazdo.waitForReadyRead(int(termin.remainingTime())))
            odpowiedz += gniazdo.readAll();
    }
    // The server closes right after answering, so the loop may end on the lost connection with the
    // answer still in the buffer.
    odpowiedz += gniazdo.readAll();
    return odpowiedz == gTak;
}

TSerwerStartow::TSerwerStartow(QObject *rodzic) : QObject(rodzic), FSerwer(new QLocalServer(this))
{
    FSerwer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FSerwer, &QLocalServer::newConnection, this, &TSerwerStartow::Polaczenie);
}

bool TSerwerStartow::Uruchom()
{
    const QString nazwa = GniazdoKatalogu();
    if (nazwa.isEmpty())
        return false;
    if (FSerwer->listen(nazwa))
        return true;
    // The lock is ours, so a socket under the name was left by a window that crashed.
    QLocalServer::removeServer(nazwa);
    return FSerwer->listen(nazwa);
}

void TSerwerStartow::Polaczenie()
{
    // One signal may stand for several waiting connections, hence the loop.
    while (QLocalSocket *gniazdo = FSerwer->nextPendingConnection()) {
        connect(gniazdo, &QLocalSocket::disconnected, gniazdo, &QObject::deleteLater);
        if (!TenSamUzytkownik(*gniazdo)) {
            Porzuc(gniazdo);
            continue;
        }
        // The socket is the timer's context, so a socket already deleted is not touched when the
        // time is up.
        QTimer::singleShot(CzasNaProsbe, gniazdo, [gniazdo] { Porzuc(gniazdo); });
        connect(gniazdo, &QLocalSocket::readyRead, this, [this, gniazdo] { Czytaj(gniazdo); });
        // The request may have arrived before readyRead was connected, and no further signal would
        // then announce it.
        Czytaj(gniazdo);
    }
}

void TSerwerStartow::Czytaj(QLocalSocket *gniazdo)
{
    // An incomplete line waits for the next readyRead, unless it has already outgrown the limit.
    if (!gniazdo->canReadLine()) {
        if (gniazdo->bytesAvailable() > NajdluzszaProsba)
            Porzuc(gniazdo);
        return;
    }
    const QByteArrayList slowa = gniazdo->readLine(NajdluzszaProsba).trimmed().split(' ');
    const TDrugiStart start{slowa.contains(gPokaz), slowa.contains(gCzytaj)};
    // Runs before the answer is written, so "ok" means the handler has returned true.
    const bool zrobione = FObsluga && FObsluga(start);
    gniazdo->write(zrobione ? gTak : QByteArray("nie\n"));
    gniazdo->disconnectFromServer();
}
