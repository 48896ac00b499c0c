/*
 * Draws gradients, aligned text and text with gradient letters or background, and turns images by
 * quarter turns. PiszTekstGradientowy packs its arguments into a TKompozycja for Komponuj, which
 * paints on off-screen layers and stacks them. Each TWarstwa is an image that may have a key
 * colour, and RysujNa leaves out the pixels of that colour. The match is exact, so text on layers
 * is drawn unsmoothed: blended edge pixels would match no key.
 */
#include "components/Gradient.h"

#include "components/Warstwa.h"

#include <QPainter>
#include <cmath>

namespace {

// Ties to even, as the gradient's steps are rounded.
int Kanal(int start, double krok, int k) { return start + int(std::nearbyint(k * krok)); }

std::optional<TTypGradientu> Kierunek(int kod)
{
    if (kod == 0)
        return std::nullopt;
    return kod == 1 ? tgPoziomy : tgPionowy;
}

// The top byte is masked off, so alpha never decides a match.
bool Klucz(QRgb piksel, const QColor &klucz) { return (piksel & 0xFFFFFF) == (klucz.rgb() & 0xFFFFFF); }

} // namespace

// The size is in logical units: 100 by 20 at a scale of 1.5 makes an image of 150 by 30 pixels, on
// which painters still use 100 by 20. The white fill matters because a new QImage holds undefined
// pixels.
TWarstwa::TWarstwa(QSize rozmiar, const QFont &f, qreal skala)
    : FObraz(rozmiar * skala, QImage::Format_RGB32), FFont(FontWarstwy(f))
{
    FObraz.setDevicePixelRatio(skala);
    FObraz.fill(Qt::white);
}

TWarstwa::TWarstwa(QImage gotowy, const QColor &k, bool czyKluczowana)
    : FObraz(std::move(gotowy)), FKlucz(k), FKluczowana(czyKluczowana)
{
}

QFont FontWarstwy(QFont f)
{
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// A layer without a key covers everything under it. A keyed one is drawn from an ARGB32 copy in
// which pixels of the key colour become 0, fully transparent, so the layer's own image stays
// unchanged.
void TWarstwa::RysujNa(QPainter &cel, QPoint gdzie) const
{
    if (!FKluczowana) {
        cel.drawImage(gdzie, FObraz);
        return;
    }
    QImage z = FObraz.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < z.height(); ++y) {
        auto *linia = reinterpret_cast<QRgb *>(z.scanLine(y));
        for (int x = 0; x < z.width(); ++x)
            if (Klucz(linia[x], FKlucz))
                linia[x] = 0;
    }
    const QPainter::CompositionMode tryb = cel.compositionMode();
    // In a mode such as Source the transparent pixels would overwrite the target instead of
    // leaving it visible. The caller's mode is put back afterwards.
    cel.setCompositionMode(QPainter::CompositionMode_SourceOver);
    cel.drawImage(gdzie, z);
    cel.setCompositionMode(tryb);
}

void TWarstwa::RysujNa(TWarstwa &cel, QPoint gdzie) const
{
    QPainter p(&cel.FObraz);
    RysujNa(p, gdzie);
}

// Draws the text on a separate layer of the same size and scale as x, filled with tlo, and lays it
// over x. With kluczowany, x stays visible wherever that layer has the colour klucz; without it,
// the layer replaces the whole content of x.
void StempelTekstu(TWarstwa &x, const QColor &tlo, const QColor &kolor, const QColor &klucz, bool kluczowany,
                   QPoint gdzie, const QString &tekst, bool lamanie)
{
    TWarstwa t(x.Rozmiar(), x.Font(), x.Obraz().devicePixelRatio());
    t.Wypelnij(tlo);
    t.Kluczuj(klucz, kluczowany);
    {
        // The block ends this painter before RysujNa reads the image.
        QPainter p(&t.Obraz());
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(t.Font());
        p.setPen(kolor);
        // This QRect constructor includes both corner points, hence the - 1. Text is clipped at
        // the layer's right and bottom edges.
        const QRect r(gdzie, QPoint(t.Rozmiar().width() - 1, t.Rozmiar().height() - 1));
        p.setClipRect(r);
        // TextShowMnemonic treats an ampersand as a mark: "&A" is drawn as an underlined A and
        // "&&" as one ampersand.
        int flagi = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextShowMnemonic;
        if (lamanie)
            flagi |= Qt::TextWordWrap;
        p.drawText(r, flagi, tekst);
    }
    t.RysujNa(x);
}

