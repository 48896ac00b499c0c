#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the update server's file says about the program's version.
enum TWynikSprawdzenia { wsBlad, wsNowsza, wsAktualna };

struct TPlikWersji {
    TWynikSprawdzenia Wynik = wsBlad;
    QString Adres; // line 3, the program's web page; empty unless the file is valid
};

// The update file's path on the server; plain HTTP.
inline const QString SciezkaPlikuWersji = QStringLiteral("/programy/kestrova/_new.xml");

// The update file's address: the server named by KESTROVA_UPDATE_URL ("http://host[:port]")
// and the fixed path; empty when no server is set.
QString AdresPlikuWersji();

// Lines ended by CR, LF or CR LF, not trimmed; a final line break opens no further line.
QStringList LinieTekstu(const QString &tekst);

// Line 1 the product key in any letter case, line 2 the newest version, line 3 the web
// page. The versions compare as texts, character codes from the left, as the server
// writes them; `biezaca` is the program's own version, empty when it has none.
TPlikWersji OcenPlikWersji(const QByteArray &tresc, const QString &biezaca);

// Only these are handed to the browser; anything else (a local path, a program) is not.
bool AdresWww(const QString &adres);
