#pragma once

#include <QStringView>

// The text without the blanks and control characters (codes 0 to 32) at both ends.
// QString::trimmed() takes Unicode white space instead, which is another set.
QStringView Przytnij(QStringView tekst);
