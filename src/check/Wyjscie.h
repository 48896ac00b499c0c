#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <utility>
#include <vector>

// Writes the text to the stream as UTF-8, at once (or to the held output, below).
void Pisz(std::FILE *strumien, const QString &tekst);

// One line on standard error, after the program's name.
void PiszBlad(const QString &tekst);

// The output of one check. While it lives, every line given to PiszBlad is remembered
// (a monitor's summary names the first), and with `wstrzymaj` (--cicho) what would be
// printed is held back until Zakoncz knows the exit status.
class TWyjscieSprawdzenia {
public:
    explicit TWyjscieSprawdzenia(bool wstrzymaj);
    ~TWyjscieSprawdzenia();
    TWyjscieSprawdzenia(const TWyjscieSprawdzenia &) = delete;
    TWyjscieSprawdzenia &operator=(const TWyjscieSprawdzenia &) = delete;
    TWyjscieSprawdzenia(TWyjscieSprawdzenia &&) = delete;
    TWyjscieSprawdzenia &operator=(TWyjscieSprawdzenia &&) = delete;

    const QStringList &Bledy() const { return FBledy; }
    // Prints what was held, in its order, unless the status is 0.
    void Zakoncz(int kod);

private:
    friend void Pisz(std::FILE *strumien, const QString &tekst);
    friend void PiszBlad(const QString &tekst);

    bool FWstrzymaj;
    std::vector<std::pair<std::FILE *, QByteArray>> FWstrzymane;
    QStringList FBledy;
};
