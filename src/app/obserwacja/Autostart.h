#pragma once

#include <QByteArray>
#include <QString>

// Starting with the desktop: an XDG autostart entry that opens Kestrova in the tray.

// The option that starts the window hidden in the tray when the tray icon is shown.
inline constexpr char OpcjaZasobnika[] = "--zasobnik";

// $XDG_CONFIG_HOME/autostart/kestrova.desktop, ~/.config when the variable is unset
// or not an absolute path.
QString PlikAutostartu();

// One argument of an Exec line: quoted where the desktop entry rules ask for it, then
// escaped as a string value, so that no path can change what the line runs.
QString ArgumentExec(const QString &argument);

// The program the entry starts: its name alone where the search path finds this very
// program, its own path for a portable copy or one the search path does not find.
QString ProgramAutostartu();

// The entry starting `program` in the tray.
QByteArray TrescAutostartu(const QString &program);

// Writes the entry for ProgramAutostartu(), or removes it. Raises EBlad on failure.
void UstawAutostart(bool wlaczony);