void Komponuj(QPainter &p, const QFont &font, const QString &tekst, const QRect &r, int x, int y, const TKompozycja &k)
{
    const int w = r.width(), h = r.height();
    if (w <= 0 || h <= 0)
        return;
    const QFont f = FontWarstwy(font);
    // Centring measures the text as a single line: 60 wide in a width of 100, it starts at x = 20.
    // Other coordinates are moved from the canvas into the layer, so x = 35 with r.left() = 30
    // becomes 5.
    if (x == -1 && y == -1) {
        const QFontMetrics fm(f);
        x = (w - fm.horizontalAdvance(tekst)) / 2;
        y = (h - fm.height()) / 2;
    } else {
        x -= r.left();
        y -= r.top();
    }
    // Layers take the target's pixel ratio, so they are not enlarged when drawn on a scaled
    // screen.
    const qreal skala = p.device()->devicePixelRatioF();
    TWarstwa litery({w, h}, f, skala), posrednia({w, h}, f, skala), wynik({w, h}, f, skala);

    if (k.gradientTla) {
        QPainter pw(&wynik.Obraz());
        RysujGradient(pw, QRect({}, wynik.Rozmiar()), k.tlo1, k.tlo2, *k.gradientTla);
    } else {
        wynik.Wypelnij(k.tlo1);
    }

    // The layer starts as the letters' gradient. The stamp then covers it with kluczTla except at
    // the glyphs, whose colour is the stamp's key. The two keys must differ: with equal ones the
    // stamp would cover nothing and the gradient would fill the whole rectangle.
    if (k.gradientLiter) {
        {
            QPainter pl(&litery.Obraz());
            RysujGradient(pl, QRect({}, litery.Rozmiar()), k.litery1, k.litery2, *k.gradientLiter);
        }
        // The glyphs cut holes into a plain layer through which the gradient stays.
        StempelTekstu(litery, k.kluczTla, k.kluczLiter, k.kluczLiter, true, {x, y}, tekst, k.lamanie);
        litery.Kluczuj(k.kluczLiter);
        litery.RysujNa(posrednia);
        // Keyed by the covering colour, the middle layer passes on only the gradient-filled
        // glyphs. A gradient colour equal to kluczTla would leave gaps in them.
        posrednia.Kluczuj(k.kluczTla);
        posrednia.RysujNa(wynik);
    } else {
        // Plain letters need one key: the stamp replaces the layer with glyphs on kluczTla, and
        // keying by it drops all but the glyphs. A letter colour equal to kluczTla would disappear
        // too.
        StempelTekstu(litery, k.kluczTla, k.litery1, k.kluczTla, false, {x, y}, tekst, k.lamanie);
        litery.Kluczuj(k.kluczTla);
        litery.RysujNa(wynik);
    }
    wynik.Kluczuj(k.kluczTla);
    if (k.przezroczysta)
        wynik.Kluczuj(k.gradientTla ? QColor(Qt::white) : k.tlo1);
    wynik.RysujNa(p, r.topLeft());
}

