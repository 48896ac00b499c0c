#include "model/ini/Wymaz.h"

#include <cstring>

void Wymaz(QByteArray &bajty)
{
    if (!bajty.data_ptr().isShared())
        explicit_bzero(bajty.data_ptr().data(), size_t(bajty.size()));
    bajty = QByteArray();
}

void Wymaz(QString &tekst)
{
    if (!tekst.data_ptr().isShared())
        explicit_bzero(tekst.data_ptr().data(), size_t(tekst.size()) * sizeof(char16_t));
    tekst = QString();
}
