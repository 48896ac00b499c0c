/*
 * Checks a program's version information from both ends: a description is packed into a binary
 * block, the block is read back, and its numbers, flags and strings come out as display text. Many
 * tests start from one sample description, change a field or two, build the block and read it, so
 * the builder and the reader are tested against each other. One test compares raw bytes with
 * offsets worked out by hand, because a mistake shared by both sides would cancel out in the round
 * trip. The closing tests work on files: plain text, the test program itself and a damaged copy of
 * it.
 */
#include "components/VerInfo.h"
#include "components/VerInfoBlok.h"
#include "components/VerInfoElf.h"
#include "components/VerInfoZapytanie.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <elf.h>

namespace {

TOpisWersji Opis()
{
    TOpisWersji o;
    o.wersjaPlikuH = 65540; // 1.4
    o.wersjaPlikuL = 12;    // 0.12
    o.wersjaProduktuH = (2u << 16) | 3;
    o.wersjaProduktuL = (4u << 16) | 5;
    o.system = 0x40004;
    // The position in this list is the index that Wartosc() takes: 0 is CompanyName, 4
    // LegalCopyright, 9 Comments. Tests that empty one entry or read by index depend on this
    // order.
    o.napisy = {{{u"CompanyName", u"Firma"},
                 {u"FileDescription", u"Opis"},
                 {u"FileVersion", u"9.9.9.9"},
                 {u"InternalName", u"wewn"},
                 {u"LegalCopyright", u"© Wszelkie prawa"},
                 {u"LegalTrademarks", u"Znak"},
                 {u"OriginalFilename", u"kestrova"},
                 {u"ProductName", u"Kestrova"},
                 {u"ProductVersion", u"8.8"},
                 {u"Comments", u"Zażółć"}}};
    return o;
}

QByteArray Blok(const TOpisWersji &o)
{
    const std::vector<std::uint8_t> b = ZbudujBlokWersji(o);
    // The bytes are copied into the result, since the vector is gone once the function returns.
    return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size()));
}

} // namespace

// Qt Test runs the private slots one by one as tests; a slot whose name ends in _data supplies the
// rows for its namesake.
class TstVerInfo : public QObject {
    Q_OBJECT

private slots:
    void wersjeINapisy()
    {
        const TVerInfoRes v = TVerInfoRes::ZBloku(Blok(Opis()));
        QCOMPARE(v.WersjaPliku(), QStringLiteral("1.4.0.12"));
        QCOMPARE(v.WersjaProduktu(), QStringLiteral("2.3.4.5"));
        // The code page is in the high 16 bits and the language in the low 16: 1250 is 0x04E2, so
        // the expected value is 0x04E20415.
        QCOMPARE(v.Tlumaczenie(), (1250u << 16) | 0x0415);
        QCOMPARE(v.Platforma(), QStringLiteral("Przeznaczona dla Win32 API w Windows NT"));
        QCOMPARE(v.Wartosc(0), QStringLiteral("Firma"));
        QCOMPARE(v.Wartosc(4), QStringLiteral("© Wszelkie prawa"));
        QCOMPARE(v.Wartosc(9), QStringLiteral("Zażółć"));
        // The ten strings have indices 0 to 9; one past the end gives an empty string, not an
        // error.
        QCOMPARE(v.Wartosc(10), QString());

        TWersjaPliku w;
        WypelnijWersje(v, w);
        QCOMPARE(w.WersjaPliku, QStringLiteral("1.4.0.12"));
        QCOMPARE(w.WersjaProduktu, QStringLiteral("2.3.4.5")); // not the string "8.8"
        QCOMPARE(w.CompanyName, QStringLiteral("Firma"));
        QCOMPARE(w.FileDescription, QStringLiteral("Opis"));
        QCOMPARE(w.InternalName, QStringLiteral("wewn"));
        QCOMPARE(w.LegalTrademarks, QStringLiteral("Znak"));
        QCOMPARE(w.OriginalFilename, QStringLiteral("kestrova"));
        QCOMPARE(w.ProductName, QStringLiteral("Kestrova"));
        QCOMPARE(w.Comments, QStringLiteral("Zażółć"));
        QCOMPARE(w.Flagi, QString());
    }

