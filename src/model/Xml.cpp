/*
 * Writes and parses XML with pugixml, and notes what rewriting a parsed file would lose. Saving
 * passes pugixml's output through TPisarzCrLf, which changes the line ends. Parsing keeps
 * comments, instructions and the document type in the tree, where the checks of TStraty find them.
 * Those checks meet in Dodaj, which keeps the first description alone; once one is held, Sa turns
 * the later checks into no-ops. Dokument covers the bytes and the top level only, so Lista and
 * Rekord have to be called for the elements below.
 */
#include "model/Xml.h"

#include "model/BledyXml.h"
#include "model/ini/Blad.h"
#include "model/ini/Pliki.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cstring>

namespace {

// Every line ends in CR LF. pugixml writes a CR of a value as it stands, and a reader
// turns a bare CR or a CR LF into LF, so a value's own CR goes out as a reference.
// The bytes gather in Wynik.
class TPisarzCrLf : public pugi::xml_writer {
public:
    const QByteArray &Wynik() const { return FWynik; }

    // pugixml hands over its output in pieces. Each LF and CR is replaced by itself and no state
    // passes between calls, so a piece may end anywhere. For example, the bytes a, CR, b, LF come
    // out as a, the reference, b, CR LF.
    void write(const void *dane, size_t rozmiar) override
    {
        const char *p = static_cast<const char *>(dane);
        const char *const koniec = p + rozmiar;
        // One search over the whole piece spares a search for CR in each line when the piece has
        // none.
        const bool bezCr = !std::memchr(p, '\r', rozmiar);
        while (p < koniec) {
            const char *q = static_cast<const char *>(std::memchr(p, '\n', size_t(koniec - p)));
            if (!bezCr) {
                // The search stops at the LF already found, so q ends up at the nearer of the two
                // and the bytes go out in order.
                const char *cr = static_cast<const char *>(std::memchr(p, '\r', size_t((q ? q : koniec) - p)));
                q = cr ? cr : q;
            }
            if (!q) {
                FWynik.append(p, koniec - p);
                break;
            }
            FWynik.append(p, q - p);
            FWynik.append(*q == '\r' ? "&#13;" : "\r\n");
            p = q + 1;
        }
    }

private:
    QByteArray FWynik;
};

QByteArrayView Nazwa(const pugi::xml_node &e) { return e.name(); }

QString Tekst(QByteArrayView nazwa) { return QString::fromUtf8(nazwa); }

// True for an empty text as well. Only XML's own four white space characters count, so a no-break
// space is text.
bool Bialy(QStringView tekst)
{
    return std::all_of(tekst.begin(), tekst.end(),
                       [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; });
}

// The reference at the start of `ref` (just after its "&") is one the reader decodes
// into a character of a text.
bool ZnaneOdwolanie(QByteArrayView ref)
{
    // The ";" must be among the first 12 bytes, which leaves a name at most 11. The largest code
    // point, "#1114111", takes 8, but one padded with many zeros is refused.
    const qsizetype koniec = ref.first(std::min<qsizetype>(ref.size(), 12)).indexOf(';');
    if (koniec < 0)
        return false;
    const QByteArrayView nazwa = ref.first(koniec);
    for (const char *znana : {"lt", "gt", "amp", "apos", "quot"})
        if (nazwa == znana)
            return true;
    if (!nazwa.startsWith('#') || nazwa.size() < 2)
        return false;
    // Only a lower-case x marks hexadecimal: in "#X41" the X goes to the decimal conversion, which
    // fails.
    const bool hex = nazwa.at(1) == 'x';
    bool ok = false;
    const uint kod = nazwa.sliced(hex ? 2 : 1).toByteArray().toUInt(&ok, hex ? 16 : 10);
    // ok is false for an empty or overflowing number, such as "#x" with no digits. Zero, the
    // surrogates and codes past 0x10FFFF are refused too: "#xD800" fails, "#xE000" passes.
    return ok && kod != 0 && kod <= 0x10FFFF && (kod < 0xD800 || kod > 0xDFFF);
}

} // namespace

// An element without content is written as a start tag and an end tag, not as one self-closing
// tag.
constexpr unsigned gFormat = pugi::format_indent | pugi::format_no_declaration | pugi::format_no_empty_element_tags;

QByteArray XmlDoBajtow(const pugi::xml_document &doc)
{
    TPisarzCrLf pisarz;
    doc.save(pisarz, "  ", gFormat, pugi::encoding_utf8);
    return pisarz.Wynik();
}

