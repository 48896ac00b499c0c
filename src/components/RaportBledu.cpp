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

} // namespace

void UstawTytulProgramu(const QString &tytul) { Tytul() = tytul; }

QString TytulProgramu()
{
    return Tytul().isEmpty() ? QCoreApplication::applicationName() : Tytul();
}

void PokazBlad(const std::exception &e, QWidget *rodzic)
{
    QMessageBox::critical(rodzic, TytulProgramu(), TekstBledu(e));
}
