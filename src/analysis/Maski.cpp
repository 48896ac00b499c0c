#include "analysis/Maski.h"

#include "model/ini/Cp1250.h"
#include "model/ini/Pliki.h"
#include "model/ini/Przytnij.h"

#include <QFileInfo>

#include <QVarLengthArray>
#include <algorithm>

namespace {

QString PlikMasek() { return KatalogProgramu() + QStringLiteral("NrLista.kes"); }

// Lines end at CR, LF or CR LF; text after the last line end is a line of its own.
QStringList PodzielLinie(const QString &tekst)
{
    QStringList linie;
    qsizetype poczatek = 0;
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = tekst.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        linie.append(tekst.mid(poczatek, i - poczatek));
        if (c == u'\r' && i + 1 < n && tekst.at(i + 1) == u'\n')
            ++i;
        poczatek = i + 1;
    }
    if (poczatek < n)
        linie.append(tekst.mid(poczatek));
    return linie;
}

QString ZwinGwiazdki(QStringView maska)
{
    QString wynik;
    wynik.reserve(maska.size());
    for (const QChar c : maska)
        if (c != u'*' || !wynik.endsWith(u'*'))
            wynik.append(c);
    return wynik;
}

} // namespace

void WczytajMaski(TMaski &maski)
{
    maski.clear();
    const QString nazwa = PlikMasek();
    if (!QFileInfo::exists(nazwa))
        return;
    maski = PodzielLinie(DekodujCp1250(CzytajPlik(nazwa)));
}

void ZapiszMaski(const TMaski &maski)
{
    QString tekst;
    for (const QString &linia : maski)
        tekst += linia + QStringLiteral("\r\n");
    ZapiszPlik(PlikMasek(), KodujCp1250(tekst));
}

namespace {

// The matcher's recursion only ever restarts right after a "*" of the mask and at some
// position of the number, so its results form a table over (segment, position). The
// table is filled from the last segment backwards; each segment needs only the next one.
// The mask has no two stars in a row; neither text is empty.
bool PasujeZwinieta(QStringView numer, QStringView maska)
{
    const qsizetype n = numer.size();
    const qsizetype m = maska.size();

    QVarLengthArray<qsizetype, 16> poczatki{0}; // segment starts: the mask start and after each "*"
    for (qsizetype j = 0; j < m; ++j)
        if (maska[j] == u'*')
            poczatki.push_back(j + 1);

    // dalej[i]: some match of the next segment starts at position i or later.
    QVarLengthArray<bool, 256> dalej(n + 1, false);
    QVarLengthArray<bool, 256> biezacy(n + 1, false);
    for (qsizetype k = poczatki.size() - 1; k >= 0; --k) {
        const qsizetype start = poczatki[k];
        const bool ostatni = k + 1 == poczatki.size();
        for (qsizetype i = 0; i < n; ++i) {
            bool wynik = false;
            if (start < m && !(ostatni && m - start < n - i)) {
                wynik = true;
                for (qsizetype p = 0; start + p < m; ++p) {
                    const QChar c = maska[start + p];
                    if (c == u'?')
                        continue;
                    if (c == u'*') {
                        wynik = start + p == m - 1 || (i + p < n && dalej[i + p]);
                        break;
                    }
                    if (i + p >= n || numer[i + p] != c) {
                        wynik = false;
                        break;
                    }
                }
            }
            biezacy[i] = wynik;
        }
        if (k == 0)
            return biezacy[0];
        dalej[n] = false;
        for (qsizetype i = n - 1; i >= 0; --i)
            dalej[i] = biezacy[i] || dalej[i + 1];
    }
    return false;
}

bool ZawieraKolejno(QStringView numer, QStringView litery)
{
    qsizetype i = 0;
    for (const QChar c : litery) {
        while (i < numer.size() && numer[i] != c)
            ++i;
        if (i == numer.size())
            return false;
        ++i;
    }
    return true;
}

} // namespace

bool PasujeDoMaski(QStringView numer, QStringView maska)
{
    if (numer.isEmpty() || maska.isEmpty())
        return false;
    if (!maska.contains(QStringLiteral("**")))
        return PasujeZwinieta(numer, maska);
    return PasujeZwinieta(numer, ZwinGwiazdki(maska));
}

TMaskiNumerow::TMaska::TMaska(QStringView maska) : FWzor(ZwinGwiazdki(maska))
{
    for (const QChar c : maska)
        if (c != u'*' && c != u'?')
            FLitery.append(c);
}

bool TMaskiNumerow::TMaska::Pasuje(QStringView numer) const
{
    return !numer.isEmpty() && ZawieraKolejno(numer, FLitery) && PasujeZwinieta(numer, FWzor);
}

TMaskiNumerow::TMaskiNumerow(const TMaski &maski)
{
    for (const QString &linia : maski) {
        const QStringView maska = Przytnij(linia);
        if (maska.isEmpty() || maska.front() == u';')
            continue;
        qsizetype n = 0;
        while (n < maska.size() && maska[n] != u'*' && maska[n] != u'?')
            ++n;
        // After the last "*" the mask's end must cover the number's end exactly: a
        // literal end there stands at the number's end.
        const qsizetype gwiazdka = maska.lastIndexOf(u'*');
        const QStringView koniec = maska.sliced(gwiazdka + 1);
        if (n > 0)
            FPoczatki.Dodaj(maska.first(n).toString(), TMaska(maska));
        else if (gwiazdka >= 0 && !koniec.isEmpty() && !koniec.contains(u'?'))
            FKonce.Dodaj(koniec.toString(), TMaska(maska));
        else
            FPozostale.append(TMaska(maska));
    }
    FPoczatki.Uporzadkuj();
    FKonce.Uporzadkuj();
}

void TMaskiNumerow::TIndeks::Uporzadkuj()
{
    std::sort(FWpisy.begin(), FWpisy.end(), [](const TWpis &a, const TWpis &b) { return a.Klucz < b.Klucz; });
    for (const TWpis &w : FWpisy)
        FDlugosci.append(w.Klucz.size());
    std::sort(FDlugosci.begin(), FDlugosci.end());
    FDlugosci.erase(std::unique(FDlugosci.begin(), FDlugosci.end()), FDlugosci.end());
}

// A literal piece matches only itself, and only inside the number.
bool TMaskiNumerow::TIndeks::Pasuje(QStringView numer, bool odKonca) const
{
    for (const qsizetype d : FDlugosci) {
        if (d > numer.size())
            break;
        const QStringView klucz = odKonca ? numer.last(d) : numer.first(d);
        auto od = std::lower_bound(FWpisy.begin(), FWpisy.end(), klucz,
                                   [](const TWpis &w, QStringView k) { return QStringView(w.Klucz) < k; });
        for (; od != FWpisy.end() && od->Klucz == klucz; ++od)
            if (od->Maska.Pasuje(numer))
                return true;
    }
    return false;
}

bool TMaskiNumerow::Pasuje(QStringView numer) const
{
    if (FPoczatki.Pasuje(numer, false) || FKonce.Pasuje(numer, true))
        return true;
    return std::any_of(FPozostale.begin(), FPozostale.end(), [&](const TMaska &m) { return m.Pasuje(numer); });
}

bool NumerDarmowy(const QString &numer, const TMaskiNumerow &maski) { return !maski.Pasuje(numer); }
