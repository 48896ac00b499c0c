#include "Pliki.h"

#include "Blad.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// A short write says nothing of its cause: writing the rest again either goes on or
// fails with the reason (a full disk, the file size limit).
bool ZapiszCalosc(QSaveFile &plik, const QByteArray &dane)
{
    for (qint64 zapisane = 0, n = 0; zapisane < dane.size(); zapisane += n)
        if ((n = plik.write(dane.constData() + zapisane, dane.size() - zapisane)) <= 0)
            return false;
    return true;
}

} // namespace

bool UsunPlik(const QString &nazwa)
{
    if (nazwa.isEmpty())
        return true;
    QFileInfo fi(nazwa);
    if (!fi.exists() && !fi.isSymLink())
        return true;
    QFile::setPermissions(nazwa, QFile::permissions(nazwa) | QFileDevice::WriteOwner);
    return QFile::remove(nazwa);
}

void ZapiszPlik(QSaveFile &plik, const QByteArray &dane, std::optional<QFileDevice::Permissions> prawa)
{
    const QString nazwa = QDir::toNativeSeparators(plik.fileName());
    auto blad = [&](const QString &opis) {
        const QString przyczyna = plik.errorString();
        // Discard the temporary now, not when the caller's object goes away.
        plik.cancelWriting();
        plik.commit();
        return EBlad(QStringLiteral("Nie można zapisać pliku %1: %2 (%3)").arg(nazwa, opis, przyczyna));
    };
    // Unbuffered: a short write in the final flush would go unnoticed and commit a truncated file.
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw blad(QStringLiteral("nie można go utworzyć"));
    if (prawa && !plik.setPermissions(*prawa))
        throw blad(QStringLiteral("nie można ustawić praw dostępu"));
    if (!ZapiszCalosc(plik, dane))
        throw blad(QStringLiteral("zapis się nie powiódł"));
    if (!plik.commit())
        throw EBlad(QStringLiteral("Nie można zapisać pliku %1: zapis się nie powiódł (%2)")
                        .arg(nazwa, plik.errorString()));
}

void ZapiszPlik(const QString &nazwa, const QByteArray &dane, std::optional<QFileDevice::Permissions> prawa)
{
    // A read-only file is replaced too, as if it had been deleted first; QSaveFile
    // refuses to replace a file that its user may not write.
    const QFileInfo fi(nazwa);
    if (fi.isFile() && !fi.isWritable())
        QFile::setPermissions(nazwa, QFile::permissions(nazwa) | QFileDevice::WriteOwner);
    QSaveFile plik(nazwa);
    plik.setDirectWriteFallback(false);
    ZapiszPlik(plik, dane, prawa);
}

QByteArray CzytajPlik(const QString &nazwa)
{
    QFile plik(nazwa);
    if (!plik.open(QIODevice::ReadOnly))
        throw EBlad(QStringLiteral("Nie można odczytać pliku %1: %2")
                        .arg(QDir::toNativeSeparators(nazwa), plik.errorString()));
    return plik.readAll();
}

QString ZachowajKopie(const QString &nazwa)
{
    if (!QFileInfo::exists(nazwa))
        return {};
    const QString kopia = nazwa + QStringLiteral(".bak");
    // The copy of the accounts file holds the passwords, whatever the original's rights were.
    try {
        ZapiszPlik(kopia, CzytajPlik(nazwa), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } catch (const EBlad &) {
        // A file the program may not even read is moved aside whole: that needs no
        // right to read it, and the next write cannot replace it then.
        if (QFileInfo(nazwa).isReadable())
            return {};
        UsunPlik(kopia);
        return QFile::rename(nazwa, kopia) ? kopia : QString();
    }
    return kopia;
}

namespace {

QString NazwaPlikuUstawien()
{
    QString nazwa = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (nazwa.isEmpty())
        nazwa = QStringLiteral("kestrova");
    return nazwa + QStringLiteral(".ini");
}

} // namespace

QString KatalogProgramu() { return KatalogProgramu(QCoreApplication::applicationDirPath()); }

QString KatalogProgramu(const QString &katalogPliku)
{
    auto zUkosnikiem = [](QString k) { return k.endsWith(u'/') ? k : k + u'/'; };
    const QString zmienna = qEnvironmentVariable("KESTROVA_DIR");
    if (!zmienna.isEmpty()) {
        QDir().mkpath(zmienna);
        return zUkosnikiem(QDir(zmienna).absolutePath());
    }
    // Only a portable copy keeps its files beside the program: a merely writable
    // program folder (~/.local/bin, /usr/bin for root) must not receive the passwords.
    if (!katalogPliku.isEmpty()) {
        const QDir program(katalogPliku);
        if (QFileInfo::exists(program.filePath(QStringLiteral("Konta.kes")))
            || QFileInfo::exists(program.filePath(NazwaPlikuUstawien())))
            return zUkosnikiem(katalogPliku);
    }
    const QString dane = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!QFileInfo::exists(dane) && QDir().mkpath(dane))
        QFile::setPermissions(dane, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return zUkosnikiem(dane);
}

QString PlikUstawien() { return KatalogProgramu() + NazwaPlikuUstawien(); }
