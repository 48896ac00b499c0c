// The masks file on any bytes, read from a file as the program does, and the matcher
// on its lines: every line is tried as a number against every line as a mask, and
// for short ones the result must agree with the plain backtracking definition. The
// list written and read again must be the same.

#include "Sprawdz.h"
#include "analysis/Maski.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

QTemporaryDir *gKatalog = nullptr;

// The definition on a mask without runs of "*": "*" any run, but one inside the mask
// leaves at least one character to the rest; "?" one character or none past the end;
// anything else itself. Exponential, so only for short texts.
bool Wprost(QStringView n, QStringView m)
{
    if (m.isEmpty())
        return n.isEmpty();
    if (m.front() == u'*') {
        if (m.size() == 1)
            return true;
        for (qsizetype k = 0; k < n.size(); ++k)
            if (Wprost(n.mid(k), m.mid(1)))
                return true;
        return false;
    }
    if (n.isEmpty())
        return m.front() == u'?' && Wprost(n, m.mid(1));
    return (m.front() == u'?' || m.front() == n.front()) && Wprost(n.mid(1), m.mid(1));
}

bool Definicja(QStringView numer, QStringView maska)
{
    QString m;
    for (const QChar c : maska)
        if (c != u'*' || !m.endsWith(u'*'))
            m += c;
    return !numer.isEmpty() && !m.isEmpty() && Wprost(numer, m);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Memory-backed where there is such a place: every input is written twice.
    const QString tmp = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    gKatalog = new QTemporaryDir(tmp + QStringLiteral("/fuzz_maski-XXXXXX"));
    qputenv("KESTROVA_DIR", gKatalog->path().toLocal8Bit());
    // libFuzzer ends the process with exit(), past every destructor of ours.
    std::atexit([] { delete gKatalog; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t ile)
{
    QFile plik(gKatalog->filePath(QStringLiteral("NrLista.kes")));
    Sprawdz(plik.open(QIODevice::WriteOnly | QIODevice::Truncate), "plik masek daje się zapisać");
    plik.write(reinterpret_cast<const char *>(dane), qint64(ile));
    plik.close();

    TMaski maski;
    WczytajMaski(maski);
    for (const QString &linia : maski)
        Sprawdz(!linia.contains(u'\r') && !linia.contains(u'\n'), "linia bez końców linii");

    const qsizetype ileLinii = std::min<qsizetype>(maski.size(), 16);
    for (qsizetype a = 0; a < ileLinii; ++a) {
        NumerDarmowy(maski[a], maski);
        for (qsizetype b = 0; b < ileLinii; ++b) {
            const bool wynik = PasujeDoMaski(maski[a], maski[b]);
            if (maski[a].size() <= 8 && maski[b].size() <= 8)
                Sprawdz(wynik == Definicja(maski[a], maski[b]), "maska zgodna z definicją");
        }
    }

    ZapiszMaski(maski);
    TMaski ponownie;
    WczytajMaski(ponownie);
    Sprawdz(ponownie == maski, "maski wracają z zapisu takie same");
    return 0;
}
