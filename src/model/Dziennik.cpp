#include "model/Dziennik.h"

#include "model/ini/Pliki.h"
#include "model/ini/PrawaPlikow.h"

#include <QDateTime>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The log's own file, never a link, never one that blocks; -1 when it is anything but a
// regular file.
int OtworzDziennik(int tryb) { return OtworzZwyklyPlik(PlikDziennika(), tryb | O_NOFOLLOW); }

} // namespace

QString PlikDziennika() { return KatalogProgramu() + QStringLiteral("kestrova.log"); }

void DopiszDoDziennika(const QString &tekst)
{
    const int fd = OtworzDziennik(O_WRONLY | O_APPEND | O_CREAT);
    if (fd < 0)
        return;
    // Whatever the umask was, and however the file came to be.
    if (UstawPrawa(fd, 0600, PlikDziennika())) {
        const QByteArray wpis =
            (QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss ")) + tekst + u'\n').toUtf8();
        for (qsizetype zapisane = 0, n = 0; zapisane < wpis.size(); zapisane += n)
            if ((n = ::write(fd, wpis.constData() + zapisane, size_t(wpis.size() - zapisane))) <= 0)
                break;
    }
    ::close(fd);
}

QString CzytajDziennik()
{
    const int fd = OtworzDziennik(O_RDONLY);
    if (fd < 0)
        return {};
    QFile plik;
    if (!plik.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    return QString::fromUtf8(plik.readAll());
}
