#pragma once

#include <QString>

// The copies of a file kept aside: <name>.bak, then <name>.bak.1, <name>.bak.2, ...,
// so that a new copy never takes the place of an older one. The highest number is the
// newest. A name counts as taken also where only a file beside it ("<copy>-wal") is left.

// The newest copy, empty when there is none.
QString NajnowszaKopia(const QString &nazwa);

// The name for a new copy: one above the newest.
QString NowaKopia(const QString &nazwa);
