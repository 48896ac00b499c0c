/*
 * Decodes the lists' pictures from the program's resources on first use and hands out that one
 * constant set afterwards.
 */
#include "app/IkonyListy.h"

// Stands outside any namespace, as Q_INIT_RESOURCE requires.
void ZaladujIkony()
{
    static const bool zaladowane = [] {
        Q_INIT_RESOURCE(ikony);
        return true;
    }();
    (void)zaladowane;
}

namespace {

QImage Obraz(const char *nazwa)
{
    return QImage(QStringLiteral(":/ikony/") + QLatin1String(nazwa))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

const TIkonyListy &IkonyListy()
{
    ZaladujIkony();
    static const TIkonyListy ikony{
        {Obraz("sts0.png"), Obraz("sts1.png"), Obraz("sts2.png"), Obraz("sts3.png")},
        {Obraz("cb0.png"), Obraz("cb1.png")},
        Obraz("suma.png"),
    };
    return ikony;
}