    void ukladBloku()
    {
        // The published layout, offsets worked out by hand: every node is its length, the
        // length of its value (in characters for text), its type (1 text, 0 binary), its key
        // in UTF-16 with a zero, padding to 32 bits, the value, padding, the children.
        TOpisWersji o;
        o.wersjaPlikuH = 65540;
        o.wersjaPlikuL = 12;
        o.wersjaProduktuH = 0x00020003;
        o.wersjaProduktuL = 0x00040005;
        o.flagi = 0x21;
        o.system = 0x40004;
        // The other nine strings stay empty and get no node at all, so the table holds this one
        // child and the whole block ends at 264 bytes.
        o.napisy[0] = {u"CompanyName", u"Firma"};
        const QByteArray b = Blok(o);
        // Words are stored low byte first. The cast to uchar matters where char is signed: a byte
        // such as 0xE2 would otherwise widen to a negative number and spoil the upper bits.
        auto slowo = [&](qsizetype p) { return uint(uchar(b[p])) | uint(uchar(b[p + 1])) << 8; };
        auto podwojne = [&](qsizetype p) { return slowo(p) | slowo(p + 2) << 16; };
        auto tekst = [&](qsizetype p) {
            QString t;
            // Stops only at a zero word, so the offset passed in must point at a terminated text
            // inside the block.
            for (; slowo(p) != 0; p += 2)
                t += QChar(slowo(p));
            return t;
        };
        QCOMPARE(b.size(), 264);
        // CompanyName as an example: it starts at 152, 6 bytes of header and 12 characters of key
        // with the zero (24 bytes) end at 182, padding moves the value to 184, and six characters
        // of "Firma" with its zero end at 196. Its length is thus 196 - 152 = 44 and its value
        // length 6, counted in characters, while Translation counts its 4 in bytes.
        const struct {
            int gdzie, dlugosc, dlugoscWartosci, typ;
            const char *klucz;
        } wezly[] = {{0, 264, 52, 0, "VS_VERSION_INFO"}, {92, 104, 0, 1, "StringFileInfo"},
                     {128, 68, 0, 1, "041504E2"},        {152, 44, 6, 1, "CompanyName"},
                     {196, 68, 0, 1, "VarFileInfo"},     {228, 36, 4, 0, "Translation"}};
        for (const auto &w : wezly) {
            QCOMPARE(slowo(w.gdzie), uint(w.dlugosc));
            QCOMPARE(slowo(w.gdzie + 2), uint(w.dlugoscWartosci));
            QCOMPARE(slowo(w.gdzie + 4), uint(w.typ));
            QCOMPARE(tekst(w.gdzie + 6), QLatin1String(w.klucz));
        }
        // Thirteen 32-bit words fill the 52 bytes from offset 40 to 92, where the first child
        // begins. The mask 0x3F is not set by this test, so it is the default of TOpisWersji.
        const uint stale[13] = {0xFEEF04BD, 0x00010000, 65540, 12, 0x00020003, 0x00040005, 0x3F,
                                0x21,       0x40004,    1,     0,  0,          0};
        for (int i = 0; i < 13; ++i)
            QCOMPARE(podwojne(40 + 4 * i), stale[i]);
        QCOMPARE(tekst(184), QStringLiteral("Firma"));
        QCOMPARE(slowo(194), 0u);
        // The language comes first in the block and the code page second; read as one
        // little-endian number they give the same value that Tlumaczenie() returns.
        QCOMPARE(podwojne(260), (1250u << 16) | 0x0415);
    }