QImage Obroc(const QImage &zrodlo, TObrot obrot)
{
    const int sw = zrodlo.width(), sh = zrodlo.height();
    const bool cwierc = obrot == ob90 || obrot == ob270;
    // Quarter turns swap width and height. A source 3 wide and 2 high gives 2 by 3, and its pixel
    // (0, 0) goes to (1, 0), the top right corner, for ob90 and to (0, 2), the bottom left, for
    // ob270. RGB888 stores no alpha.
    QImage cel(cwierc ? QSize(sh, sw) : QSize(sw, sh), QImage::Format_RGB888);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) {
            const QRgb piksel = zrodlo.pixel(x, y);
            switch (obrot) {
            case ob0:
                cel.setPixel(x, y, piksel);
                break;
            case ob90:
                cel.setPixel(sh - 1 - y, x, piksel);
                break;
            case ob180:
                cel.setPixel(sw - 1 - x, sh - 1 - y, piksel);
                break;
            case ob270:
                cel.setPixel(y, sw - 1 - x, piksel);
                break;
            }
        }
    return cel;
}

void RysujGradient(QPainter &p, const QRect &r, const QColor &start, const QColor &koniec, TTypGradientu typ)
{
    const QColor s = start.toRgb(), e = koniec.toRgb();
    const bool poziomy = typ == tgPoziomy;
    const int a = poziomy ? r.left() : r.top();
    const int n = poziomy ? r.width() : r.height();
    if (n <= 0)
        return;
    // Steps stay fractional and are multiplied by the line's number rather than added up, so
    // rounding does not accumulate.
    const double kr = double(e.red() - s.red()) / n;
    const double kg = double(e.green() - s.green()) / n;
    const double kb = double(e.blue() - s.blue()) / n;
    for (int pozycja = a; pozycja < a + n; ++pozycja) {
        // Counts from 1 to n: red from 0 to 100 over four lines gives 25, 50, 75, 100.
        const int k = pozycja - a + 1;
        const QColor c(Kanal(s.red(), kr, k), Kanal(s.green(), kg, k), Kanal(s.blue(), kb, k));
        const QRect linia = poziomy ? QRect(pozycja, r.top(), 1, r.height()) : QRect(r.left(), pozycja, r.width(), 1);
        p.fillRect(linia, c);
    }
}

void PiszTekstWyrownany(QPainter &p, const QRect &r, const QString &tekst, int trybX, int trybY, int dx, int dy)
{
    const QFontMetrics fm = p.fontMetrics();
    const int tw = fm.horizontalAdvance(tekst), th = fm.height();
    auto polozenie = [](int tryb, int poczatek, int dlugosc, int rozmiar, int przes) {
        switch (tryb) {
        case 0:
            return poczatek + przes;
        case 1:
            return (dlugosc - rozmiar) / 2 + poczatek;
        case 2:
            return poczatek + dlugosc - rozmiar - przes;
        default:
            return 0;
        }
    };
    // For a width of 100 from 10, text 40 wide and dx = 5, mode 0 gives 15, mode 1 gives 40 and
    // mode 2 gives 65. Centring ignores the offset.
    const int x = polozenie(trybX, r.left(), r.width(), tw, dx);
    const int y = polozenie(trybY, r.top(), r.height(), th, dy);
    // The brush fills only the text's own box, not the whole of r.
    if (p.brush().style() != Qt::NoBrush)
        p.fillRect(QRect(x, y, tw, th), p.brush());
    // This drawText takes the baseline, so the ascent is added to the top edge.
    p.drawText(x, y + fm.ascent(), tekst);
}

void PiszTekstGradientowy(QPainter &p, const QString &tekst, const QRect &r, int x, int y, const QColor &litery1,
                          const QColor &litery2, const QColor &tlo1, const QColor &tlo2, const QColor &kluczLiter,
                          const QColor &kluczTla, int kodTla, int kodLiter, bool przezroczysty)
{
    // Filled by position, so the order must follow the fields of TKompozycja: the background's
    // direction comes before the letters'. The final false turns word wrapping off.
    const TKompozycja k{litery1.toRgb(),  litery2.toRgb(),  tlo1.toRgb(),       tlo2.toRgb(),  kluczLiter.toRgb(),
                        kluczTla.toRgb(), Kierunek(kodTla), Kierunek(kodLiter), przezroczysty, false};
    Komponuj(p, p.font(), tekst, r, x, y, k);
}
