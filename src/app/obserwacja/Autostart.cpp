/*
 * Writes or removes the desktop entry that starts the program with the desktop session.
 * UstawAutostart drives the rest: PlikAutostartu gives the path, ProgramAutostartu picks the
 * command, and TrescAutostartu builds the text, passing the command through ArgumentExec. No state
 * is kept between calls, so the file itself is the setting.
 */
#include "app/obserwacja/Autostart.h"

#include "model/ini/Blad.h"
#include "model/ini/Pliki.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

QString PlikAutostartu()
{
    QString konfiguracja = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (konfiguracja.isEmpty() || QDir::isRelativePath(konfiguracja))
        konfiguracja = QDir::homePath() + QStringLiteral("/.config");
    return konfiguracja + QStringLiteral("/autostart/kestrova.desktop");
}

QString ArgumentExec(const QString &argument)
{
    // Any one of these characters puts the whole argument in quotes. A percent sign is not among
    // them: it is only doubled, so "50%" becomes 50%% without quotes.
    static const QString zastrzezone = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString wynik;
    const bool wCudzyslowie =
        std::any_of(argument.cbegin(), argument.cend(), [](QChar z) { return zastrzezone.contains(z); });
    // Two layers of escaping, the quoting first. For /opt/a b$c the blank asks for quotes and the
    // dollar becomes \$; the string layer then doubles that backslash, giving "/opt/a b\\$c".
    // Backslashes are doubled before \n, \t and \r are written, or those new escapes would be
    // doubled too.
    for (const QChar z : argument) {
        // Inside quotes these four are escaped with a backslash first.
        if (wCudzyslowie && QStringView(u"\"`$\\").contains(z))
            wynik += u'\\';
        wynik += z;
    }
    // The string value's own escapes, which a reader undoes before the quotes.
    wynik.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\t', QStringLiteral("\\t"))
        .replace(u'\r', QStringLiteral("\\r"))
        .replace(u'%', QStringLiteral("%%"));
    return wCudzyslowie ? u'"' + wynik + u'"' : wynik;
}

QString ProgramAutostartu()
{
    // A copy is portable when KatalogProgramu() resolves to the folder of the binary itself.
    // Canonical paths are compared so that symbolic links do not hide a match.
    const QFileInfo wlasny(QCoreApplication::applicationFilePath());
    const bool przenosny = QFileInfo(KatalogProgramu()).canonicalFilePath() == wlasny.canonicalPath();
    // The name alone still starts the program after an upgrade has moved its file.
    const QString wSciezce = QStandardPaths::findExecutable(wlasny.fileName());
    if (!przenosny && !wSciezce.isEmpty() && QFileInfo(wSciezce).canonicalFilePath() == wlasny.canonicalFilePath())
        return wlasny.fileName();
    return wlasny.absoluteFilePath();
}

QByteArray TrescAutostartu(const QString &program)
{
    // Both values go in with one arg() call, which does not look for markers inside inserted text.
    // Chained calls could take a "%2" in the program's path for the option's place.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Kestrova\n"
                          "Comment=Balance, days left and free minutes of prepaid VoIP accounts\n"
                          "Comment[pl]=Saldo, dni ważności i darmowe minuty kont przedpłaconych VoIP\n"
                          "Exec=%1 %2\n"
                          "Icon=kestrova\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(ArgumentExec(program), QLatin1String(OpcjaZasobnika))
        .toUtf8();
}

void UstawAutostart(bool wlaczony)
{
    const QString plik = PlikAutostartu();
    if (!wlaczony) {
        if (!UsunPlik(plik))
            throw EBlad(QCoreApplication::translate("Autostart", "Nie można usunąć pliku %1.")
                            .arg(QDir::toNativeSeparators(plik)));
        return;
    }
    UtworzKatalog(QFileInfo(plik).path());
    ZapiszPlik(plik, TrescAutostartu(ProgramAutostartu()));
}
