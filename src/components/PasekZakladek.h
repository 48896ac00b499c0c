#pragma once

#include <QWidget>
#include <vector>

class QStyleOptionTab;
class QToolButton;

// A row of tabs drawn and keyed like Qt's tab bar (left aligned, not expanding, scroll
// buttons when the tabs do not fit), for thousands of tabs: they are set at once and
// laid out in one pass, and only those in sight are painted. Qt's bar lays out every
// tab again on each one added.
class TPasekZakladek : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
public:
    explicit TPasekZakladek(QWidget *rodzic = nullptr);

    // Replaces all tabs; the first becomes current, without a signal.
    void UstawZakladki(const QStringList &teksty);
    int count() const { return int(FTeksty.size()); }
    QString tabText(int indeks) const { return FTeksty.value(indeks); }
    int currentIndex() const { return FBiezaca; }
    void setCurrentIndex(int indeks);
    // In the bar's coordinates, scrolled; empty for no tab.
    QRect tabRect(int indeks) const;
    int tabAt(QPoint punkt) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currentChanged(int indeks);

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    QStringList FTeksty;
    std::vector<int> FPoczatki; // each tab's left edge unscrolled, and the end after the last
    int FWysokosc = 0;
    int FBiezaca = -1;
    int FPrzesuniecie = 0; // pixels scrolled to the right
    int FNadKursorem = -1;
    QPoint FKroki; // wheel turns not yet a whole step
    QToolButton *FWLewo;
    QToolButton *FWPrawo;

    void Zmierz();
    void OpcjaZakladki(QStyleOptionTab &opcja, int indeks) const;
    void Rozmiesc();
    void PokazZakladke(int indeks);
    // The free part of the bar between the scroll buttons and the tear marks, unscrolled.
    QRect ObszarPrzewijania(int indeks) const;
    void Przewin(bool wPrawo);
    void Przejdz(int krok);
    QRect Prostokat(int indeks) const;
};
