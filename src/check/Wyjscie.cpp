#include "Wyjscie.h"

void Pisz(std::FILE *strumien, const QString &tekst)
{
    const QByteArray bajty = tekst.toUtf8();
    std::fwrite(bajty.constData(), 1, std::size_t(bajty.size()), strumien);
    std::fflush(strumien);
}

void PiszBlad(const QString &tekst)
{
    Pisz(stderr, QStringLiteral("kestrova: ") + tekst + u'\n');
}