    void sciezkaNapisu()
    {
        // The path names the language before the code page, the reverse of their order in the
        // number: 0x04E20415 becomes 041504e2. Each half is padded to four hex digits, as 0x409
        // shows below.
        QCOMPARE(SciezkaNapisu((1250u << 16) | 0x0415, QStringLiteral("CompanyName")),
                 QStringLiteral("\\StringFileInfo\\041504e2\\CompanyName"));
        QCOMPARE(SciezkaNapisu((0x4E4u << 16) | 0x409, QStringLiteral("Comments")),
                 QStringLiteral("\\StringFileInfo\\040904e4\\Comments"));
        // Lookup ignores letter case, which it must, as SciezkaNapisu() writes the hex digits in
        // lower case while the block's default table is named 041504E2.
        QVERIFY(ZapytajWersje(Blok(Opis()), QStringLiteral("\\stringfileinfo\\041504E2\\companyname")));
    }

    void brakujacyNapis()
    {
        TOpisWersji o = Opis();
        // An emptied entry leaves no node behind; the field it would fill stays empty and the
        // remaining strings are still found.
        o.napisy[9] = {};
        TWersjaPliku w;
        WypelnijWersje(TVerInfoRes::ZBloku(Blok(o)), w);
        QCOMPARE(w.Comments, QString());
        QCOMPARE(w.ProductName, QStringLiteral("Kestrova"));
    }

    // The reader looks only in the table that the translation names, here 041504e2, and does not
    // fall back on whichever table is present.
    void tylkoPierwszeTlumaczenie()
    {
        TOpisWersji o = Opis();
        o.tablica = u"040904e4"; // strings of another language than the translation names
        QCOMPARE(TVerInfoRes::ZBloku(Blok(o)).Wartosc(0), QString());
    }

    void flagi_data()
    {
        QTest::addColumn<uint>("flagi");
        QTest::addColumn<uint>("maska");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("debug and pre-release") << 3u << 0x3Fu << "Pre-release, Wersja testowa";
        // 0x2B is 0x20 + 8 + 2 + 1. The texts do not follow the order of the bits: the lowest one,
        // "Wersja testowa", comes last.
        QTest::newRow("all four in their order")
            << 0x2Bu << 0x3Fu << "Pre-release, Wersja prywatna, Wersja specjalna, Wersja testowa";
        // Only flags that the mask also has are shown: 3 & 0x02 leaves 2, so the text for bit 1
        // drops out.
        QTest::newRow("outside the mask") << 3u << 0x02u << "Pre-release";
        QTest::newRow("patched has no text") << 4u << 0x3Fu << "";
        QTest::newRow("none") << 0u << 0x3Fu << "";
    }
    void flagi()
    {
        QFETCH(uint, flagi);
        QFETCH(uint, maska);
        QFETCH(QString, tekst);
        TOpisWersji o = Opis();
        o.flagi = flagi;
        o.maskaFlag = maska;
        TWersjaPliku w;
        WypelnijWersje(TVerInfoRes::ZBloku(Blok(o)), w);
        QCOMPARE(w.Flagi, tekst);
    }

    // The value is matched as a whole and not put together from its halves: 0x40000 and 0x1 both
    // have a text, yet 0x40001 is an unknown platform.
    void systemy_data()
    {
        QTest::addColumn<uint>("system");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("0x1") << 0x1u << "Przeznaczony dla 16-bitowych Windows";
        QTest::newRow("0x2") << 0x2u << "Przeznaczony dla 16-bit Protected Mode";
        QTest::newRow("0x3") << 0x3u << "Przeznaczony dla 32-bit Protected Mode";
        QTest::newRow("0x4") << 0x4u << "Przeznaczony dla 32-bitowych Windows";
        QTest::newRow("0x10000") << 0x10000u << "Przeznaczony dla MS-DOS";
        QTest::newRow("0x10001") << 0x10001u << "Aplikacja DOSowa 16-bitowych Windows";
        QTest::newRow("0x10004") << 0x10004u << "Aplikacja DOSowa Win32 API";
        QTest::newRow("0x20000") << 0x20000u << "Przeznaczony dla 16-bitowego OS/2";
        QTest::newRow("0x20002") << 0x20002u << "Przeznaczona dla 16-bit Protected Mode na 16-bitowym OS/2";
        QTest::newRow("0x30000") << 0x30000u << "Przeznaczony dla 32-bitowego OS/2";
        QTest::newRow("0x30003") << 0x30003u << "Przeznaczona dla 32-bit Protected Mode na 32-bitowym OS/2";
        QTest::newRow("0x40000") << 0x40000u << "Przeznaczony dla Windows NT";
        QTest::newRow("0x40004") << 0x40004u << "Przeznaczona dla Win32 API w Windows NT";
        QTest::newRow("0") << 0u << "Nieznana platforma systemowa";
        QTest::newRow("0x40001") << 0x40001u << "Nieznana platforma systemowa";
    }
    void systemy()
    {
        QFETCH(uint, system);
        QFETCH(QString, tekst);
        TOpisWersji o = Opis();
        o.system = system;
        QCOMPARE(TVerInfoRes::ZBloku(Blok(o)).Platforma(), tekst);
    }

