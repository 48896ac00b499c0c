#pragma once

#include <QAbstractScrollArea>
#include <functional>
#include <utility>

class QPainter;

// What assistive technology is told of one item.
struct TOpisPozycji {
    QString nazwa;
    QString opis;
    bool zaznaczona = false; // the item's check box
};

// A list box whose items the owner paints, all of one fixed height: it keeps only the
// number of items, the selected one and the first one shown. Scrolls by whole items.
class TListaRysowana : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TListaRysowana(QWidget *rodzic = nullptr);

    using TOnDrawItem = std::function<void(QPainter &, int index, const QRect &rect)>;
    using TOnOpisz = std::function<TOpisPozycji(int index)>;

    // Paints item `index` into `rect` (viewport coordinates).
    void UstawOnDrawItem(TOnDrawItem f) { FOnDrawItem = std::move(f); }
    // Describes item `index` to assistive technology.
    void UstawOnOpisz(TOnOpisz f) { FOnOpisz = std::move(f); }
    // The owner's description of item `index`; an empty one when it gives none.
    TOpisPozycji Opisz(int index) const { return FOnOpisz ? FOnOpisz(index) : TOpisPozycji{}; }

    int Count() const { return FCount; }
    void SetCount(int ile);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int wysokosc);
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);
    int TopIndex() const { return FTopIndex; }
    void SetTopIndex(int index);

    QRect ItemRect(int index) const;
    // The existing item under the point, -1 when there is none.
    int ItemAtPos(const QPoint &punkt) const;
    // Tells assistive technology that the item's check box turned.
    void ZmienionoZaznaczenie(int index);
    QColor Tlo() const;

signals:
    // The number of items changed.
    void IloscZmieniona(int ile);
    // After the list's own handling of the press (the item under it is selected).
    void MouseDown(Qt::MouseButton przycisk, Qt::KeyboardModifiers shift, const QPoint &punkt);
    // Before the list's own handling; the key is never consumed here.
    void KeyDown(int klawisz, Qt::KeyboardModifiers shift);

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void wheelEvent(QWheelEvent *) override;
    void focusInEvent(QFocusEvent *) override;
    void focusOutEvent(QFocusEvent *) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int Widocznych() const;
    void UstawPasek();
    void PokazPozycje(int index);
    void OglosFokus();

    TOnDrawItem FOnDrawItem;
    TOnOpisz FOnOpisz;
    int FCount = 0;
    int FItemHeight = 16;
    int FItemIndex = -1;
    int FTopIndex = 0;
    int FKolko = 0; // wheel turn not yet worth a notch
};
