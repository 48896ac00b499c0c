#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;
class QTemporaryFile;

// Deletes a file; true at once when the name is empty or there is no such file.
// A missing write permission (the read-only attribute here) is cleared first; a
// symbolic link is removed itself, and its target is left alone.
bool UsunPlik(const QString &nazwa);

// Writes the whole file through a temporary beside it that replaces it only when
// complete, so a failed write leaves the previous file as it was. Raises EBlad on
// failure. The file is private to its owner (0600) whatever the umask. What stood
// under the name goes as if deleted: a read-only file is replaced, and a symbolic
// link is replaced by the file, never written through.
void ZapiszPlik(const QString &nazwa, const QByteArray &dane);
// The same for content written straight into the file, so a large one needs no copy
// in memory: `tresc` returns false when a write failed.
using TTresc = std::function<bool(QIODevice &plik)>;
void ZapiszPlik(const QString &nazwa, const TTresc &tresc);
// The same through the given temporary, which the write opens.
void ZapiszPlik(QTemporaryFile &tymczasowy, const QString &nazwa, const TTresc &tresc);
// ZapiszPlik, unless the name already stands as that write would leave it: our own
// private regular file (no link) of exactly these bytes. A close with nothing changed
// then writes and syncs nothing. True when it wrote.
bool ZapiszPlikGdyInny(const QString &nazwa, const QByteArray &dane);

// Writes all of dane, again after a short write, so that a failure names its cause
// (a full disk, the file size limit); false when it fails.
bool ZapiszCalosc(QIODevice &plik, QByteArrayView dane);

// Opens a file of the program's with open(2)'s `tryb` (O_CREAT makes it 0600) without
// ever blocking: a FIFO or a device under the name is refused, not waited on. Returns
// the descriptor, or -1 with errno set: 0 when the name is no regular file.
int OtworzZwyklyPlik(const QString &nazwa, int tryb);
// Why OtworzZwyklyPlik failed, for a message.
QString PrzyczynaOtwarcia(int blad);

// Reads the whole file; raises EBlad when it cannot be read or is no regular file.
QByteArray CzytajPlik(const QString &nazwa);

// Copies an unreadable file aside as a new <name>.bak (Kopie.h), never in place of an
// older copy; the same bytes as the newest copy need none. The copy is private to its
// owner. A file that cannot be read at all is moved there instead.
// Returns the copy's name, empty when nothing was kept.
QString ZachowajKopie(const QString &nazwa);

// The directory of the program's files, ending in "/": KESTROVA_DIR when set,
// else the program's directory when it already holds Konta.kes or the settings
// file (a portable copy), else the per-user data directory, made on first use (but
// for BezKataloguDomowego(): Qt would name one under "/" then).
QString KatalogProgramu();
// The same rule for a program file that lies in katalogPliku.
QString KatalogProgramu(const QString &katalogPliku);

// No HOME and no absolute XDG_DATA_HOME: there is no per-user data directory.
bool BezKataloguDomowego();

// Makes the directory and every missing one above it, each private to its owner
// (0700) whatever the umask; directories that exist are left as they are.
bool UtworzKatalog(const QString &katalog);

// The settings file: the program file's name with ".ini", in KatalogProgramu().
QString PlikUstawien();
