// Shows the main window with accounts in every state and saves pictures of it.
// Usage: kestrova_zrzuty <folder>. The accounts and results shown are written into
// KESTROVA_DIR at the end, so the real program can be started on them.
#include "app/AboutForm.h"
#include "app/ListaRysowana.h"
#include "app/MainForm.h"
#include "support/KontaPrzykladowe.h"

#include "support/JezykZrzutow.h"
#include "support/Kontrolka.h"
#include "support/SrodowiskoZrzutow.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const TSrodowiskoZrzutow srodowisko(argc, argv);
    if (!srodowisko.Gotowe() || !JezykZrzutow(app))
        return 2;
    const QDir &cel = srodowisko.Cel();

    TMainForm okno;
    okno.show();
    // The first start, on a data folder with no account yet.
    QApplication::processEvents();
    bool ok = okno.grab().save(cel.filePath(QStringLiteral("pierwsze-uruchomienie.png")));

    WypelnijPrzykladowe(okno.Dane(), Teraz());
    okno.Cykl().PokazProbe(2);
    okno.WypelnijListe();
    Kontrolka<TListaRysowana>(okno, "lbKonta")->SetItemIndex(0);

    QApplication::processEvents();
    ok = okno.grab().save(cel.filePath(QStringLiteral("okno.png"))) && ok;

    // The window while the fifth account is read.
    okno.Cykl().UstawKontrolki(true);
    okno.UstawInfo(TekstStatusu(3));
    Kontrolka<TListaRysowana>(okno, "lbKonta")->SetItemIndex(pCzytanie);
    QApplication::processEvents();
    ok = okno.grab().save(cel.filePath(QStringLiteral("okno-czytanie.png"))) && ok;
    okno.Cykl().UstawKontrolki(false);
    okno.UstawInfo(TekstStatusu(0));

    TAboutForm oProgramie(&okno);
    oProgramie.adjustSize();
    ok = oProgramie.grab().save(cel.filePath(QStringLiteral("o-programie.png"))) && ok;

    // Room for every item below the line of the account to call from.
    okno.resize(okno.width(), 120 + IloscPrzykladow * 72 + Kontrolka<QLabel>(okno, "lNajlepsze")->height());
    QApplication::processEvents();
    ok = Kontrolka<TListaRysowana>(okno, "lbKonta")->grab().save(cel.filePath(QStringLiteral("lista.png"))) && ok;
    okno.close();
    return ok ? 0 : 1;
}
