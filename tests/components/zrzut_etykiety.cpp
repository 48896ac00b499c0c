// Draws the gradient label in each gradient direction and quarter turn and saves the
// picture. Usage: kestrova_zrzut_etykiety <file.png>, e.g. docs/wynlabel.png.
#include "components/WynLabel.h"

#include <QApplication>
#include <cstdio>

namespace {

TWynLabel *Etykieta(QWidget &rodzic, const QRect &r, const QString &tekst)
{
    auto *l = new TWynLabel(&rodzic);
    l->setText(tekst);
    l->setGeometry(r);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->UstawPrzesTekstuX(8);
    return l;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uzycie: kestrova_zrzut_etykiety <plik.png>\n");
        return 2;
    }
    QWidget arkusz;
    arkusz.resize(670, 260);
    arkusz.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));

    // Red to lime behind, black to white in the letters: the label's own colours.
    const struct {
        TTypGradientu tlo, litery;
        const char *tekst;
    } kierunki[] = {{tgPoziomy, tgPoziomy, "tło poziome, litery poziome"},
                    {tgPionowy, tgPoziomy, "tło pionowe, litery poziome"},
                    {tgPoziomy, tgPionowy, "tło poziome, litery pionowe"},
                    {tgPionowy, tgPionowy, "tło pionowe, litery pionowe"}};
    int y = 10;
    for (const auto &k : kierunki) {
        TWynLabel *l = Etykieta(arkusz, {10, y, 330, 34}, QString::fromUtf8(k.tekst));
        l->UstawTypGradientuTla(k.tlo);
        l->UstawTypGradientuLiter(k.litery);
        y += 44;
    }

    // A heading as the dialogs have it: a vertical band, letters in the font colour.
    TWynLabel *naglowek =
        Etykieta(arkusz, {10, y, 540, 26}, QStringLiteral("Nagłówek: tło pionowe, litery w kolorze czcionki"));
    naglowek->UstawTypGradientuTla(tgPionowy);
    naglowek->UstawKolorTla1(QColor(0, 0, 128));
    naglowek->UstawKolorTla2(Qt::white);
    naglowek->UstawGradientLiter(false);
    QPalette biale = naglowek->palette();
    biale.setColor(QPalette::WindowText, Qt::white);
    naglowek->setPalette(biale);
    y += 36;

    // Transparent with a plain background: only the letters, the sheet shows through.
    TWynLabel *przezroczysta = Etykieta(arkusz, {10, y, 330, 26}, QStringLiteral("przezroczysta, zwykłe tło"));
    przezroczysta->UstawGradientTla(false);
    przezroczysta->UstawGradientLiter(false);
    przezroczysta->UstawTransparent(true);
    QPalette fiolet = przezroczysta->palette();
    fiolet.setColor(QPalette::WindowText, QColor(128, 0, 96));
    przezroczysta->setPalette(fiolet);

    // The quarter turns, yellow to sky blue behind black letters.
    const struct {
        TObrot obrot;
        QRect r;
        const char *tekst;
    } obroty[] = {{ob0, {360, 10, 190, 34}, "Kestrova ob0"},
                  {ob180, {360, 54, 190, 34}, "Kestrova ob180"},
                  {ob90, {570, 10, 34, 200}, "Kestrova ob90"},
                  {ob270, {624, 10, 34, 200}, "Kestrova ob270"}};
    for (const auto &o : obroty) {
        TWynLabel *l = Etykieta(arkusz, o.r, QString::fromUtf8(o.tekst));
        l->UstawObrot(o.obrot);
        l->UstawKolorTla1(QColor(255, 255, 0));
        l->UstawKolorTla2(QColor(0, 160, 255));
        l->UstawGradientLiter(false);
        QPalette czarne = l->palette();
        czarne.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(czarne);
    }

    arkusz.show();
    QApplication::processEvents();
    return arkusz.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
