#include "dialogs/KonfFormSekcja.h"

#include "components/Czcionki.h"
#include "components/Kolory.h"
#include "components/WynLabel.h"

TWynLabel *NowaSekcja(QWidget *rodzic, const QString &tytul)
{
    auto *l = new TWynLabel(rodzic);
    l->setText(tytul);
    // The label draws its text unsmoothed, where the substitute bold face thins out.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(CzcionkaBezWygladzania(f));
    QPalette p = l->palette();
    // The band runs from grey to the button colour; the caption stays readable on both ends.
    p.setColor(QPalette::WindowText, CzytelnyNa(QColor(0, 0, 128), {QColor(128, 128, 128), p.color(QPalette::Button)}));
    l->setPalette(p);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->UstawGradientLiter(false);
    l->UstawGradientTla(true);
    l->UstawTypGradientuTla(tgPionowy);
    l->UstawKolorTla1(QColor(128, 128, 128));
    l->UstawKolorTla2(l->palette().color(QPalette::Button));
    l->UstawPrzesTekstuX(2);
    l->UstawPrzesTekstuY(1);
    l->UstawObrot(ob0);
    l->UstawTransparent(false);
    return l;
}
