#pragma once

#include <QByteArray>

// Asks the system to back the untouched inside of a large buffer with huge pages. The
// status file's 15 MB then costs a few page faults instead of thousands to fill, and
// the process hands its pages back at once when it ends, where thousands of small pages
// are most of an exit. Call it right after the buffer has grown, before its bytes are
// written. Smaller buffers, and systems without the feature, are left as they are.
void DoradzDuzeStrony(QByteArray &bajty);
