#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <optional>

class QSaveFile;

// Deletes a file; true at once when the name is empty or there is no such file.
// A missing write permission (the read-only attribute here) is cleared first.
bool UsunPlik(const QString &nazwa);

// Writes the whole file through a temporary that replaces it only when complete,
// so a failed write leaves the previous file as it was. Raises EBlad on failure.
// A read-only file is replaced as well.
void ZapiszPlik(const QString &nazwa, const QByteArray &dane,
                std::optional<QFileDevice::Permissions> prawa = std::nullopt);
void ZapiszPlik(QSaveFile &plik, const QByteArray &dane,
                std::optional<QFileDevice::Permissions> prawa = std::nullopt);

// Reads the whole file; raises EBlad when it cannot be read.
QByteArray CzytajPlik(const QString &nazwa);

// Copies an unreadable file aside as <name>.bak, replacing an older copy; the copy
// is private to its owner. A file that cannot be read at all is moved there instead.
// Returns the copy's name, empty when nothing was kept.
QString ZachowajKopie(const QString &nazwa);

// The directory of the program's files, ending in "/": KESTROVA_DIR when set,
// else the program's directory when it already holds Konta.kes or the settings
// file (a portable copy), else the per-user data directory, made on first use.
QString KatalogProgramu();
// The same rule for a program file that lies in katalogPliku.
QString KatalogProgramu(const QString &katalogPliku);

// The settings file: the program file's name with ".ini", in KatalogProgramu().
QString PlikUstawien();
