#pragma once

#include <QString>
#include <QStringView>

// A server's text as a terminal or a notification may show it: every control character
// (C0, DEL and C1) but the line feed and the tab becomes U+FFFD, so no escape sequence,
// carriage return or backspace reaches the screen. Other characters stay as they are.
QString ZastapSterujace(QStringView tekst);
