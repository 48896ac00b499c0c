/*
 * Reads the version details of an executable and turns them into displayable text. A block comes
 * from a file or from memory, and the private constructor checks it once, taking out the first
 * translation, the fixed information and the flags; a missing part is thrown as its own error
 * type. The accessors then decode from those stored bytes on demand, and strings are looked up in
 * the block under the stored translation. CzytajWersjePliku wraps all this for callers that want a
 * bool instead of an exception.
 */
#include "components/VerInfo.h"

#include "components/VerInfoElf.h"
#include "components/VerInfoZapytanie.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString BrakWersji() { return QCoreApplication::translate("VerInfo", "Niedostępna informacja o wersji."); }

QString TekstNumeru(std::uint32_t h, std::uint32_t l)
{
    return QString::asprintf("%d.%d.%d.%d", int(h >> 16), int(h & 0xFFFF), int(l >> 16), int(l & 0xFFFF));
}

// Assembles four little-endian bytes starting from the highest, so 15 04 E2 04 gives 0x04E20415.
// The caller must make sure that p + 4 bytes exist.
std::uint32_t Podwojne(const QByteArray &b, qsizetype p)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(b[p + i]);
    return v;
}

QByteArray BlokZPliku(const QString &nazwa)
{
    // A size of 0 also covers a file that cannot be opened or is not ELF, so those raise
    // ENoVerInfoError too. EVerInfoError below is left for a section that is listed but cannot be
    // read whole.
    if (RozmiarBlokuWersji(nazwa) == 0)
        throw ENoVerInfoError(BrakWersji());
    auto blok = CzytajBlokWersji(nazwa);
    if (!blok)
        throw EVerInfoError(BrakWersji());
    return *std::move(blok);
}

} // namespace

// The position in this table is the index that Wartosc takes, and WypelnijWersje passes those
// indices as plain numbers, so the order must not change. An index outside 0 to 9 gives an empty
// name.
QString NazwaNapisuWersji(int indeks)
{
    static const char *const nazwy[] = {"CompanyName",    "FileDescription", "FileVersion",      "InternalName",
                                        "LegalCopyright", "LegalTrademarks", "OriginalFilename", "ProductName",
                                        "ProductVersion", "Comments"};
    return indeks >= 0 && indeks < 10 ? QLatin1String(nazwy[indeks]) : QString();
}

TVerInfoRes::TVerInfoRes(const QString &nazwaPliku) : TVerInfoRes(BlokZPliku(nazwaPliku), nazwaPliku) {}

TVerInfoRes TVerInfoRes::ZBloku(const QByteArray &blok, const QString &nazwaPliku)
{
    if (blok.isEmpty())
        throw ENoVerInfoError(BrakWersji());
    return TVerInfoRes(blok, nazwaPliku);
}

TVerInfoRes::TVerInfoRes(QByteArray blok, QString nazwaPliku)
    : FBlok(std::move(blok)), FNazwaPliku(std::move(nazwaPliku))
{
    // Four bytes hold one language and code page pair. Later pairs in a longer table are ignored,
    // and Wartosc looks only under this first one.
    const auto tlumaczenia = ZapytajWersje(FBlok, QStringLiteral("\\VarFileInfo\\Translation"));
    if (!tlumaczenia || tlumaczenia->size() < 4)
        throw EVerInfoError(QCoreApplication::translate("VerInfo", "Brak informacji o wersji językowej."));
    FTlumaczenie = Podwojne(*tlumaczenia, 0);

    const auto stale = ZapytajWersje(FBlok, QStringLiteral("\\"));
    // 52 bytes are 13 fields of 32 bits. This check is what lets Stala read its fields without
    // testing the length again.
    if (!stale || stale->size() < 52)
        throw eNoFixeVerInfo(QCoreApplication::translate("VerInfo", "Brak informacji \"Fixed File Info\""));
    FStale = *stale;

    // A flag counts only when the mask in field 6 also declares it valid. Flags 0x03 under mask
    // 0x3F give "Pre-release" and then "Wersja testowa", in the order of the table below; under
    // mask 0x01 only the latter remains.
    const std::uint32_t ustawione = Stala(7) & Stala(6);
    const std::pair<std::uint32_t, const char *> flagi[] = {{0x02, QT_TRANSLATE_NOOP("VerInfo", "Pre-release")},
                                                            {0x08, QT_TRANSLATE_NOOP("VerInfo", "Wersja prywatna")},
                                                            {0x20, QT_TRANSLATE_NOOP("VerInfo", "Wersja specjalna")},
                                                            {0x01, QT_TRANSLATE_NOOP("VerInfo", "Wersja testowa")}};
    for (const auto &[bit, tekst] : flagi)
        if (ustawione & bit)
            FFlagi.append(QCoreApplication::translate("VerInfo", tekst));
}

