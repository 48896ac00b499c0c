#include "components/WynWlasciwosc.h"

#include "model/ini/Blad.h"
#include "model/ini/Cp1250.h"
#include "model/ini/Liczby.h"
#include "model/ini/Przytnij.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaEnum>
#include <QObject>
#include <QRegularExpression>
#include <QVariant>

namespace {

enum class TRodzaj {
    brak,
    calkowita,
    calkowita64,
    znak,
    znakSzeroki,
    wyliczenie,
    logiczna,
    zbior,
    rzeczywista,
    tekst,
    wariant
};

TRodzaj Rodzaj(const QMetaProperty &p)
{
    if (p.isFlagType())
        return TRodzaj::zbior;
    if (p.isEnumType())
        return TRodzaj::wyliczenie;
    switch (p.metaType().id()) {
    case QMetaType::Bool:
        return TRodzaj::logiczna;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return TRodzaj::calkowita;
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return TRodzaj::calkowita64;
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return TRodzaj::znak;
    case QMetaType::QChar:
        return TRodzaj::znakSzeroki;
    case QMetaType::Float:
    case QMetaType::Double:
        return TRodzaj::rzeczywista;
    case QMetaType::QString:
        return TRodzaj::tekst;
    case QMetaType::QVariant:
        return TRodzaj::wariant;
    default:
        return TRodzaj::brak;
    }
}

bool Rowne(const QString &a, const char *b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// One byte of CP1250 as a character, and back.
QString ZnakBajtu(int kod) { return DekodujCp1250(QByteArray(1, char(kod & 0xFF))); }
int KodZnaku(const QString &s) { return static_cast<unsigned char>(KodujCp1250(s.left(1)).at(0)); }

int Cyfry(const QMetaProperty &p) { return p.metaType().id() == QMetaType::Float ? 7 : 15; }

QString TekstZbioru(const QMetaEnum &e, int wartosc)
{
    QStringList nazwy;
    for (int bit = 0; bit < 32; ++bit) {
        const int czlon = int(1u << bit);
        if (!(wartosc & czlon))
            continue;
        for (int i = 0; i < e.keyCount(); ++i)
            if (e.value(i) == czlon) {
                nazwy.append(QLatin1String(e.key(i)));
                break;
            }
    }
    return u'[' + nazwy.join(u',') + u']';
}

int ZbiorZTekstu(const QMetaEnum &e, const QString &tekst)
{
    static const QRegularExpression separatory(QStringLiteral("[ ,\\[\\]]"));
    int wynik = 0;
    for (const QString &slowo : tekst.split(separatory, Qt::SkipEmptyParts))
        for (int i = 0; i < e.keyCount(); ++i) {
            const auto czlon = static_cast<unsigned>(e.value(i));
            const bool jedenBit = czlon != 0 && (czlon & (czlon - 1)) == 0;
            if (jedenBit && Rowne(slowo, e.key(i)))
                wynik |= int(czlon);
        }
    return wynik;
}

double LiczbaRzeczywista(const QString &tekst)
{
    QLocale lok;
    lok.setNumberOptions(QLocale::RejectGroupSeparator);
    QString t = tekst;
    t.replace(u'.', lok.decimalPoint());
    bool ok = false;
    const double v = lok.toDouble(t, &ok);
    if (!ok)
        throw EBlad(
            QCoreApplication::translate("WynWlasciwosc", "'%1' nie jest poprawną wartością zmiennoprzecinkową").arg(t));
    return v;
}

} // namespace

QString KluczWlasciwosci(const TWlasciwoscFormy &w)
{
    return w.obiekt->objectName() + u'.' + QLatin1String(w.wlasciwosc.name());
}

std::optional<TWlasciwoscFormy> ZnajdzWlasciwosc(const QObject *forma, const QString &wpis)
{
    const qsizetype kropka = wpis.indexOf(u'.');
    if (kropka <= 0 || kropka == wpis.size() - 1)
        return std::nullopt;
    const QString nazwaObiektu = wpis.left(kropka);
    const QString nazwaWlasciwosci = wpis.mid(kropka + 1);

    QObject *obiekt = nullptr;
    for (QObject *o : forma->findChildren<QObject *>())
        if (o->objectName().compare(nazwaObiektu, Qt::CaseInsensitive) == 0) {
            obiekt = o;
            break;
        }
    if (!obiekt)
        return std::nullopt;
    // The class's own properties before those it inherits, so that "Checked" of a
    // subclass wins over Qt's "checked".
    for (const QMetaObject *mo = obiekt->metaObject(); mo; mo = mo->superClass())
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i)
            if (Rowne(nazwaWlasciwosci, mo->property(i).name()))
                return TWlasciwoscFormy{obiekt, mo->property(i)};
    return std::nullopt;
}

