#include "provider/StronaKonta.h"

#include "model/ini/Liczby.h"
#include "provider/TekstStrony.h"

namespace {

const QString gZnacznikSalda = QStringLiteral("<span id=\"balanceid\">");
const QString gKoniecDni = QStringLiteral("<div width=\"100%\"");

bool ZnakLiczby(QChar z, bool dziesietne)
{
    const char16_t c = z.unicode();
    return (c >= u'0' && c <= u'9') || c == u'-' || (dziesietne && (c == u',' || c == u'.'));
}

// The walk of WytnijLiczbe from the 0-based index `od`. With `nbsp` each blank entity
// counts as one blank, so the page is read as if they had been replaced, uncopied.
QString Wytnij(QStringView &tekst, qsizetype od, bool dziesietne, bool nbsp)
{
    QString liczba;
    if (od >= tekst.size())
        return liczba;
    bool wTagu = false, znaleziona = false;
    qsizetype usun = -1;
    for (qsizetype i = od; i < tekst.size();) {
        const bool blank = nbsp && NbspOd(tekst, i);
        const QChar z = blank ? QChar(u' ') : tekst[i];
        const qsizetype dl = blank ? 6 : 1;
        if (z == u'<') {
            wTagu = true;
            if (znaleziona) {
                usun = i; // the "<" stays
                break;
            }
        } else if (z == u'>') {
            wTagu = false;
        } else if (!wTagu) {
            if (ZnakLiczby(z, dziesietne)) {
                liczba += z;
                znaleziona = true;
            } else if (znaleziona) {
                usun = i + dl;
                break;
            }
        }
        i += dl;
    }
    if (usun < 0) {
        usun = tekst.size();
        if (tekst.back() == u'<')
            --usun;
    }
    tekst = tekst.mid(usun);
    return liczba;
}

// Where the marker first stands once blank entities read as blanks: its index, and in
// `koniec` the index just past it; -1 if it does not. The marker holds no "&" or ";",
// so no entity can overlap it other than in place of one of its blanks.
qsizetype ZnajdzZNbsp(QStringView tekst, QStringView znacznik, qsizetype *koniec)
{
    const qsizetype spacja = znacznik.indexOf(u' ');
    const QStringView pierwszy = spacja < 0 ? znacznik : znacznik.left(spacja);
    for (qsizetype i = tekst.indexOf(pierwszy); i >= 0; i = tekst.indexOf(pierwszy, i + 1)) {
        qsizetype j = i + pierwszy.size();
        qsizetype k = pierwszy.size();
        for (; k < znacznik.size() && j < tekst.size(); ++k) {
            if (znacznik[k] == u' ' && NbspOd(tekst, j))
                j += 6;
            else if (tekst[j] == znacznik[k])
                ++j;
            else
                break;
        }
        if (k == znacznik.size()) {
            if (koniec)
                *koniec = j;
            return i;
        }
    }
    return -1;
}

} // namespace

QString WytnijLiczbe(QStringView &tekst, qsizetype start, bool dziesietne)
{
    return Wytnij(tekst, std::max<qsizetype>(start, 1) - 1, dziesietne, false);
}

void CzytajStanKonta(TKontoSts *status, const QString &strona)
{
    if (!status)
        return;
    status->ileKasyLeft = 0;
    status->ileDaysLeft = 0;
    qsizetype poSaldzie = 0;
    if (ZnajdzZNbsp(strona, gZnacznikSalda, &poSaldzie) < 0)
        return;
    QStringView reszta = QStringView(strona).mid(poSaldzie);
    const auto grosze = GroszeZTekstu(Wytnij(reszta, 0, true, true));
    if (!grosze)
        return;
    status->ileKasyLeft = *grosze;
    const qsizetype koniec = ZnajdzZNbsp(reszta, gKoniecDni, nullptr);
    if (koniec < 0)
        return;
    QStringView doKonca = reszta.left(koniec + 1);
    const auto dni = LiczbaInt32(Wytnij(doKonca, 0, false, true));
    if (dni && *dni >= 0)
        status->ileDaysLeft = *dni;
}
