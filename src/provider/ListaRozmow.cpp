/*
 * Turns the provider's HTML page into the list of calls. CzytajListeRozmow narrows the page to the
 * inside of the call table, CzytajWiersz cuts one row at a time off that text, and DodajRozmowe
 * takes the row's cells from left to right and converts them. The functions share no state: each
 * one shortens the view it was handed, so the order of the calls decides which cell is read next.
 * Text that does not parse comes back as an empty optional, and its row is skipped.
 */
#include "provider/ListaRozmow.h"

#include "provider/TekstStrony.h"

#include <QDate>
#include <QVarLengthArray>

namespace {

// Matched character for character, attributes included; a page without exactly this tag gives an
// empty list.
const QString gPoczatekTabeli =
    QStringLiteral("<table class=\"callstable\" cellpadding=\"2\" cellspacing=\"0\" width=\"480\">");
const QString gKoniecTabeli = QStringLiteral("</table>");
const QString gKoniecWiersza = QStringLiteral("</td></tr>");
const QString gKoniecKomorki = QStringLiteral("</td>");

// Reads the date and time texts the way the provider writes them, one field at a time;
// blanks may stand around each field.
class TSkaner {
public:
    explicit TSkaner(QStringView t) : FTekst(t) {}

    // One to four digits.
    std::optional<int> Liczba(int *ileCyfr = nullptr)
    {
        Spacje();
        int v = 0, n = 0;
        // Stops after the fifth digit, so v cannot overflow; "12345" ends with n = 5 and is
        // refused below.
        while (FPoz < FTekst.size() && n < 5 && FTekst[FPoz] >= u'0' && FTekst[FPoz] <= u'9') {
            v = v * 10 + (FTekst[FPoz++].unicode() - u'0');
            ++n;
        }
        if (n == 0 || n > 4)
            return std::nullopt;
        if (ileCyfr)
            *ileCyfr = n;
        return v;
    }

    // Moves on only when the character matches. After a miss at most blanks are gone, which lets
    // Czas try for the optional second colon.
    bool Znak(QChar z)
    {
        Spacje();
        if (FPoz < FTekst.size() && FTekst[FPoz] == z) {
            ++FPoz;
            return true;
        }
        return false;
    }

    bool Koniec()
    {
        Spacje();
        return FPoz == FTekst.size();
    }

    // h:m or h:m:s, hours 0 to 23, in seconds.
    std::optional<std::int32_t> Czas()
    {
        const auto h = Liczba();
        if (!h || !Znak(u':'))
            return std::nullopt;
        const auto m = Liczba();
        if (!m)
            return std::nullopt;
        int s = 0;
        if (Znak(u':')) {
            const auto sek = Liczba();
            if (!sek)
                return std::nullopt;
            s = *sek;
        }
        // Upper bounds are enough, as Liczba reads no sign.
        if (*h > 23 || *m > 59 || s > 59)
            return std::nullopt;
        // "1:02:03" gives 3600 + 120 + 3 = 3723.
        return *h * 3600 + *m * 60 + s;
    }

private:
    void Spacje()
    {
        while (FPoz < FTekst.size() && FTekst[FPoz] == u' ')
            ++FPoz;
    }

    QStringView FTekst;
    qsizetype FPoz = 0;
};

// "yy-mm-dd hh:nn:ss"; a year of one or two digits lies in 2000 to 2099.
std::optional<TDateTime> DataZTekstu(QStringView tekst)
{
    TSkaner s(tekst);
    int cyfryRoku = 0;
    const auto rok = s.Liczba(&cyfryRoku);
    if (!rok || !s.Znak(u'-'))
        return std::nullopt;
    const auto miesiac = s.Liczba();
    if (!miesiac || !s.Znak(u'-'))
        return std::nullopt;
    const auto dzien = s.Liczba();
    if (!dzien)
        return std::nullopt;
    const auto czas = s.Czas();
    if (!czas || !s.Koniec())
        return std::nullopt;
    // The number of digits decides, not the value: "07" becomes 2007, while "0007" stays the year
    // 7.
    const int r = cyfryRoku <= 2 ? 2000 + *rok : *rok;
    if (!QDate::isValid(r, *miesiac, *dzien))
        return std::nullopt;
    // Splits the seconds of the day again: 3723 gives 3723 / 3600 = 1, 62 % 60 = 2 and 3723 % 60 =
    // 3.
    return ZbudujDataCzas(r, *miesiac, *dzien, *czas / 3600, *czas / 60 % 60, *czas % 60);
}

// The raw text of the next cell; the row loses it and its "</td>".
QStringView WytnijSurowaKomorke(QStringView &wiersz)
{
    const qsizetype k = wiersz.indexOf(gKoniecKomorki);
    // The last cell of a row ends here, because CzytajWiersz has already cut its "</td>" off with
    // the row marker. The row is left as it was, so another call would return the same text.
    if (k < 0)
        return wiersz;
    const QStringView komorka = wiersz.left(k);
    wiersz = wiersz.mid(k + gKoniecKomorki.size());
    return komorka;
}

} // namespace

