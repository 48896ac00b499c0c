#include "PortfelSystemowy.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

const QString gUsluga = QStringLiteral("Kestrova");

// Runs the job to its end. The job may finish inside start(): the loop turns only
// when it has not.
TOdpowiedzPortfela Wykonaj(QKeychain::Job &zadanie, const QString &klucz)
{
    zadanie.setAutoDelete(false);
    zadanie.setKey(klucz);
    QEventLoop petla;
    bool koniec = false;
    QObject::connect(&zadanie, &QKeychain::Job::finished, &petla, [&] {
        koniec = true;
        petla.quit();
    });
    zadanie.start();
    if (!koniec)
        petla.exec();
    switch (zadanie.error()) {
    case QKeychain::NoError:
        return {TStanPortfela::Dobrze, {}};
    case QKeychain::EntryNotFound:
        return {TStanPortfela::Brak, {}};
    default:
        return {TStanPortfela::Niedostepny, zadanie.errorString()};
    }
}

} // namespace

TOdpowiedzPortfela TPortfelSystemowy::Zapisz(const QString &klucz, const QString &haslo)
{
    QKeychain::WritePasswordJob zadanie(gUsluga);
    zadanie.setTextData(haslo);
    return Wykonaj(zadanie, klucz);
}

TOdpowiedzPortfela TPortfelSystemowy::Czytaj(const QString &klucz, QString &haslo)
{
    QKeychain::ReadPasswordJob zadanie(gUsluga);
    TOdpowiedzPortfela odpowiedz = Wykonaj(zadanie, klucz);
    if (odpowiedz.Dobrze())
        haslo = zadanie.textData();
    return odpowiedz;
}

TOdpowiedzPortfela TPortfelSystemowy::Usun(const QString &klucz)
{
    QKeychain::DeletePasswordJob zadanie(gUsluga);
    return Wykonaj(zadanie, klucz);
}
