/*
 * Reads XML as a stream of events over the caller's bytes, without building a tree. Nastepny
 * returns the next start tag, end tag, text or end of the document; DoKorzenia and PominElement
 * are loops over it, and TekstWezla decodes the text last returned. Names and raw texts are views
 * into the caller's bytes, which must therefore outlive the reader. Malformed input ends in Blad,
 * which throws. ElementyKorzenia works without the reader: it cuts a plainly built document into
 * its root's children and returns false for any other shape.
 */
#include "model/CzytnikXml.h"

#include "model/ini/Blad.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace {

bool Bialy(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Bytes from 0x80 up pass as name characters, so names in UTF-8 need no decoding.
bool PierwszyZnakNazwy(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
}

bool ZnakNazwy(char c) { return PierwszyZnakNazwy(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// The length is compared first, so memcmp never reads past k.
bool Zaczyna(const char *p, const char *k, QByteArrayView s)
{
    return k - p >= s.size() && std::memcmp(p, s.data(), size_t(s.size())) == 0;
}

// Appends the raw bytes with their line ends turned into LF.
void DodajZKoncamiLinii(QByteArray &wynik, QByteArrayView surowy)
{
    for (qsizetype i = 0; i < surowy.size(); ++i) {
        const char c = surowy[i];
        if (c == '\r') {
            wynik.append('\n');
            // CR LF becomes one LF and a lone CR becomes one too: "a\r\nb\rc" gives "a\nb\nc".
            if (i + 1 < surowy.size() && surowy[i + 1] == '\n')
                ++i;
        } else {
            wynik.append(c);
        }
    }
}

void DodajZnak(QByteArray &wynik, char32_t kod)
{
    const char32_t znak[1] = {kod};
    wynik.append(QString::fromUcs4(znak, 1).toUtf8());
}

// A reference at the start of s ("&lt;", "&#65;", "&#x41;"): appends its character and
// returns its length, or 0 when s does not start a known one (the "&" then stays as it is).
qsizetype Odwolanie(QByteArrayView s, QByteArray &wynik)
{
    static const struct {
        QByteArrayView nazwa;
        char znak;
    } nazwane[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (const auto &n : nazwane)
        if (s.startsWith(n.nazwa)) {
            wynik.append(n.znak);
            return n.nazwa.size();
        }
    if (!s.startsWith("&#"))
        return 0;
    qsizetype i = 2;
    // Only a small "x" starts a hexadecimal number; after "&#X" no digit is found and 0 is
    // returned.
    const bool hex = i < s.size() && s[i] == 'x';
    i += hex;
    char32_t kod = 0;
    const qsizetype cyfry = i;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        int v = -1;
        if (c >= '0' && c <= '9')
            v = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            v = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            v = c - 'A' + 10;
        if (v < 0)
            break;
        kod = kod * (hex ? 16 : 10) + char32_t(v);
        // Holding the value just above the limit keeps a long row of digits from wrapping round to
        // a valid character; multiplied by 10 or 16 it still fits in 32 bits and stays too large.
        if (kod > 0x10FFFF)
            kod = 0x10FFFF + 1;
    }
    // It takes at least one digit, a closing ";" and a code in range. "&#x41;" gives 4 * 16 + 1 =
    // 65, "A", and the length 6.
    if (i == cyfry || i >= s.size() || s[i] != ';' || kod > 0x10FFFF)
        return 0;
    DodajZnak(wynik, kod);
    return i + 1;
}

} // namespace

TCzytnikXml::TCzytnikXml(QByteArrayView dane, const QString &nazwaPliku)
    : FPoczatekDanych(dane.data()), FP(dane.data()), FK(dane.data() + dane.size()), FNazwaPliku(nazwaPliku)
{
    // The byte order mark is skipped, yet FPoczatekDanych stays before it, so the offsets in
    // messages count its three bytes.
    if (Zaczyna(FP, FK, "\xEF\xBB\xBF"))
        FP += 3;
}

// Never returns: the callers go on below it as if the condition they tested held. The message
// gives the offset of FP, so where FP stands at the call decides which byte the user is told.
void TCzytnikXml::Blad(const char *opis) const
{
    throw EBlad(QCoreApplication::translate("CzytnikXml", "Plik %1 nie jest poprawnym dokumentem XML: %2 (bajt %3)")
                    .arg(QDir::toNativeSeparators(FNazwaPliku), QString::fromUtf8(opis))
                    .arg(FP - FPoczatekDanych));
}

void TCzytnikXml::PominBiale()
{
    while (FP < FK && Bialy(*FP))
        ++FP;
}

void TCzytnikXml::PominDo(QByteArrayView koniec, const char *opis)
{
    // When the end is missing, FP has not moved and the error points to where the search began.
    const qsizetype i = QByteArrayView(FP, FK - FP).indexOf(koniec);
    if (i < 0)
        Blad(opis);
    FP += i + koniec.size();
}

void TCzytnikXml::CzytajPoczatek()
{
    // FZnacznik keeps the position of the "<", while FP goes on to the name.
    FZnacznik = FP++;
    const char *nazwa = FP;
    if (FP >= FK || !PierwszyZnakNazwy(*FP))
        Blad("Error parsing start element tag");
    while (FP < FK && ZnakNazwy(*FP))
        ++FP;
    FNazwa = QByteArrayView(nazwa, FP - nazwa);
    FAtrybut = {};
    for (;;) {
        PominBiale();
        if (FP >= FK)
            Blad("Error parsing start element tag");
        if (*FP == '>') {
            ++FP;
            break;
        }
        if (*FP == '/') {
            if (FP + 1 >= FK || FP[1] != '>')
                Blad("Error parsing start element tag");
            FP += 2;
            // A self-closing tag is still reported as a start; the flag makes the next Nastepny
            // report its end.
            FZamknijPusty = true;
            break;
        }
        // An attribute: a name, "=", a quoted value; passed over.
        if (!PierwszyZnakNazwy(*FP) || !Bialy(FP[-1]))
            Blad("Error parsing attribute");
        const char *atrybut = FP;
        while (FP < FK && ZnakNazwy(*FP))
            ++FP;
        // Only the first attribute's name is kept, and it stays empty for a tag without
        // attributes.
        if (FAtrybut.isEmpty())
            FAtrybut = QByteArrayView(atrybut, FP - atrybut);
        PominBiale();
        if (FP >= FK || *FP != '=')
            Blad("Error parsing attribute");
        ++FP;
        PominBiale();
        if (FP >= FK || (*FP != '"' && *FP != '\''))
            Blad("Error parsing attribute");
        // The value ends at the same kind of quote that opened it, so the other kind, "/" and ">"
        // may stand inside.
        const char cudzyslow[2] = {*FP++, 0};
        PominDo(QByteArrayView(cudzyslow, 1), "Error parsing attribute");
        if (FP < FK && !Bialy(*FP) && *FP != '/' && *FP != '>')
            Blad("Error parsing attribute");
    }
    FMaDziecko = false;
    // The depth counts a self-closing element as well, but the stack holds only names that wait
    // for an end tag.
    ++FGlebokosc;
    if (!FZamknijPusty)
        FStos.push_back(FNazwa);
}

void TCzytnikXml::CzytajKoniec()
{
    FP += 2;
    const char *nazwa = FP;
    while (FP < FK && ZnakNazwy(*FP))
        ++FP;
    const QByteArrayView n(nazwa, FP - nazwa);
    // The empty stack is tested first, since back() needs an entry; an end tag outside the root
    // fails here as well.
    if (FStos.isEmpty() || !TeSameNazwy(FStos.back(), n))
        Blad("Start-end tags mismatch");
    PominBiale();
    if (FP >= FK || *FP != '>')
        Blad("Error parsing end element tag");
    ++FP;
    FStos.pop_back();
    --FGlebokosc;
    FNazwa = n;
    // From here on the flag speaks of the parent, which now has a child, so blanks after this tag
    // are dropped.
    FMaDziecko = true;
}

void TCzytnikXml::Pomin(TPominiety co)
{
    // Only the first kind passed over since the last event is kept; Nastepny clears it at its
    // start.
    if (FPominiety == Nic)
        FPominiety = co;
    // The tree keeps comments and instructions as nodes: blanks beside them are not an
    // element's only content.
    FMaDziecko = FMaDziecko || co != TypDokumentu;
}

TCzytnikXml::TRodzaj TCzytnikXml::Nastepny()
{
    FPominiety = Nic;
    // The second half of a self-closing tag: no bytes are read, FNazwa still holds its name, and
    // the depth goes back down.
    if (FZamknijPusty) {
        FZamknijPusty = false;
        --FGlebokosc;
        FMaDziecko = true;
        return Koniec;
    }
    for (;;) {
        if (FP >= FK) {
            // Running out of bytes is a proper end only when no element is open.
            if (FGlebokosc > 0)
                Blad("Start-end tags mismatch");
            return KoniecDokumentu;
        }
        if (*FP != '<') {
            const char *start = FP;
            const void *lt = std::memchr(FP, '<', size_t(FK - FP));
            FP = lt ? static_cast<const char *>(lt) : FK;
            const QByteArrayView surowy(start, FP - start);
            // In "<a> </a>" the blank is a text. In "<a> <b/> </a>" both are dropped: the first is
            // not followed by an end tag, the second comes after a child.
            const bool biale = std::all_of(surowy.begin(), surowy.end(), Bialy);
            // Outside the root nothing is kept; blanks only where nothing else is.
            if (FGlebokosc == 0 || (biale && (FMaDziecko || !Zaczyna(FP, FK, "</"))))
                continue;
            // The text is kept raw; references and line ends are resolved only when TekstWezla is
            // called.
            FSurowy = surowy;
            FCdata = false;
            FMaDziecko = true;
            return Tekst;
        }
        if (Zaczyna(FP, FK, "</"))
            return CzytajKoniec(), Koniec;
        // Comments and CDATA have to be tested before the plain "<!" below, which would match them
        // too.
        if (Zaczyna(FP, FK, "<!--")) {
            FP += 4;
            PominDo("-->", "Error parsing comment");
            Pomin(Komentarz);
            continue;
        }
        if (Zaczyna(FP, FK, "<![CDATA[")) {
            if (FGlebokosc == 0)
                Blad("Error parsing CDATA section");
            FP += 9;
            const char *start = FP;
            PominDo("]]>", "Error parsing CDATA section");
            // FP already stands past "]]>", so its three bytes come off. Unlike plain text, a
            // blank or empty section is still returned.
            FSurowy = QByteArrayView(start, FP - 3 - start);
            FCdata = true;
            FMaDziecko = true;
            return Tekst;
        }
        if (Zaczyna(FP, FK, "<?")) {
            FP += 2;
            // PominDo leaves FP past "?>", so FP - cel includes those two bytes: "xml?>" makes the
            // 5 needed before cel[3] is looked at.
            const char *cel = FP;
            PominDo("?>", "Error parsing document declaration/processing instruction");
            // The declaration is "<?xml", in any case, followed by a blank or "?>".
            const bool deklaracja = FGlebokosc == 0 && FP - cel >= 5
                                    && QByteArrayView(cel, 3).compare("xml", Qt::CaseInsensitive) == 0
                                    && (Bialy(cel[3]) || cel[3] == '?');
            // The declaration is not noted as passed over; inside the root the same bytes count as
            // an instruction.
            if (!deklaracja)
                Pomin(Instrukcja);
            continue;
        }
        if (Zaczyna(FP, FK, "<!")) {
            if (FGlebokosc > 0)
                Blad("Error parsing document type declaration");
            // A document type declaration, with an internal subset in brackets.
            int nawiasy = 0;
            // A ">" within the brackets does not end the declaration: in "<!DOCTYPE a [<!ELEMENT a
            // ANY>]>" the first one is met at depth 1 and the last at 0.
            for (++FP; FP < FK; ++FP) {
                if (*FP == '[')
                    ++nawiasy;
                else if (*FP == ']')
                    --nawiasy;
                else if (*FP == '>' && nawiasy <= 0)
                    break;
            }
            if (FP >= FK)
                Blad("Error parsing document type declaration");
            ++FP;
            Pomin(TypDokumentu);
            continue;
        }
        CzytajPoczatek();
        return Poczatek;
    }
}

void TCzytnikXml::DoKorzenia()
{
    // Each Nastepny clears FPominiety, so the first kind met before the root is held here and put
    // back for the caller.
    TPominiety przed = Nic;
    for (;;) {
        const TRodzaj r = Nastepny();
        if (przed == Nic)
            przed = FPominiety;
        if (r == Poczatek) {
            FPominiety = przed;
            return;
        }
        if (r == KoniecDokumentu)
            Blad("No document element found");
    }
}

void TCzytnikXml::PominElement()
{
    // Meant to be called right after a start tag, when the depth already counts that element. At
    // depth 2 a child's end returns from 3 to 2 and the loop goes on; the element's own end gives
    // 1 and stops it.
    const int glebokosc = FGlebokosc;
    for (;;) {
        const TRodzaj r = Nastepny();
        if (r == KoniecDokumentu || (r == Koniec && FGlebokosc < glebokosc))
            return;
    }
}

QByteArrayView TCzytnikXml::TekstBezZmian() const
{
    // A value is short: one look at each byte costs less than a search for each of them.
    const bool zmiany =
        std::any_of(FSurowy.begin(), FSurowy.end(), [](char z) { return z == '&' || z == '\r' || z == '\0'; });
    // A null view means that the text needs decoding. An empty CDATA section gives an empty view
    // that is not null, so callers must test isNull, not isEmpty.
    return zmiany ? QByteArrayView() : FSurowy;
}

QString TCzytnikXml::TekstWezla() const
{
    // Most values hold neither a reference nor a line end.
    if (const QByteArrayView bezZmian = TekstBezZmian(); !bezZmian.isNull())
        return QString::fromUtf8(bezZmian);
    QByteArray wynik;
    wynik.reserve(FSurowy.size());
    // In CDATA an "&" is an ordinary character; only line ends change.
    if (FCdata) {
        DodajZKoncamiLinii(wynik, FSurowy);
    } else {
        qsizetype i = 0;
        while (i < FSurowy.size()) {
            const qsizetype amp = FSurowy.indexOf('&', i);
            const qsizetype do_ = amp < 0 ? FSurowy.size() : amp;
            // Line ends are converted in the raw pieces between references, so a CR written as
            // "&#13;" stays a CR.
            DodajZKoncamiLinii(wynik, FSurowy.sliced(i, do_ - i));
            if (amp < 0)
                break;
            const qsizetype n = Odwolanie(FSurowy.sliced(amp), wynik);
            if (n == 0)
                wynik.append('&');
            // Goes past the whole reference, or past the "&" alone when it is unknown. In "a&lt;b"
            // amp is 1 and n is 4, so reading resumes at 5; the output is not scanned again, and
            // "&amp;lt;" gives "&lt;".
            i = amp + std::max<qsizetype>(n, 1);
        }
    }
    // The tree's texts are C strings, which end at a NUL.
    const qsizetype nul = wynik.indexOf('\0');
    if (nul >= 0)
        wynik.truncate(nul);
    return QString::fromUtf8(wynik);
}

namespace {

// Reads a name at p, which must be there; returns its end or nullptr.
const char *KoniecNazwy(const char *p, const char *k)
{
    if (p >= k || !PierwszyZnakNazwy(*p))
        return nullptr;
    while (p < k && ZnakNazwy(*p))
        ++p;
    return p;
}

const char *ZaBialymi(const char *p, const char *k)
{
    while (p < k && Bialy(*p))
        ++p;
    return p;
}

// Past the first s at or after p, or nullptr.
const char *Za(const char *p, const char *k, QByteArrayView s)
{
    const qsizetype i = QByteArrayView(p, k - p).indexOf(s);
    return i < 0 ? nullptr : p + i + s.size();
}

// Past the start tag at p ('<'), whose quoted values may hold '>' and '/', or nullptr
// when it does not end; pusty tells a self-closing one.
const char *ZaPoczatkiem(const char *p, const char *k, bool &pusty)
{
    for (++p; p < k; ++p) {
        if (*p == '"' || *p == '\'') {
            const void *q = std::memchr(p + 1, *p, size_t(k - p - 1));
            if (!q)
                return nullptr;
            // Lands on the closing quote, and the loop's ++p then leaves the value.
            p = static_cast<const char *>(q);
        } else if (*p == '>') {
            // p is past the "<" by now, so p[-1] lies inside the tag.
            pusty = p[-1] == '/';
            return p + 1;
        }
    }
    return nullptr;
}

} // namespace

// dziecko gets each child as soon as its end is found, as a view into dane. False can therefore
// come after some children were handed over, and only true confirms that the whole document had
// the expected shape.
bool ElementyKorzenia(QByteArrayView dane, const std::function<void(QByteArrayView)> &dziecko)
{
    const char *p = dane.data();
    const char *const k = p + dane.size();
    if (Zaczyna(p, k, "\xEF\xBB\xBF"))
        p += 3;
    p = ZaBialymi(p, k);
    if (Zaczyna(p, k, "<?")) {
        // Only the declaration, as the reader tells it from an instruction.
        const char *cel = p + 2;
        p = Za(cel, k, "?>");
        if (!p || p - cel < 5 || QByteArrayView(cel, 3).compare("xml", Qt::CaseInsensitive) != 0
            || !(Bialy(cel[3]) || cel[3] == '?'))
            return false;
        p = ZaBialymi(p, k);
    }
    if (p >= k || *p != '<')
        return false;
    const char *nazwa = p + 1;
    p = KoniecNazwy(nazwa, k);
    // The root's name must be followed at once by ">": attributes, a blank or a self-closing root
    // give false.
    if (!p || p >= k || *p != '>')
        return false;
    const QByteArrayView korzen(nazwa, p - nazwa);
    ++p;
    bool dzieci = false;
    QByteArray koniecDziecka;
    for (;;) {
        p = ZaBialymi(p, k);
        if (Zaczyna(p, k, "</"))
            break;
        const char *poczatek = p;
        const char *koniecNazwy = p < k && *p == '<' ? KoniecNazwy(p + 1, k) : nullptr;
        // Text, a comment, an instruction or CDATA between the children has no name after "<" and
        // ends here, as does data that stops early.
        if (!koniecNazwy)
            return false;
        bool pusty = false;
        p = ZaPoczatkiem(p, k, pusty);
        // A self-closing child ends with its own tag; any other ends at the first "</name>" after
        // its start tag, and what lies between is not checked.
        if (p && !pusty) {
            // Emptying by resize keeps the buffer for the next child's end tag.
            koniecDziecka.resize(0);
            koniecDziecka.append("</").append(QByteArrayView(poczatek + 1, koniecNazwy)).append('>');
            p = Za(p, k, koniecDziecka);
        }
        if (!p)
            return false;
        dziecko(QByteArrayView(poczatek, p - poczatek));
        dzieci = true;
    }
    // The end tag must carry the root's name, at least one child must have come before it, and
    // only blanks may follow: "<r></r>" and "<r><a/></r>x" both give false.
    const char *koniec = KoniecNazwy(p + 2, k);
    return dzieci && koniec && TeSameNazwy(QByteArrayView(p + 2, koniec - p - 2), korzen) && koniec < k
           && *koniec == '>' && ZaBialymi(koniec + 1, k) == k;
}
