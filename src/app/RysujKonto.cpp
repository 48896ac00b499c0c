/*
 * Paints one item of the account list from the top down: name band and status icon, attempt
 * counter or check box, state line, then either the error text or the balance line, the remaining
 * minutes and a table of seven days. The helpers share one QPainter and measure and write with
 * whatever font it has at that moment, so a changed font or order of calls moves what follows.
 * Warnings and daily figures are shown only in the state csOdczytano; otherwise the table gets
 * placeholders.
 */
#include "app/RysujKonto.h"

#include "analysis/CzasTekst.h"
#include "app/IkonyListy.h"
#include "components/Czcionki.h"
#include "components/Gradient.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>

namespace {

const QColor Czarny(0, 0, 0);
const QColor Bialy(255, 255, 255);
const QColor Szary(128, 128, 128);
const QColor Granatowy(0, 0, 128);
const QColor Niebieski(0, 0, 255);
const QColor Czerwony(255, 0, 0);
const QColor Zielony(0, 128, 0);
const QColor Limonkowy(0, 255, 0);

// Writes with the text's top-left corner at (x, y) and returns where it ends.
int Pisz(QPainter &p, int x, int y, const QString &tekst)
{
    // drawText wants the baseline, so the ascent is added to the top edge. The width comes from
    // the same font, which lets the caller start the next piece at the returned x.
    const QFontMetrics fm(p.font());
    p.drawText(x, y + fm.ascent(), tekst);
    return x + fm.horizontalAdvance(tekst);
}

int Szerokosc(const QPainter &p, const QString &tekst) { return QFontMetrics(p.font()).horizontalAdvance(tekst); }

// One piece of the account line, regular or bold.
int Kawalek(QPainter &p, int x, int y, const QString &tekst, const QColor &kolor, bool pogrubiony)
{
    // The font and the pen stay on the painter afterwards; a caller that goes on writing must set
    // its own.
    QFont f = p.font();
    f.setBold(pogrubiony);
    p.setFont(f);
    p.setPen(kolor);
    return Pisz(p, x, y, tekst);
}

// Word-wrapped into the rectangle, whole lines only: where the text goes on below, the
// last line that fits ends in an ellipsis instead of showing half its height.
void PiszZawiniety(QPainter &p, const QRect &r, const QString &tekst)
{
    const QFontMetrics fm(p.font());
    QString linie = tekst;
    // QTextLayout breaks at the line separator character, not at CR or LF. The pair comes first in
    // the pattern so that it makes one break and not two.
    linie.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QString(QChar::LineSeparator));
    QTextLayout uklad(linie, p.font());
    QTextOption opcje(Qt::AlignLeft);
    opcje.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    uklad.setTextOption(opcje);
    uklad.beginLayout();
    // At least one line is written, even into a rectangle lower than the font. A 72-pixel item
    // leaves 37 pixels for the error text, so a font 11 pixels high gets 3 lines.
    const int ileLinii = std::max(1, r.height() / fm.height());
    for (int i = 0; i < ileLinii; ++i) {
        QTextLine linia = uklad.createLine();
        if (!linia.isValid())
            break;
        linia.setLineWidth(r.width());
        const int y = r.top() + i * fm.height();
        // Only when text remains after the last line that fits is the whole rest taken, not just
        // this line's part. simplified() turns its separators into spaces, so that elidedText cuts
        // one single line to the width.
        const bool ostatnia = i == ileLinii - 1 && linia.textStart() + linia.textLength() < linie.size();
        const QString wiersz = ostatnia
                                   ? fm.elidedText(linie.mid(linia.textStart()).simplified(), Qt::ElideRight, r.width())
                                   : linie.mid(linia.textStart(), linia.textLength()).trimmed();
        p.drawText(r.left(), y + fm.ascent(), wiersz);
    }
    uklad.endLayout();
}

void LiniaPionowa(QPainter &p, int x) { p.drawLine(x, 47, x, WysokoscPozycji - 1); }

void LiniaKonta(QPainter &p, const TPozycjaKonta &poz, bool ok)
{
    const TKontoSts &sts = poz.sts;
    int x = TekstX();
    const int y = 25;
    x = Kawalek(p, x, y, QCoreApplication::translate("RysujKonto", "Konto: "), Granatowy, false);
    // The balance and the days are each judged separately, so one can be red and bold while the
    // other stays plain.
    const bool kasa = ok && OstrzezenieKasa(sts, poz.konf);
    x = Kawalek(p, x, y, TekstSalda(sts), kasa ? Czerwony : Granatowy, kasa);
    x = Kawalek(p, x, y, QStringLiteral("; "), Granatowy, false);
    const bool dni = ok && OstrzezenieDni(sts, poz.konf);
    x = Kawalek(p, x, y, TekstDni(sts), dni ? Czerwony : Granatowy, dni);
    if (const QString koniec = TekstKoncaDarmowych(sts, poz.konf); !koniec.isEmpty())
        Kawalek(p, x, y, koniec, Granatowy, false);
    // Kawalek leaves its weight behind: with a bold days piece and no end text after it, the lines
    // below would come out bold and the table's columns would be measured in bold.
    p.setFont(Czcionka(Tahoma, 7));
}

