#pragma once

#include <QColor>
#include <QPushButton>

// A push button painted in a face colour of its own: raised when up, framed and its
// content shifted one pixel right and down while pressed, a dotted focus rectangle
// four pixels inside its edge. Picture and caption sit side by side, centred, as on
// an ordinary picture button. Disabled, it is grey as any disabled button.
class TBitBtnWithColor : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
public:
    explicit TBitBtnWithColor(const QString &tekst, QWidget *rodzic = nullptr);

    QColor Color() const { return FColor; }
    void setColor(const QColor &kolor);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor FColor = QColor(212, 208, 200);
};
