#include "RaportBledu.h"

#include "Blad.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

QString &Tytul()
{
    static QString tytul;
    return tytul;
}

std::function<void(const QString &)> &RaportBezOkna()
{
    static std::function<void(const QString &)> raport;
    return raport;
}

} // namespace

void UstawTytulProgramu(const QString &tytul) { Tytul() = tytul; }

QString TytulProgramu()
{
    return Tytul().isEmpty() ? QCoreApplication::applicationName() : Tytul();
}

void UstawRaportBezOkna(std::function<void(const QString &)> raport) { RaportBezOkna() = std::move(raport); }

void PokazBlad(const std::exception &e, QWidget *rodzic)
{
    if (RaportBezOkna()) {
        RaportBezOkna()(TekstBledu(e));
        return;
    }
    QMessageBox::critical(rodzic, TytulProgramu(), TekstBledu(e));
}