void TabelaMinut(QPainter &p, const TPozycjaKonta &poz, bool ok)
{
    const TKontoSts &sts = poz.sts;
    const int textX = TekstX();
    // Seven columns of equal width, each with room for four digits; texts are centred in them, so
    // one 10 wide in a column of 20 starts 5 pixels in.
    const int colW = Szerokosc(p, QStringLiteral("0000"));
    p.setPen(Czarny);
    const QString dni = QCoreApplication::translate("RysujKonto", "dni");
    Pisz(p, textX - 2 - Szerokosc(p, dni), 46, dni);
    Pisz(p, textX - 2 - Szerokosc(p, QStringLiteral("+min")), 59, QStringLiteral("+min"));

    std::int64_t suma = 0;
    for (int i = 0; i < 7; ++i) {
        const int colX = textX + i * colW;
        const QString dzien = ok ? NazwaDniaNaEkranie(sts, i) : BrakDanych();
        p.setPen(Czarny);
        Pisz(p, colX + (colW - Szerokosc(p, dzien)) / 2, 46, dzien);
        // A day without a value leaves its cell blank and adds nothing to the sum, while a real
        // zero is written, in red.
        if (const auto m = ok ? MinutyPowrotu(sts, i) : std::nullopt) {
            const QString tekst = QString::number(*m);
            p.setPen(*m == 0 ? Czerwony : Niebieski);
            Pisz(p, colX + (colW - Szerokosc(p, tekst)) / 2, 59, tekst);
            suma += *m;
        }
        p.setPen(Szary);
        LiniaPionowa(p, colX - 1);
    }
    p.setPen(Szary);
    p.drawLine(textX - Szerokosc(p, QStringLiteral("+min")), 58, textX + 7 * colW - 1, 58);

    // The sum takes an eighth column right after the seven: with textX 40 and colW 20 it begins at
    // 180.
    if (poz.konf.PokSumeMinWyg) {
        const int x7 = textX + 7 * colW;
        LiniaPionowa(p, x7 - 1);
        p.drawImage(x7 + 2, 47, IkonyListy().ilLstTab);
        p.setPen(Czarny);
        Pisz(p, x7 + 2, 59, ok ? QString::number(suma) : BrakDanych());
    }
}

} // namespace

// The status icon is drawn 4 pixels from the left, so the 8 leaves 4 more between it and the
// texts.
int TekstX() { return IkonyListy().ilSts[0].width() + 8; }

QRect PoleWyboru() { return {QPoint(4, 26), IkonyListy().ilCB[0].size()}; }

void RysujKonto(QImage &bitmapa, const TPozycjaKonta &poz)
{
    const TKontoSts &sts = poz.sts;
    const TIkonyListy &ikony = IkonyListy();
    const bool ok = sts.CzytSts == csOdczytano;
    const bool stare = StanNieaktualny(sts, poz.teraz);
    // In logical pixels: a bitmap for a high-density screen carries its pixel ratio.
    const int W = bitmapa.deviceIndependentSize().toSize().width();
    const int H = bitmapa.deviceIndependentSize().toSize().height();
    const int textX = TekstX();

    bitmapa.fill(poz.tlo);
    QPainter p(&bitmapa);
    p.setFont(CzcionkaBezWygladzania(Czcionka(Tahoma, 8, true, stare)));

    const int wysTekstu = QFontMetrics(p.font()).height();
    PiszTekstGradientowy(p, NazwaKonta(poz.konto), QRect(0, 0, W, 15), textX, (15 - wysTekstu) / 2, Czarny, Czarny,
                         Szary, Bialy, Limonkowy, Czerwony, 2, 0, false);

    // A status with no icon of its own gets the last one instead of an index past the end.
    const QImage &ikona = ikony.ilSts[std::min<std::size_t>(sts.CzytSts, ikony.ilSts.size() - 1)];
    p.drawImage(4, (15 - ikona.height()) / 2 + 2, ikona);

    p.setFont(Czcionka(Tahoma, 7));
    if (sts.CzytSts == csCzytanie) {
        // proba counts from zero and the setting holds the repeats after the first try: proba 0
        // with IloscProbCzytD 2 shows 1/3. The counter takes the check box's place during a read.
        const QString licznik = QString::number(poz.proba + 1) + u'/' + QString::number(poz.konf.IloscProbCzytD + 1);
        p.setPen(Zielony);
        Pisz(p, (textX - Szerokosc(p, licznik)) / 2, 19, licznik);
    } else {
        p.drawImage(PoleWyboru().topLeft(), ikony.ilCB[poz.konto.Wybrane ? 1 : 0]);
    }

    p.setPen(stare ? Czerwony : Niebieski);
    Pisz(p, textX, 15, TekstStanuZ(sts));

    // An error ends the item here: its text uses the space of the balance line and the table, down
    // to the bottom edge.
    if (sts.CzytSts == csBlad) {
        p.setPen(Czarny);
        Pisz(p, textX, 25, QCoreApplication::translate("RysujKonto", "Błąd:"));
        if (!sts.BladTxt.isEmpty()) {
            p.setPen(Czerwony);
            PiszZawiniety(p, QRect(textX, 35, W - textX, H - 35), sts.BladTxt);
        }
        return;
    }

    LiniaKonta(p, poz, ok);
    p.setPen(Granatowy);
    Pisz(p, textX, 35, QCoreApplication::translate("RysujKonto", "Zostało (z 7dni): ") + TekstZostalo(sts, poz.konf));
    TabelaMinut(p, poz, ok);
}