std::optional<QString> TekstWlasciwosci(const TWlasciwoscFormy &w)
{
    const QMetaProperty &p = w.wlasciwosc;
    const QVariant v = p.read(w.obiekt);
    QString tekst;
    bool pustyZapisywany = false;
    switch (Rodzaj(p)) {
    case TRodzaj::brak:
        return std::nullopt;
    case TRodzaj::calkowita:
    case TRodzaj::calkowita64:
        tekst = v.toString();
        break;
    case TRodzaj::znak:
        tekst = ZnakBajtu(v.toInt());
        break;
    case TRodzaj::znakSzeroki:
        tekst = ZnakBajtu(v.value<QChar>().unicode());
        pustyZapisywany = true;
        break;
    case TRodzaj::wyliczenie:
        tekst = QLatin1String(p.enumerator().valueToKey(v.toInt()));
        break;
    case TRodzaj::logiczna:
        tekst = v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        break;
    case TRodzaj::zbior:
        tekst = TekstZbioru(p.enumerator(), v.toInt());
        break;
    case TRodzaj::rzeczywista:
        tekst = TekstOgolny(v.toDouble(), Cyfry(p), u'.');
        break;
    case TRodzaj::tekst:
        tekst = v.toString();
        pustyZapisywany = true;
        break;
    case TRodzaj::wariant:
        tekst = v.value<QVariant>().toString();
        break;
    }
    tekst = Przytnij(tekst).toString();
    if (tekst.isEmpty() && !pustyZapisywany)
        return std::nullopt;
    return tekst;
}

void UstawWlasciwosc(const TWlasciwoscFormy &w, const QString &tekst)
{
    const QMetaProperty &p = w.wlasciwosc;
    QObject *o = w.obiekt;
    switch (Rodzaj(p)) {
    case TRodzaj::brak:
        return;
    case TRodzaj::calkowita:
        p.write(o, LiczbaInt32(tekst).value_or(0));
        return;
    case TRodzaj::calkowita64:
        p.write(o, qlonglong(LiczbaInt64(tekst).value_or(0)));
        return;
    case TRodzaj::znak:
        if (!tekst.isEmpty())
            p.write(o, QVariant::fromValue(char(KodZnaku(tekst))));
        return;
    case TRodzaj::znakSzeroki:
        if (!tekst.isEmpty())
            p.write(o, QVariant::fromValue(QChar(KodZnaku(tekst))));
        return;
    case TRodzaj::wyliczenie: {
        const QMetaEnum e = p.enumerator();
        for (int i = 0; i < e.keyCount(); ++i)
            if (Rowne(tekst, e.key(i))) {
                p.write(o, e.value(i));
                return;
            }
        return;
    }
    case TRodzaj::logiczna:
        if (Rowne(tekst, "True"))
            p.write(o, true);
        else if (Rowne(tekst, "False"))
            p.write(o, false);
        return;
    case TRodzaj::zbior:
        p.write(o, ZbiorZTekstu(p.enumerator(), tekst));
        return;
    case TRodzaj::rzeczywista:
        p.write(o, LiczbaRzeczywista(tekst));
        return;
    case TRodzaj::tekst:
        p.write(o, tekst);
        return;
    case TRodzaj::wariant:
        p.write(o, QVariant::fromValue(QVariant(tekst)));
        return;
    }
}
