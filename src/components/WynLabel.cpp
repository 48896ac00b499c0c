#include "components/WynLabel.h"

#include "components/Warstwa.h"

#include <QPainter>

TWynLabel::TWynLabel(QWidget *rodzic) : QLabel(rodzic)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    resize(40, 20);
}

template <typename T> void TWynLabel::UstawIMaluj(T &pole, const T &v)
{
    pole = v;
    repaint();
}

QColor TWynLabel::Color() const { return palette().color(QPalette::Window); }

void TWynLabel::UstawKolorLiter1(const QColor &c) { UstawIMaluj(FKolorLiter1, c); }
void TWynLabel::UstawKolorLiter2(const QColor &c) { UstawIMaluj(FKolorLiter2, c); }
void TWynLabel::UstawKolorTla1(const QColor &c) { UstawIMaluj(FKolorTla1, c); }
void TWynLabel::UstawKolorTla2(const QColor &c) { UstawIMaluj(FKolorTla2, c); }
void TWynLabel::UstawKolorTransparentL(const QColor &c) { UstawIMaluj(FKolorTransparentL, c); }
void TWynLabel::UstawKolorTransparentT(const QColor &c) { UstawIMaluj(FKolorTransparentT, c); }
void TWynLabel::UstawTypGradientuTla(TTypGradientu t) { UstawIMaluj(FTypGradientuTla, t); }
void TWynLabel::UstawTypGradientuLiter(TTypGradientu t) { UstawIMaluj(FTypGradientuLiter, t); }
void TWynLabel::UstawPrzesTekstuX(int v) { UstawIMaluj(FPrzesTekstuX, v); }
void TWynLabel::UstawPrzesTekstuY(int v) { UstawIMaluj(FPrzesTekstuY, v); }

void TWynLabel::UstawGradientLiter(bool v)
{
    FGradientLiter = v;
    update();
}

void TWynLabel::UstawGradientTla(bool v)
{
    FGradientTla = v;
    if (v)
        FTransparent = false;
    update();
}

void TWynLabel::UstawObrot(TObrot o)
{
    FObrot = o;
    update();
}

void TWynLabel::UstawTransparent(bool v)
{
    FTransparent = v;
    update();
}

void TWynLabel::UstawColor(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    update();
}

QImage TWynLabel::Obraz() const
{
    const bool cwierc = FObrot == ob90 || FObrot == ob270;
    const QSize rozmiar = cwierc ? size().transposed() : size();
    // In the screen's own pixels, so a scaled screen shows the label sharp.
    TWarstwa w(rozmiar, font(), devicePixelRatioF());
    w.Wypelnij(FKolorTransparentT);
    if (rozmiar.isEmpty())
        return w.Obraz();

    const QFontMetrics fm(w.Font());
    const int tw = fm.horizontalAdvance(text()), th = fm.height();
    const Qt::Alignment a = alignment();
    int x = FPrzesTekstuX, y = FPrzesTekstuY;
    if (a & Qt::AlignRight)
        x = rozmiar.width() - tw - FPrzesTekstuX;
    else if (a & Qt::AlignHCenter)
        x = (rozmiar.width() - tw) / 2;
    if (a & Qt::AlignVCenter)
        y = (rozmiar.height() - th) / 2;
    else if (a & Qt::AlignBottom)
        y = rozmiar.height() - th - FPrzesTekstuY;

    TKompozycja k;
    k.litery1 = FGradientLiter ? FKolorLiter1 : palette().color(QPalette::WindowText);
    k.litery2 = FKolorLiter2;
    k.tlo1 = FGradientTla ? FKolorTla1 : Color();
    k.tlo2 = FKolorTla2;
    k.kluczLiter = FKolorTransparentL;
    k.kluczTla = FKolorTransparentT;
    if (FGradientTla)
        k.gradientTla = FTypGradientuTla;
    if (FGradientLiter)
        k.gradientLiter = FTypGradientuLiter;
    k.przezroczysta = FTransparent;
    k.lamanie = wordWrap();
    {
        QPainter p(&w.Obraz());
        Komponuj(p, w.Font(), text(), QRect({}, rozmiar), x, y, k);
    }
    if (FObrot == ob0)
        return w.Obraz();
    QImage obrocony = Obroc(w.Obraz(), FObrot).convertToFormat(QImage::Format_RGB32);
    obrocony.setDevicePixelRatio(w.Obraz().devicePixelRatio());
    return obrocony;
}

void TWynLabel::paintEvent(QPaintEvent *)
{
    const TWarstwa w(Obraz(), FKolorTransparentT, FTransparent);
    QPainter p(this);
    w.RysujNa(p, {0, 0});
    // A label that takes the keyboard shows it with a dotted frame, as a button does.
    if (hasFocus()) {
        QPen kropki(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        p.setPen(kropki);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}
