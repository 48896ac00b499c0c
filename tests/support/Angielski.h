#pragma once

#include <QCoreApplication>
#include <QTranslator>

// The program's English texts for as long as this object lives, the Polish source texts
// again after it; with `angielski` false it changes nothing. A test checks Gotowe().
class TAngielski {
public:
    explicit TAngielski(bool angielski = true)
        : FGotowe(!angielski
                  || (FTlumacz.load(QStringLiteral(":/tlumaczenia/kestrova_en.qm"))
                      && QCoreApplication::installTranslator(&FTlumacz)))
    {
    }
    TAngielski(const TAngielski &) = delete;
    TAngielski &operator=(const TAngielski &) = delete;

    // The texts asked for are in place.
    bool Gotowe() const { return FGotowe; }

private:
    QTranslator FTlumacz; // removes itself from the application when destroyed
    bool FGotowe;
};
