#pragma once

#include "components/Gradient.h"

#include <QColor>
#include <QLabel>

// A caption label that paints its background as a two-colour gradient and, when
// asked, its letters as a second one; the text is placed by the alignment with
// margins, and the finished image can be turned by quarter turns.
class TWynLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QColor KolorLiter1 READ KolorLiter1 WRITE UstawKolorLiter1)
    Q_PROPERTY(QColor KolorLiter2 READ KolorLiter2 WRITE UstawKolorLiter2)
    Q_PROPERTY(QColor KolorTla1 READ KolorTla1 WRITE UstawKolorTla1)
    Q_PROPERTY(QColor KolorTla2 READ KolorTla2 WRITE UstawKolorTla2)
    Q_PROPERTY(QColor KolorTransparentL READ KolorTransparentL WRITE UstawKolorTransparentL)
    Q_PROPERTY(QColor KolorTransparentT READ KolorTransparentT WRITE UstawKolorTransparentT)
    Q_PROPERTY(TTypGradientu TypGradientuTla READ TypGradientuTla WRITE UstawTypGradientuTla)
    Q_PROPERTY(TTypGradientu TypGradientuLiter READ TypGradientuLiter WRITE UstawTypGradientuLiter)
    Q_PROPERTY(int PrzesTekstuX READ PrzesTekstuX WRITE UstawPrzesTekstuX)
    Q_PROPERTY(int PrzesTekstuY READ PrzesTekstuY WRITE UstawPrzesTekstuY)
    Q_PROPERTY(bool GradientLiter READ GradientLiter WRITE UstawGradientLiter)
    Q_PROPERTY(bool GradientTla READ GradientTla WRITE UstawGradientTla)
    Q_PROPERTY(TObrot Obrot READ Obrot WRITE UstawObrot)
    Q_PROPERTY(bool Transparent READ Transparent WRITE UstawTransparent)
    Q_PROPERTY(QColor Color READ Color WRITE UstawColor)

public:
    explicit TWynLabel(QWidget *rodzic = nullptr);

    QColor KolorLiter1() const { return FKolorLiter1; }
    QColor KolorLiter2() const { return FKolorLiter2; }
    QColor KolorTla1() const { return FKolorTla1; }
    QColor KolorTla2() const { return FKolorTla2; }
    QColor KolorTransparentL() const { return FKolorTransparentL; }
    QColor KolorTransparentT() const { return FKolorTransparentT; }
    TTypGradientu TypGradientuTla() const { return FTypGradientuTla; }
    TTypGradientu TypGradientuLiter() const { return FTypGradientuLiter; }
    int PrzesTekstuX() const { return FPrzesTekstuX; }
    int PrzesTekstuY() const { return FPrzesTekstuY; }
    bool GradientLiter() const { return FGradientLiter; }
    bool GradientTla() const { return FGradientTla; }
    TObrot Obrot() const { return FObrot; }
    bool Transparent() const { return FTransparent; }
    QColor Color() const; // the background without a gradient: the palette's window colour

    // These paint at once.
    void UstawKolorLiter1(const QColor &c);
    void UstawKolorLiter2(const QColor &c);
    void UstawKolorTla1(const QColor &c);
    void UstawKolorTla2(const QColor &c);
    void UstawKolorTransparentL(const QColor &c);
    void UstawKolorTransparentT(const QColor &c);
    void UstawTypGradientuTla(TTypGradientu t);
    void UstawTypGradientuLiter(TTypGradientu t);
    void UstawPrzesTekstuX(int v);
    void UstawPrzesTekstuY(int v);
    // These request a repaint.
    void UstawGradientLiter(bool v);
    void UstawGradientTla(bool v); // on switches Transparent off
    void UstawObrot(TObrot o);
    void UstawTransparent(bool v);
    void UstawColor(const QColor &c);

    // The label's picture as it is painted, its transparent pixels in the key colour
    // KolorTransparentT.
    QImage Obraz() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    template <typename T> void UstawIMaluj(T &pole, const T &v);

    QColor FKolorLiter1 = Qt::black;
    QColor FKolorLiter2 = Qt::white;
    QColor FKolorTla1 = QColor(255, 0, 0);
    QColor FKolorTla2 = QColor(0, 255, 0);
    QColor FKolorTransparentL = QColor(128, 0, 0);
    QColor FKolorTransparentT = QColor(0, 128, 0);
    TTypGradientu FTypGradientuTla = tgPoziomy;
    TTypGradientu FTypGradientuLiter = tgPoziomy;
    int FPrzesTekstuX = 1;
    int FPrzesTekstuY = 1;
    bool FGradientLiter = true;
    bool FGradientTla = true;
    TObrot FObrot = ob0;
    bool FTransparent = false;
};
