#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class TIniPlik;

// What the update server's file says about the program's version; wsBrakSerwera
// when no server is set and nobody was asked.
enum TWynikSprawdzenia { wsBlad, wsNowsza, wsAktualna, wsBrakSerwera };

struct TPlikWersji {
    TWynikSprawdzenia Wynik = wsBlad;
    QString Adres; // line 3, the program's web page; empty unless the file is valid
};

// The update file's path on the server; plain HTTP.
inline const QString SciezkaPlikuWersji = QStringLiteral("/programy/kestrova/_new.xml");

// The update server is the setting "Serwer" of the section "Aktualizacja" in the
// settings file, "http://host[:port]" or "host[:port]"; the project has no server of
// its own, so it is empty by default. KESTROVA_UPDATE_URL, when not empty, overrides it.
inline const QString SekcjaAktualizacji = QStringLiteral("Aktualizacja");
inline const QString KluczSerwera = QStringLiteral("Serwer");

// The file is read at every check, so a server set while the program runs counts.
QString SerwerAktualizacji();
// At the close: writes the setting with its empty default when the file lacks it, so
// a user finds it; a value already there stays.
void UzupelnijUstawieniaAktualizacji(TIniPlik &ini);

// The update file's address: the server and the fixed path; empty when no server is set.
QString AdresPlikuWersji();

// Lines ended by CR, LF or CR LF, not trimmed; a final line break opens no further line.
QStringList LinieTekstu(const QString &tekst);

// Line 1 the product key in any letter case, line 2 the newest version, line 3 the web
// page. The versions compare as texts, character codes from the left, as the server
// writes them; `biezaca` is the program's own version, empty when it has none.
TPlikWersji OcenPlikWersji(const QByteArray &tresc, const QString &biezaca);

// Only these are handed to the browser; anything else (a local path, a program) is not.
bool AdresWww(const QString &adres);
