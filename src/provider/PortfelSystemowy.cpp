#include "provider/PortfelSystemowy.h"

#include "model/SygnalyKonca.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <memory>

namespace {

const QString gUsluga = QStringLiteral("Kestrova");

QString TekstMilczenia()
{
    return QCoreApplication::translate("PortfelSystemowy", "Portfel systemowy nie odpowiedział w ciągu %1 s.")
        .arg(TPortfelSystemowy::CzasOdpowiedziMs / 1000);
}

template <typename T> std::unique_ptr<T> NoweZadanie()
{
    auto zadanie = std::make_unique<T>(gUsluga);
    zadanie->setAutoDelete(false);
    return zadanie;
}

} // namespace

// The job may finish inside start(): the loop turns only when it has not. The loop also
// ends when the application quits. A job given up before its answer is left to the keyring
// library, which still holds it: it deletes itself once the answer or the library's own
// time-out comes.
TOdpowiedzPortfela TPortfelSystemowy::Wykonaj(std::unique_ptr<QKeychain::Job> &wlasne, const QString &klucz)
{
    QKeychain::Job &zadanie = *wlasne;
    if (FMilczy)
        return {TStanPortfela::Niedostepny, TekstMilczenia()};
    // The program is ending: nothing more is asked.
    if (SygnalKonca())
        return {TStanPortfela::Niedostepny, {}};
    zadanie.setKey(klucz);
    QEventLoop petla;
    bool koniec = false;
    QObject::connect(&zadanie, &QKeychain::Job::finished, &petla, [&] {
        koniec = true;
        petla.quit();
    });
    QTimer termin;
    termin.setSingleShot(true);
    termin.setTimerType(Qt::PreciseTimer);
    QObject::connect(&termin, &QTimer::timeout, &petla, &QEventLoop::quit);
    if (TSygnalyKonca *sygnaly = TSygnalyKonca::Biezace())
        QObject::connect(sygnaly, &TSygnalyKonca::Odebrano, &petla, &QEventLoop::quit);
    termin.start(CzasOdpowiedziMs);
    zadanie.start();
    if (!koniec)
        petla.exec();
    if (!koniec) {
        zadanie.setAutoDelete(true);
        (void)wlasne.release();
        FMilczy = !termin.isActive();
        return {TStanPortfela::Niedostepny, FMilczy ? TekstMilczenia() : QString()};
    }
    switch (zadanie.error()) {
    case QKeychain::NoError:
        return {TStanPortfela::Dobrze, {}};
    case QKeychain::EntryNotFound:
        return {TStanPortfela::Brak, {}};
    default:
        return {TStanPortfela::Niedostepny, zadanie.errorString()};
    }
}

TOdpowiedzPortfela TPortfelSystemowy::Zapisz(const QString &klucz, const QString &haslo)
{
    auto zapis = NoweZadanie<QKeychain::WritePasswordJob>();
    zapis->setTextData(haslo);
    std::unique_ptr<QKeychain::Job> zadanie = std::move(zapis);
    return Wykonaj(zadanie, klucz);
}

TOdpowiedzPortfela TPortfelSystemowy::Czytaj(const QString &klucz, QString &haslo)
{
    auto odczyt = NoweZadanie<QKeychain::ReadPasswordJob>();
    QKeychain::ReadPasswordJob *widok = odczyt.get();
    std::unique_ptr<QKeychain::Job> zadanie = std::move(odczyt);
    TOdpowiedzPortfela odpowiedz = Wykonaj(zadanie, klucz);
    if (Dobrze(odpowiedz))
        haslo = widok->textData();
    return odpowiedz;
}

TOdpowiedzPortfela TPortfelSystemowy::Usun(const QString &klucz)
{
    std::unique_ptr<QKeychain::Job> zadanie = NoweZadanie<QKeychain::DeletePasswordJob>();
    return Wykonaj(zadanie, klucz);
}
