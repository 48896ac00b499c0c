// Saves pictures of the popups a user meets: the info popup while the results are
// written, the error report of an unreadable accounts file, and the question before a
// too frequent reading. Usage: kestrova_zrzut_okienek <folder>; KESTROVA_LANG=en draws
// them in English (docs/en/).
#include "components/KomunikatForm.h"
#include "components/Potwierdz.h"
#include "components/RaportBledu.h"
#include "model/DaneKont.h"
#include "model/Jezyk.h"
#include "model/KontaPlik.h"
#include "model/ini/Pliki.h"
#include "provider/CyklCzytania.h"

#include "support/SrodowiskoZrzutow.h"

#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QTimer>
#include <memory>

namespace {

// The popup as the status file's writer shows it, pictured at its first text.
class TZrzutKomunikatu final : public IKomunikat {
public:
    void Pokaz(const QString &tekst) override
    {
        if (!FZrzut.isNull())
            return;
        TKomunikatForm okno;
        okno.UstawTekst(tekst);
        okno.show();
        QApplication::processEvents();
        FZrzut = okno.grab();
    }
    void Odmaluj() override {}
    void Ukryj() override {}
    QPixmap FZrzut;
};

// The modal box that `pokaz` opens, pictured once it is up and then closed.
QPixmap ZrzutOkienka(const std::function<void()> &pokaz)
{
    QPixmap zrzut;
    QTimer::singleShot(0, [&zrzut] {
        auto *okienko = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!okienko)
            return;
        zrzut = okienko->grab();
        okienko->reject();
    });
    pokaz();
    return zrzut;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("KESTROVA_LANG"))
        ZainstalujJezyk(app, JezykInterfejsu());
    const TSrodowiskoZrzutow srodowisko(argc, argv);
    if (!srodowisko.Gotowe())
        return 2;
    const QDir &cel = srodowisko.Cel();
    UstawTytulProgramu(QStringLiteral("Kestrova v1.0.0.0"));

    TDaneKont dane;
    TZrzutKomunikatu komunikat;
    dane.ZapiszStanKont(komunikat);
    bool ok = !komunikat.FZrzut.isNull() && komunikat.FZrzut.save(cel.filePath(QStringLiteral("komunikat.png")));

    // An accounts file cut off in the middle.
    ZapiszPlik(PlikKont(), QByteArrayLiteral("<Konta>\r\n  <Konto_0>\r\n    <Nazwa>Dom"));
    const QPixmap blad = ZrzutOkienka([&dane] {
        try {
            dane.WczytajKonta();
        } catch (const std::exception &e) {
            PokazBlad(e, nullptr);
        }
    });
    ok = !blad.isNull() && blad.save(cel.filePath(QStringLiteral("raport-bledu.png"))) && ok;

    const QPixmap pytanie = ZrzutOkienka([] { Potwierdz(PytanieZbytCzeste(12), nullptr); });
    ok = !pytanie.isNull() && pytanie.save(cel.filePath(QStringLiteral("potwierdzenie.png"))) && ok;
    return ok ? 0 : 1;
}
