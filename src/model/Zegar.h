#pragma once

#include <QDateTime>

// The clock the program takes the time from. The system's clock unless a test has
// put one of its own in its place; a replacement stays in place while it lives.
class TZegar {
public:
    TZegar() = default;
    TZegar(const TZegar &) = delete;
    TZegar &operator=(const TZegar &) = delete;
    virtual ~TZegar() = default;

    virtual QDateTime Teraz() const;

    static const TZegar &Biezacy();

protected:
    // Puts `zegar` in place and returns the clock it replaces; null brings the system's back.
    static const TZegar *Zastap(const TZegar *zegar);
};
