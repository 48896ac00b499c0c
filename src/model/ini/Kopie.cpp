#include "model/ini/Kopie.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The highest number among the copies of the file (.bak is 0), -1 when there is none.
int NumerNajnowszej(const QString &nazwa)
{
    const QFileInfo fi(nazwa);
    const QString poczatek = fi.fileName() + QStringLiteral(".bak");
    static const QRegularExpression reszta(QStringLiteral("^(?:\\.([1-9][0-9]{0,8}))?(?:-[a-z]+)?$"));
    int najwyzszy = -1;
    // System: a link that leads nowhere is a copy too.
    const QStringList nazwy = fi.dir().entryList({poczatek + u'*'}, QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString &n : nazwy) {
        const QRegularExpressionMatch m = reszta.match(QStringView(n).mid(poczatek.size()));
        if (m.hasMatch())
            najwyzszy = std::max(najwyzszy, m.captured(1).isEmpty() ? 0 : m.captured(1).toInt());
    }
    return najwyzszy;
}

QString Kopia(const QString &nazwa, int numer)
{
    return nazwa + QStringLiteral(".bak") + (numer > 0 ? u'.' + QString::number(numer) : QString());
}

} // namespace

QString NajnowszaKopia(const QString &nazwa)
{
    const int numer = NumerNajnowszej(nazwa);
    return numer < 0 ? QString() : Kopia(nazwa, numer);
}

QString NowaKopia(const QString &nazwa) { return Kopia(nazwa, NumerNajnowszej(nazwa) + 1); }