void XmlZBajtow(pugi::xml_document &doc, const QByteArray &dane, const QString &nazwaPliku)
{
    // parse_ws_pcdata_single keeps blank text only where it is the sole content of an element, so
    // a value made of spaces survives while the indentation between elements leaves no nodes.
    // parse_declaration makes the declaration a node, which Dokument then skips.
    constexpr unsigned opcje = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_comments
                               | pugi::parse_pi | pugi::parse_doctype | pugi::parse_declaration;
    const auto r = doc.load_buffer(dane.constData(), size_t(dane.size()), opcje, pugi::encoding_utf8);
    if (!r)
        throw EBlad(QCoreApplication::translate("Xml", "Plik %1 nie jest poprawnym dokumentem XML: %2, bajt %3.")
                        .arg(QDir::toNativeSeparators(nazwaPliku), OpisBleduXml(r, dane))
                        .arg(r.offset));
}

QString TekstElementu(const pugi::xml_node &rodzic, const char *nazwa)
{
    // A missing child is a null node, and pugixml gives an empty text for it, so no test is
    // needed.
    return QString::fromUtf8(rodzic.child(nazwa).text().get());
}

pugi::xml_node DodajElement(pugi::xml_node &rodzic, const QString &nazwa, const QString &tekst)
{
    return DodajElement(rodzic, nazwa.toUtf8().constData(), tekst);
}

pugi::xml_node DodajElement(pugi::xml_node &rodzic, const char *nazwa, const QString &tekst)
{
    pugi::xml_node e = rodzic.append_child(nazwa);
    // Setting an empty text would still add a text node to the tree.
    if (!tekst.isEmpty())
        e.text().set(tekst.toUtf8().constData());
    return e;
}

void TStraty::Dodaj(const QString &opis)
{
    if (FOpis.isEmpty())
        FOpis = opis;
}

void TStraty::Dokument(const QByteArray &dane, const pugi::xml_document &doc)
{
    // The raw bytes are needed because the tree no longer tells an unknown reference from the same
    // characters written with an escaped ampersand.
    Bajty(dane);
    bool korzen = false;
    for (const pugi::xml_node &w : doc.children()) {
        if (w.type() == pugi::node_declaration)
            continue;
        // The first element is the root, and only its attributes are checked here. A second
        // element beside it falls through to Obcy.
        if (w.type() == pugi::node_element && !korzen) {
            korzen = true;
            Atrybuty(w);
            continue;
        }
        // The document node has an empty name, which Obcy words as outside the root element.
        Obcy(w, doc);
    }
}

void TStraty::Bajty(QByteArrayView dane)
{
    if (Sa())
        return;
    if (!dane.isValidUtf8())
        return Dodaj(QCoreApplication::translate("Xml", "bajty, które nie są tekstem UTF-8"));
    // A NUL byte is valid UTF-8, so the test above lets it through.
    if (dane.contains('\0'))
        return Dodaj(QCoreApplication::translate("Xml", "znak o kodzie 0"));
    for (qsizetype i = dane.indexOf('&'); i >= 0; i = dane.indexOf('&', i + 1))
        if (!ZnaneOdwolanie(dane.sliced(i + 1))) {
            // Quotes at most 12 bytes, cut after the first ";" among them, so a stray ampersand
            // does not drag the rest of the file into the message.
            QByteArrayView ref = dane.sliced(i).first(std::min<qsizetype>(dane.size() - i, 12));
            if (const qsizetype koniec = ref.indexOf(';'); koniec > 0)
                ref.truncate(koniec + 1);
            return Dodaj(QCoreApplication::translate("Xml", "odwołanie „%1”, którego program nie zna").arg(Tekst(ref)));
        }
}

void TStraty::Lista(const pugi::xml_node &e)
{
    if (Sa())
        return;
    Atrybuty(e);
    // Child elements pass whatever their names; their content is not looked at here.
    for (const pugi::xml_node &w : e.children())
        if (w.type() != pugi::node_element)
            Obcy(w, e);
}

void TStraty::Rekord(const pugi::xml_node &e, std::initializer_list<const char *> wartosci, const char *lista)
{
    if (Sa())
        return;
    Atrybuty(e);
    for (const pugi::xml_node &w : e.children()) {
        if (w.type() != pugi::node_element) {
            Obcy(w, e);
            continue;
        }
        // The list child is known by this name alone and need not stand in wartosci as well.
        const bool jestLista = lista && std::strcmp(w.name(), lista) == 0;
        const bool znana = jestLista || std::any_of(wartosci.begin(), wartosci.end(), [&](const char *n) {
                               return std::strcmp(w.name(), n) == 0;
                           });
        // child() returns the first child of that name, so a node that differs from it is a
        // repeat, which TekstElementu would not read. With children a, b, a the third differs from
        // the first and goes to Drugi.
        if (!znana)
            Nieznany(Nazwa(w), Nazwa(e));
        else if (e.child(w.name()) != w)
            Drugi(Nazwa(w), Nazwa(e));
        else if (jestLista)
            Atrybuty(w);
        else
            Wartosc(w);
    }
}