    void bledy()
    {
        TOpisWersji bezTlumaczenia = Opis();
        bezTlumaczenia.zTlumaczeniem = false;
        TOpisWersji krotkie = Opis();
        // One byte short of the 52 that the fixed part needs; it must fail in the same way as a
        // fixed part of length 0.
        krotkie.dlugoscStalych = 51;
        TOpisWersji bezStalych = Opis();
        bezStalych.dlugoscStalych = 0;
        // Puts the class name before the message, since two of the classes carry the same text.
        // Handlers are tried from the top, so a class derived from another one must stay above it.
        auto tekst = [](const QByteArray &blok) {
            try {
                TVerInfoRes::ZBloku(blok);
            } catch (const ENoVerInfoError &e) {
                return "ENoVerInfoError " + e.Tekst();
            } catch (const EVerInfoError &e) {
                return "EVerInfoError " + e.Tekst();
            } catch (const eNoFixeVerInfo &e) {
                return "eNoFixeVerInfo " + e.Tekst();
            }
            return QStringLiteral("no error");
        };
        QCOMPARE(tekst({}), QStringLiteral("ENoVerInfoError Niedostępna informacja o wersji."));
        QCOMPARE(tekst(Blok(bezTlumaczenia)), QStringLiteral("EVerInfoError Brak informacji o wersji językowej."));
        QCOMPARE(tekst(Blok(krotkie)), QStringLiteral("eNoFixeVerInfo Brak informacji \"Fixed File Info\""));
        QCOMPARE(tekst(Blok(bezStalych)), QStringLiteral("eNoFixeVerInfo Brak informacji \"Fixed File Info\""));
    }

    void uciete()
    {
        // A block cut anywhere reads or fails with one of the reader's errors, never beyond its end.
        const QByteArray pelny = Blok(Opis());
        // Starts at 1 because the empty block is covered by bledy(). Either outcome is accepted
        // for a cut block, but an exception that is not an EBlad escapes the handler and fails the
        // test.
        for (qsizetype n = 1; n < pelny.size(); ++n) {
            try {
                const TVerInfoRes v = TVerInfoRes::ZBloku(pelny.left(n));
                for (int i = 0; i < 10; ++i)
                    v.Wartosc(i);
            } catch (const EBlad &) {
            }
        }
        // The uncut block must still give its last string, so the loop above cannot pass merely
        // because the reader rejects everything.
        QCOMPARE(TVerInfoRes::ZBloku(pelny).Wartosc(9), QStringLiteral("Zażółć"));
    }

    void plikBezBloku()
    {
        QTemporaryDir katalog;
        const QString nazwa = katalog.filePath(QStringLiteral("tekst.txt"));
        QFile f(nazwa);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("nie ELF\n");
        f.close();
        QVERIFY_THROWS_EXCEPTION(ENoVerInfoError, TVerInfoRes{nazwa});

        TWersjaPliku w;
        w.ProductName = QStringLiteral("stara");
        // A missing file is refused before the record is touched, whereas the existing file
        // without a block, further down, has the record cleared first. Callers can see old values
        // after a false result only in the first case.
        QVERIFY(!CzytajWersjePliku(katalog.filePath(QStringLiteral("brak")), w));
        QCOMPARE(w.ProductName, QStringLiteral("stara")); // untouched
        QVERIFY(!CzytajWersjePliku(nazwa, w));
        QCOMPARE(w.ProductName, QString()); // cleared before the attempt
    }