QString WytnijKomorke(QStringView &wiersz)
{
    const QStringView surowa = WytnijSurowaKomorke(wiersz);
    // The raw length is always enough room: each character writes at most one, and an entity
    // shrinks to a single blank.
    QString tekst(surowa.size(), Qt::Uninitialized);
    QChar *z = tekst.data();
    bool wTagu = false;
    for (qsizetype i = 0; i < surowa.size(); ++i) {
        const QChar c = surowa[i];
        if (c == u'<') {
            wTagu = true;
        } else if (c == u'>') {
            wTagu = false;
        } else if (!wTagu) {
            // A blank entity shares no character with a tag or a marker, so replacing it
            // here reads the same as replacing it in the whole table first.
            if (c == u'&' && NbspOd(surowa, i)) {
                *z++ = u' ';
                // The entity has six characters; the loop's own ++i passes the sixth.
                i += 5;
            } else {
                *z++ = c;
            }
        }
    }
    tekst.truncate(z - tekst.constData());
    const QStringView przyciety = Przytnij(tekst);
    // The trimmed view points into the local string, so it is copied out before that string goes;
    // an untrimmed text is returned as it is.
    return przyciety.size() == tekst.size() ? tekst : przyciety.toString();
}

std::int32_t KosztZTekstu(QStringView tekst)
{
    // Keeps digits, commas and points, so a currency sign or word around the amount does no harm.
    // "FREE!" leaves nothing to convert.
    QVarLengthArray<QChar, 32> kwota;
    for (const QChar z : tekst) {
        const char16_t c = z.unicode();
        if ((c >= u'0' && c <= u'9') || c == u',' || c == u'.')
            kwota.append(z);
    }
    return GroszeZTekstu(QStringView(kwota.constData(), kwota.size())).value_or(0);
}

std::optional<std::int32_t> CzasZTekstu(QStringView tekst)
{
    TSkaner s(tekst);
    const auto czas = s.Czas();
    if (!czas || !s.Koniec())
        return std::nullopt;
    return czas;
}

void DodajRozmowe(QStringView wiersz, TPolKonta &lista)
{
    // Cells 2, 4, 6 and 8 are only read past.
    QString data = WytnijKomorke(wiersz);
    // A skipped cell must still be cut off, or the next read would get it instead of the time.
    WytnijSurowaKomorke(wiersz);
    const QString godzina = WytnijKomorke(wiersz);
    WytnijSurowaKomorke(wiersz);
    QString numer = WytnijKomorke(wiersz);
    WytnijSurowaKomorke(wiersz);
    const QString czas = WytnijKomorke(wiersz);
    WytnijSurowaKomorke(wiersz);
    const QString koszt = WytnijKomorke(wiersz);

    // Joined with a blank, the two cells form the one text DataZTekstu expects, such as "07-03-05
    // 14:30".
    data += u' ';
    data += godzina;
    const auto kiedy = DataZTekstu(data);
    const auto sekundy = CzasZTekstu(czas);
    // The cost is no condition here: an unreadable one counts as 0 and the call stays in the list.
    if (!kiedy || !sekundy)
        return;
    numer.truncate(MaksDlugoscNumeru);
    lista.append(TPolaczenie{*kiedy, numer, *sekundy, KosztZTekstu(koszt)});
}

bool CzytajWiersz(QStringView &tabela, TPolKonta &lista)
{
    const qsizetype k = tabela.indexOf(gKoniecWiersza);
    if (k < 0)
        return false;
    DodajRozmowe(tabela.left(k), lista);
    // Each row read shortens the table by at least the marker's ten characters, so the loop in
    // CzytajListeRozmow comes to an end.
    tabela = tabela.mid(k + gKoniecWiersza.size());
    return true;
}

void CzytajListeRozmow(TPolKonta &lista, const QString &strona)
{
    // Cleared before any check, so every early return leaves an empty list and not the previous
    // calls.
    lista.clear();
    QStringView tekst = Przytnij(strona);
    if (tekst.isEmpty())
        return;
    const qsizetype poczatek = tekst.indexOf(gPoczatekTabeli);
    if (poczatek < 0)
        return;
    tekst = tekst.mid(poczatek + gPoczatekTabeli.size());
    const qsizetype koniec = tekst.indexOf(gKoniecTabeli);
    // A page cut off before the closing tag gives no calls at all rather than part of them.
    if (koniec < 0)
        return;
    tekst = tekst.left(koniec);
    while (!tekst.isEmpty() && CzytajWiersz(tekst, lista)) {
    }
}