void TStraty::Wartosc(const pugi::xml_node &e)
{
    Atrybuty(e);
    // The reader takes the first text; anything after it is not read.
    const pugi::xml_node pierwszy = e.first_child();
    // An element with no children passes, and so does one holding a single text or CDATA node. A
    // comment before the text fails on its type, a comment after it on being a sibling.
    if (pierwszy
        && (pierwszy.next_sibling() || (pierwszy.type() != pugi::node_pcdata && pierwszy.type() != pugi::node_cdata)))
        NieTekst(Nazwa(e), Nazwa(e.parent()));
}

void TStraty::Atrybuty(const pugi::xml_node &e)
{
    // Naming the first attribute is enough, as only one description is kept.
    if (const pugi::xml_attribute a = e.first_attribute())
        Atrybut(a.name(), Nazwa(e));
}

// Splits a tree node into the parts the public overload takes, so that a reader with a tree and
// one without get the same wording.
void TStraty::Obcy(const pugi::xml_node &wezel, const pugi::xml_node &rodzic)
{
    switch (wezel.type()) {
    case pugi::node_pcdata:
    case pugi::node_cdata:
        return Obcy(wTekst, QString::fromUtf8(wezel.value()), {}, Nazwa(rodzic));
    case pugi::node_element:
        return Obcy(wElement, {}, Nazwa(wezel), Nazwa(rodzic));
    case pugi::node_comment:
        return Obcy(wKomentarz, {}, {}, Nazwa(rodzic));
    case pugi::node_doctype:
        return Obcy(wTypDokumentu, {}, {}, Nazwa(rodzic));
    // In a parsed tree this leaves processing instructions, since Dokument has passed over the
    // declaration.
    default:
        return Obcy(wInstrukcja, {}, {}, Nazwa(rodzic));
    }
}

void TStraty::Obcy(TWezel rodzaj, QStringView tekst, QByteArrayView nazwa, QByteArrayView rodzic)
{
    // Dodaj would ignore a later description anyway; returning here spares building its text. The
    // methods below test Sa for the same reason.
    if (Sa())
        return;
    const QString gdzie = rodzic.isEmpty() ? QCoreApplication::translate("Xml", "poza elementem głównym")
                                           : QCoreApplication::translate("Xml", "w „%1”").arg(Tekst(rodzic));
    switch (rodzaj) {
    case wTekst:
        if (!Bialy(tekst))
            Dodaj(QCoreApplication::translate("Xml", "tekst %1").arg(gdzie));
        break;
    case wElement:
        Dodaj(QCoreApplication::translate("Xml", "element „%1” %2").arg(Tekst(nazwa), gdzie));
        break;
    case wKomentarz:
        Dodaj(QCoreApplication::translate("Xml", "komentarz %1").arg(gdzie));
        break;
    case wTypDokumentu:
        Dodaj(QCoreApplication::translate("Xml", "deklaracja typu dokumentu"));
        break;
    case wInstrukcja:
        Dodaj(QCoreApplication::translate("Xml", "instrukcja przetwarzania %1").arg(gdzie));
        break;
    }
}

void TStraty::Atrybut(QByteArrayView atrybut, QByteArrayView element)
{
    if (!Sa())
        Dodaj(QCoreApplication::translate("Xml", "atrybut „%1” elementu „%2”").arg(Tekst(atrybut), Tekst(element)));
}

void TStraty::Nieznany(QByteArrayView element, QByteArrayView rodzic)
{
    if (!Sa())
        Dodaj(QCoreApplication::translate("Xml", "element „%1” w „%2”").arg(Tekst(element), Tekst(rodzic)));
}

void TStraty::Drugi(QByteArrayView element, QByteArrayView rodzic)
{
    if (!Sa())
        Dodaj(QCoreApplication::translate("Xml", "drugi element „%1” w „%2”").arg(Tekst(element), Tekst(rodzic)));
}

void TStraty::NieTekst(QByteArrayView element, QByteArrayView rodzic)
{
    if (!Sa())
        Dodaj(QCoreApplication::translate("Xml", "zawartość elementu „%1” w „%2” inna niż tekst")
                  .arg(Tekst(element), Tekst(rodzic)));
}
