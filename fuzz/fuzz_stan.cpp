// The status file on any bytes. The records read (those before a fault included)
// must come back from the writer's bytes with the same fields, the date-times to
// their 15 written digits, and writing them again must give the same bytes.

#include "Sprawdz.h"
#include "model/Komunikat.h"
#include "model/StanKontPlik.h"
#include "model/ini/Blad.h"

#include <QLocale>
#include <cmath>

namespace {

// Rounding to 15 significant digits moves a value by at most 5e-15 of itself, so 1e-13 leaves room
// to spare: near 45000 days it allows 4.5e-9 of a day, about 0.4 ms. A NaN never compares as
// close, not even to itself.
bool Blisko(double a, double b) { return std::fabs(a - b) <= 1e-13 * std::fabs(a) + 1e-300; }

bool Zgodne(const TKontoSts &a, const TKontoSts &b)
{
    // The list sizes are compared here because the loop below indexes b.Pol by the count of a.Pol.
    if (!Blisko(a.DataOdczytu, b.DataOdczytu) || a.CzytSts != b.CzytSts || a.BladTxt != b.BladTxt
        || a.ileSecLeft != b.ileSecLeft || a.ileKasyLeft != b.ileKasyLeft || a.ileDaysLeft != b.ileDaysLeft
        || a.Pol.size() != b.Pol.size())
        return false;
    for (qsizetype j = 0; j < a.Pol.size(); ++j) {
        const TPolaczenie &p = a.Pol[j], &q = b.Pol[j];
        if (!Blisko(p.Data, q.Data) || p.Numer != q.Numer || p.CzasTrw != q.CzasTrw || p.Koszt != q.Koszt)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Set before the first input, so that code using the default locale does not depend on the
    // machine's settings.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t ile)
{
    const QByteArray bajty(reinterpret_cast<const char *>(dane), qsizetype(ile));
    TBrakKomunikatu nic;
    TKontaSts sts;
    // A fault reported as EBlad is an expected outcome, and sts is still used afterwards with
    // whatever it holds. Any other exception leaves the function and ends the run.
    try {
        StanZBajtow(bajty, QStringLiteral("KontaSts.kes"), sts, nic);
    } catch (const EBlad &) {
    }
    for (const TKontoSts &s : sts) {
        Sprawdz(s.CzytSts != csCzytanie, "czytanie w toku nie przychodzi z pliku");
        for (const TPolaczenie &p : s.Pol)
            Sprawdz(p.Numer.size() <= MaksDlugoscNumeru, "numer ma co najwyżej 255 znaków");
    }
    // The input may be malformed or cut short, so it is not compared with what is written. These
    // bytes are the reference for the second write instead.
    const QByteArray zapis = StanDoBajtow(sts, nic);
    TKontaSts ponownie;
    try {
        StanZBajtow(zapis, QStringLiteral("KontaSts.kes"), ponownie, nic);
    } catch (const EBlad &) {
        Sprawdz(false, "zapisany plik stanu czyta się bez błędu");
    }
    Sprawdz(ponownie.size() == sts.size(), "tyle samo rekordów po zapisie");
    for (qsizetype i = 0; i < sts.size(); ++i)
        Sprawdz(Zgodne(sts[i], ponownie[i]), "rekord wraca z zapisu taki sam");
    Sprawdz(StanDoBajtow(ponownie, nic) == zapis, "drugi zapis daje te same bajty");
    return 0;
}
