#include "model/ini/Przytnij.h"

QStringView Przytnij(QStringView tekst)
{
    qsizetype od = 0, n = tekst.size();
    while (od < n && tekst[od].unicode() <= 32)
        ++od;
    while (n > od && tekst[n - 1].unicode() <= 32)
        --n;
    return tekst.mid(od, n - od);
}