// The index counts 32-bit fields, not bytes: field 2 starts at byte 8. Valid from 0 to 12.
std::uint32_t TVerInfoRes::Stala(int indeks) const { return Podwojne(FStale, qsizetype(indeks) * 4); }

QString TVerInfoRes::WersjaPliku() const { return TekstNumeru(Stala(2), Stala(3)); }

QString TVerInfoRes::WersjaProduktu() const { return TekstNumeru(Stala(4), Stala(5)); }

QString TVerInfoRes::Platforma() const
{
    // The whole 32-bit value is matched, not its halves separately, so a pair not listed here, or
    // 0, falls to the unknown platform.
    switch (Stala(8)) {
    case 0x1:
        return QCoreApplication::translate("VerInfo", "Przeznaczony dla 16-bitowych Windows");
    case 0x2:
        return QCoreApplication::translate("VerInfo", "Przeznaczony dla 16-bit Protected Mode");
    case 0x3:
        return QCoreApplication::translate("VerInfo", "Przeznaczony dla 32-bit Protected Mode");
    case 0x4:
        return QCoreApplication::translate("VerInfo", "Przeznaczony dla 32-bitowych Windows");
    case 0x10000:
        return QCoreApplication::translate("VerInfo", "Przeznaczony dla MS-DOS");
    case 0x10001:
        return QCoreApplication::translate("VerInfo", "Aplikacja DOSowa 16-bitowych Windows");
    case 0x10004:
        return QCoreApplication::translate("VerInfo", "Aplikacja DOSowa Win32 API");
    case 0x20000:
        return QCoreApplication::translate("VerInfo", "Przeznaczony dla 16-bitowego OS/2");
    case 0x20002:
        return QCoreApplication::translate("VerInfo", "Przeznaczona dla 16-bit Protected Mode na 16-bitowym OS/2");
    case 0x30000:
        return QCoreApplication::translate("VerInfo", "Przeznaczony dla 32-bitowego OS/2");
    case 0x30003:
        return QCoreApplication::translate("VerInfo", "Przeznaczona dla 32-bit Protected Mode na 32-bitowym OS/2");
    case 0x40000:
        return QCoreApplication::translate("VerInfo", "Przeznaczony dla Windows NT");
    case 0x40004:
        return QCoreApplication::translate("VerInfo", "Przeznaczona dla Win32 API w Windows NT");
    default:
        return QCoreApplication::translate("VerInfo", "Nieznana platforma systemowa");
    }
}

QString TVerInfoRes::Wartosc(int indeks) const
{
    const QString nazwa = NazwaNapisuWersji(indeks);
    if (nazwa.isEmpty())
        return {};
    const auto w = ZapytajWersje(FBlok, SciezkaNapisu(FTlumaczenie, nazwa));
    if (!w)
        return {};
    // Two bytes make one UTF-16 unit, low byte first; an odd last byte is dropped by the division.
    QString tekst(w->size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < tekst.size(); ++i)
        tekst[i] = QChar(static_cast<unsigned char>(w->at(2 * i)) | static_cast<unsigned char>(w->at(2 * i + 1)) << 8);
    // The stored value includes its terminator, which would otherwise stay inside the QString as a
    // character. Anything after the first zero is cut as well.
    const qsizetype zero = tekst.indexOf(QChar(0));
    return zero < 0 ? tekst : tekst.left(zero);
}

void WypelnijWersje(const TVerInfoRes &info, TWersjaPliku &wersja)
{
    wersja.Flagi = info.Flagi().join(QStringLiteral(", "));
    wersja.Platforma = info.Platforma();
    wersja.WersjaPliku = info.WersjaPliku();
    wersja.WersjaProduktu = info.WersjaProduktu();
    // Indices 2 and 8, the textual file and product versions, are skipped: both version fields
    // come from the fixed information above.
    wersja.CompanyName = info.Wartosc(0);
    wersja.FileDescription = info.Wartosc(1);
    wersja.InternalName = info.Wartosc(3);
    wersja.LegalCopyright = info.Wartosc(4);
    wersja.LegalTrademarks = info.Wartosc(5);
    wersja.OriginalFilename = info.Wartosc(6);
    wersja.ProductName = info.Wartosc(7);
    wersja.Comments = info.Wartosc(9);
}

bool CzytajWersjePliku(const QString &nazwaPliku, TWersjaPliku &wersja)
{
    if (!QFileInfo::exists(nazwaPliku))
        return false;
    // Cleared only after the existence test, so a missing file leaves the caller's record alone,
    // while an unreadable one does not keep details of a file read earlier.
    wersja = TWersjaPliku{};
    try {
        const TVerInfoRes info(nazwaPliku);
        WypelnijWersje(info, wersja);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

QString TekstWersji(bool zLiteraV)
{
    TWersjaPliku w;
    if (!CzytajWersjePliku(QCoreApplication::applicationFilePath(), w))
        return {};
    return zLiteraV ? u'v' + w.WersjaPliku : w.WersjaPliku;
}
