#include "RaportBledu.h"

#include "Blad.h"

#include <QGuiApplication>
#include <QMessageBox>

void PokazBlad(const std::exception &e, QWidget *rodzic)
{
    QMessageBox::critical(rodzic, QGuiApplication::applicationDisplayName(), TekstBledu(e));
}
