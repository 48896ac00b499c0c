// Saves pictures of the account list editor and the account edit dialog, with the
// program's fonts. Usage: kestrova_zrzuty_konta <folder>.
#include "dialogs/KontaForm.h"
#include "dialogs/KontoEditForm.h"

#include "support/JezykZrzutow.h"
#include "support/SrodowiskoZrzutow.h"

#include "support/Kontrolka.h"
#include <QApplication>
#include <QDir>
#include <QListWidget>

namespace {

// Login and password go in through KodujTekst, name and domain as plain text. The password is the
// same for each sample account.
TKonto Konto(const QString &nazwa, const QString &domena, const QString &login)
{
    return {nazwa, KodujTekst(login), KodujTekst(QStringLiteral("haslo")), domena, true};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const TSrodowiskoZrzutow srodowisko(argc, argv);
    // Exit code 2 means the setup failed before any dialog was built; 1, at the end, means a
    // picture could not be saved.
    if (!srodowisko.Gotowe() || !JezykZrzutow(app))
        return 2;
    const QDir &cel = srodowisko.Cel();

    TKontaForm konta;
    // The third account has no name, so the picture also shows how the list presents such an
    // entry.
    konta.UstawKonta({Konto(QStringLiteral("Dom"), QStringLiteral("voipbuster.com"), QStringLiteral("jan.kowalski")),
                      Konto(QStringLiteral("Praca"), QStringLiteral("sipdiscount.com"), QStringLiteral("biuro")),
                      Konto(QString(), QStringLiteral("voipstunt.com"), QStringLiteral("anna2007")),
                      Konto(QStringLiteral("Rodzice - Kraków"), QStringLiteral("poivy.com"), QStringLiteral("rk"))});
    konta.show();
    // Rows count from 0, so this selects "Praca".
    Kontrolka<QListWidget>(konta, "lbKonta")->setCurrentRow(1);
    konta.UstawAkcje();
    // Lets the pending show and layout events run before the window is grabbed.
    QApplication::processEvents();
    bool ok = konta.grab().save(cel.filePath(QStringLiteral("konta.png")));
    konta.reject();

    TKontoEditForm edycja;
    edycja.PokazKonto(Konto(QStringLiteral("Praca"), QStringLiteral("sipdiscount.com"), QStringLiteral("biuro")));
    edycja.show();
    QApplication::processEvents();
    // The save stands left of &&, so this picture is written even when the first one failed.
    ok = edycja.grab().save(cel.filePath(QStringLiteral("konto-edycja.png"))) && ok;
    edycja.reject();
    return ok ? 0 : 1;
}