    void wlasnyPlikProgramu()
    {
        // Needs a test executable that carries its own version block, with KESTROVA_WERSJA defined
        // as a string literal so that it can be joined to the "v" below.
        const TVerInfoRes v(QCoreApplication::applicationFilePath());
        QCOMPARE(v.WersjaPliku(), QStringLiteral(KESTROVA_WERSJA));
        QCOMPARE(v.Tlumaczenie(), (1250u << 16) | 0x0415);
        QCOMPARE(TekstWersji(true), QStringLiteral("v" KESTROVA_WERSJA));
        QCOMPARE(TekstWersji(false), QStringLiteral(KESTROVA_WERSJA));

        TWersjaPliku w;
        QVERIFY(CzytajWersjePliku(QCoreApplication::applicationFilePath(), w));
        QCOMPARE(w.ProductName, QStringLiteral("Kestrova"));
        QCOMPARE(w.OriginalFilename, QStringLiteral("tst_ver_info"));
        QCOMPARE(w.Comments, QStringLiteral("Zażółć gęślą jaźń"));
        QCOMPARE(w.WersjaProduktu, QStringLiteral(KESTROVA_WERSJA));
        QCOMPARE(w.Platforma, QStringLiteral("Nieznana platforma systemowa"));
        QCOMPARE(w.CompanyName, QString());
    }

    void sekcjaPozaPlikiem()
    {
        // The section header promises data past the end of the file: the block cannot be read.
        QFile zrodlo(QCoreApplication::applicationFilePath());
        QVERIFY(zrodlo.open(QIODevice::ReadOnly));
        QByteArray elf = zrodlo.readAll();
        Elf64_Ehdr n;
        // Headers are copied out of the byte array rather than read through a cast pointer, which
        // could break alignment and aliasing rules.
        std::memcpy(&n, elf.constData(), sizeof n);
        Elf64_Shdr nazwy;
        // Section names are offsets into a string table that is a section itself; e_shstrndx is
        // its index among the section headers.
        std::memcpy(&nazwy, elf.constData() + n.e_shoff + n.e_shstrndx * n.e_shentsize, sizeof nazwy);
        bool znaleziona = false;
        for (int i = 0; i < n.e_shnum; ++i) {
            char *miejsce = elf.data() + n.e_shoff + i * n.e_shentsize;
            Elf64_Shdr s;
            std::memcpy(&s, miejsce, sizeof s);
            if (std::strcmp(elf.constData() + nazwy.sh_offset + s.sh_name, SekcjaWersji) == 0) {
                // Only the offset changes, the size stays: the data now begins exactly where the
                // file ends, so not one byte of it can be read.
                s.sh_offset = elf.size();
                std::memcpy(miejsce, &s, sizeof s);
                znaleziona = true;
            }
        }
        QVERIFY(znaleziona);
        QTemporaryDir katalog;
        const QString nazwa = katalog.filePath(QStringLiteral("zepsuty"));
        QFile cel(nazwa);
        QVERIFY(cel.open(QIODevice::WriteOnly));
        cel.write(elf);
        cel.close();
        // The size comes from the header alone and is still positive, so the failure below must
        // come from reading the data.
        QVERIFY(RozmiarBlokuWersji(nazwa) > 0);
        try {
            // Braces are needed: with parentheses this statement would declare a variable called
            // nazwa and open no file.
            TVerInfoRes{nazwa};
            QFAIL("no error");
        } catch (const EVerInfoError &e) {
            // The text is the same as for a file without a block; only the exception class tells
            // the two cases apart.
            QCOMPARE(e.Tekst(), QStringLiteral("Niedostępna informacja o wersji."));
        }
    }
};

QTEST_MAIN(TstVerInfo)
#include "tst_ver_info.moc"
