/*
 * Sends the check's printing through one place. PiszBlad hands its line to Pisz, which writes it
 * at once or queues it in the live TWyjscieSprawdzenia, found through gWyjscie. Zakoncz later
 * prints or drops that queue.
 */
#include "check/Wyjscie.h"

namespace {

TWyjscieSprawdzenia *gWyjscie = nullptr;

void Wypisz(std::FILE *strumien, const QByteArray &bajty)
{
    std::fwrite(bajty.constData(), 1, std::size_t(bajty.size()), strumien);
    // Flushed on every write, so lines for standard output and standard error keep their order
    // when both go to the same place.
    std::fflush(strumien);
}

} // namespace

void Pisz(std::FILE *strumien, const QString &tekst)
{
    if (gWyjscie && gWyjscie->FWstrzymaj)
        gWyjscie->FWstrzymane.emplace_back(strumien, tekst.toUtf8());
    else
        Wypisz(strumien, tekst.toUtf8());
}

void PiszBlad(const QString &tekst)
{
    // Remembered without the prefix and the line end, and also when the printing itself is held
    // back.
    if (gWyjscie)
        gWyjscie->FBledy << tekst;
    Pisz(stderr, QStringLiteral("kestrova: ") + tekst + u'\n');
}

// One object at a time: a newer one takes over the pointer, and any destructor clears it.
TWyjscieSprawdzenia::TWyjscieSprawdzenia(bool wstrzymaj) : FWstrzymaj(wstrzymaj) { gWyjscie = this; }

TWyjscieSprawdzenia::~TWyjscieSprawdzenia()
{
    // Held output that no status decided on is printed: better said twice than lost.
    Zakoncz(-1);
    gWyjscie = nullptr;
}

void TWyjscieSprawdzenia::Zakoncz(int kod)
{
    if (kod != 0)
        for (const auto &[strumien, bajty] : FWstrzymane)
            Wypisz(strumien, bajty);
    // Emptied after either outcome, so the destructor's Zakoncz(-1) prints nothing once a status
    // was given.
    FWstrzymane.clear();
}
