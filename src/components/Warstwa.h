#pragma once

#include "components/Gradient.h"

#include <QFont>
#include <QImage>
#include <optional>

// An off-screen layer: drawing a keyed layer copies every pixel but those of its key
// colour. A new layer is white. Text in layers is drawn without smoothing, so that
// glyph pixels are exactly the colour asked for and the keys find them.
// A layer made for a high-density device has its pixel ratio: it is drawn in the
// device's own pixels, and its size and coordinates stay logical.
class TWarstwa {
public:
    TWarstwa(QSize rozmiar, const QFont &font, qreal skala = 1);
    TWarstwa(QImage gotowy, const QColor &klucz, bool kluczowana);

    QImage &Obraz() { return FObraz; }
    const QImage &Obraz() const { return FObraz; }
    const QFont &Font() const { return FFont; }
    // Drawn onto another without its pixels of colour `klucz`, when kluczowana.
    void Kluczuj(const QColor &klucz, bool kluczowana = true)
    {
        FKlucz = klucz;
        FKluczowana = kluczowana;
    }

    QSize Rozmiar() const { return FObraz.deviceIndependentSize().toSize(); }
    void Wypelnij(const QColor &c) { FObraz.fill(c.rgb()); }
    void RysujNa(QPainter &cel, QPoint gdzie) const;
    void RysujNa(TWarstwa &cel, QPoint gdzie = {}) const;

private:
    QImage FObraz;
    QFont FFont;
    QColor FKlucz = Qt::white;
    bool FKluczowana = false;
};

// The font as the layers draw it: no smoothing.
QFont FontWarstwy(QFont f);

// The text onto the layer at (x, y), left and top aligned, clipped to the layer, "&"
// marking an accelerator: on a fresh layer filled with `tlo`, in colour `kolor`,
// then copied onto x, keyed by `klucz` when asked.
void StempelTekstu(TWarstwa &x, const QColor &tlo, const QColor &kolor, const QColor &klucz, bool kluczowany,
                   QPoint gdzie, const QString &tekst, bool lamanie);

struct TKompozycja {
    QColor litery1, litery2, tlo1, tlo2, kluczLiter, kluczTla;
    std::optional<TTypGradientu> gradientTla, gradientLiter; // none: plain colour 1
    bool przezroczysta = false;
    bool lamanie = false;
};

// Composes the text over its background into r of the painter's device; x and y as
// for PiszTekstGradientowy.
void Komponuj(QPainter &p, const QFont &font, const QString &tekst, const QRect &r, int x, int y, const TKompozycja &k);

// The layer turned by quarter turns clockwise.
QImage Obroc(const QImage &zrodlo, TObrot obrot);
