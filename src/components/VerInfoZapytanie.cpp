/*
 * Walks the tree of nodes in a version block down a backslash-separated path and returns the bytes
 * of the node reached. Wezel decodes one node within its parent's bounds, and ZapytajWersje
 * descends through the children one path part at a time.
 */
#include "components/VerInfoZapytanie.h"

#include <QStringList>

namespace {

// All positions are offsets from the start of the block, not of the node.
struct TWezel {
    qsizetype koniec = 0;
    QString klucz;
    qsizetype wartosc = 0, dlugoscWartosci = 0; // in bytes
    qsizetype dzieci = 0;
};

qsizetype Wyrownaj(qsizetype p) { return (p + 3) & ~qsizetype(3); }

int Slowo(const QByteArray &b, qsizetype p)
{
    return static_cast<unsigned char>(b[p]) | static_cast<unsigned char>(b[p + 1]) << 8;
}

std::optional<TWezel> Wezel(const QByteArray &b, qsizetype p, qsizetype granica)
{
    if (p + 6 > granica)
        return std::nullopt;
    const int dlugosc = Slowo(b, p), dlugoscWartosci = Slowo(b, p + 2), typ = Slowo(b, p + 4);
    // The minimum of 6 also guarantees that the walk over siblings moves forward.
    if (dlugosc < 6 || p + dlugosc > granica)
        return std::nullopt;
    TWezel w;
    w.koniec = p + dlugosc;
    qsizetype q = p + 6;
    for (;; q += 2) {
        if (q + 2 > w.koniec)
            return std::nullopt;
        const int c = Slowo(b, q);
        if (c == 0)
            break;
        w.klucz += QChar(c);
    }
    // For a root keyed "VS_VERSION_INFO" the terminator is at 36, so the value starts at 40; with
    // 52 bytes of value the children start at 92.
    w.wartosc = Wyrownaj(q + 2);
    // Type 1 states its length in UTF-16 units, other types in bytes. The result is then cut to
    // what the node still holds, and to 0 when alignment passes its end.
    const qsizetype bajty = typ == 1 ? qsizetype(dlugoscWartosci) * 2 : dlugoscWartosci;
    w.dlugoscWartosci = qBound(qsizetype(0), w.koniec - w.wartosc, bajty);
    w.dzieci = Wyrownaj(w.wartosc + w.dlugoscWartosci);
    return w;
}

} // namespace

std::optional<QByteArray> ZapytajWersje(const QByteArray &blok, const QString &sciezka)
{
    auto w = Wezel(blok, 0, blok.size());
    if (!w)
        return std::nullopt;
    // The path "\" has no parts, so the root's own value is returned.
    for (const QString &czesc : sciezka.split(u'\\', Qt::SkipEmptyParts)) {
        std::optional<TWezel> znaleziony;
        for (qsizetype c = w->dzieci; c < w->koniec;) {
            const auto dziecko = Wezel(blok, c, w->koniec);
            if (!dziecko)
                break;
            if (dziecko->klucz.compare(czesc, Qt::CaseInsensitive) == 0) {
                znaleziony = dziecko;
                break;
            }
            c = Wyrownaj(dziecko->koniec);
        }
        if (!znaleziony)
            return std::nullopt;
        w = znaleziony;
    }
    return blok.mid(w->wartosc, w->dlugoscWartosci);
}

QString SciezkaNapisu(std::uint32_t tlumaczenie, const QString &nazwa)
{
    // The low half is printed first: 0x04E20415 becomes "041504e2".
    return QString::asprintf("\\StringFileInfo\\%.4x%.4x\\", tlumaczenie & 0xFFFF, tlumaczenie >> 16) + nazwa;
}
