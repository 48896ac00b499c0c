#include "Xml.h"

#include "Blad.h"
#include "BledyXml.h"

#include <QDir>

namespace {

// Every line ends in CR LF. pugixml writes a CR of a value as it stands, and a reader
// turns a bare CR or a CR LF into LF, so a value's own CR goes out as a reference.
struct TPisarzCrLf : pugi::xml_writer {
    QByteArray wynik;
    void write(const void *dane, size_t rozmiar) override
    {
        const char *p = static_cast<const char *>(dane);
        for (size_t i = 0; i < rozmiar; ++i) {
            if (p[i] == '\r') {
                wynik.append("&#13;");
                continue;
            }
            if (p[i] == '\n')
                wynik.append('\r');
            wynik.append(p[i]);
        }
    }
};

} // namespace

QByteArray XmlDoBajtow(const pugi::xml_document &doc)
{
    TPisarzCrLf pisarz;
    doc.save(pisarz, "  ", pugi::format_indent | pugi::format_no_declaration | pugi::format_no_empty_element_tags,
             pugi::encoding_utf8);
    return pisarz.wynik;
}

void XmlZBajtow(pugi::xml_document &doc, const QByteArray &dane, const QString &nazwaPliku)
{
    const auto r = doc.load_buffer(dane.constData(), size_t(dane.size()), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!r)
        throw EBlad(QStringLiteral("Plik %1 nie jest poprawnym dokumentem XML: %2, bajt %3.")
                        .arg(QDir::toNativeSeparators(nazwaPliku), OpisBleduXml(r, size_t(dane.size())))
                        .arg(r.offset));
}

QString TekstElementu(const pugi::xml_node &rodzic, const char *nazwa)
{
    return QString::fromUtf8(rodzic.child(nazwa).text().get());
}

pugi::xml_node DodajElement(pugi::xml_node &rodzic, const QString &nazwa, const QString &tekst)
{
    pugi::xml_node e = rodzic.append_child(nazwa.toUtf8().constData());
    if (!tekst.isEmpty())
        e.text().set(tekst.toUtf8().constData());
    return e;
}
