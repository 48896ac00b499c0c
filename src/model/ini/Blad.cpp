/*
 * Takes EBlad's own QString, and decodes another exception's what() as local text.
 */
#include "model/ini/Blad.h"

QString TekstBledu(const std::exception &e)
{
    if (auto *b = dynamic_cast<const EBlad *>(&e))
        return b->Tekst();
    return QString::fromLocal8Bit(e.what());
}
