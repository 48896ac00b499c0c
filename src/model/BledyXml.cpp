#include "model/BledyXml.h"

#include <QCoreApplication>

QString OpisBleduXml(const pugi::xml_parse_result &wynik, const QByteArray &dane)
{
    const qsizetype rozmiar = dane.size();
    if (wynik.status == pugi::status_no_document_element)
        return QCoreApplication::translate("BledyXml", "plik nie zawiera żadnego elementu");
    // The parser stops on the last byte when the data ends inside a tag or an element.
    // A cut end tag ("</Naz") stops the parser where its name stops matching, before the end:
    // the tag never closes.
    const bool urwanyZamykajacy = wynik.status == pugi::status_end_element_mismatch && wynik.offset >= 0
                                  && wynik.offset <= rozmiar && !dane.mid(qsizetype(wynik.offset)).contains('>');
    if ((wynik.offset >= 0 && qsizetype(wynik.offset) + 1 >= rozmiar) || urwanyZamykajacy)
        return QCoreApplication::translate("BledyXml", "plik urywa się przed końcem dokumentu");
    switch (wynik.status) {
    case pugi::status_end_element_mismatch:
        return QCoreApplication::translate("BledyXml", "znacznik zamykający nie pasuje do otwierającego");
    case pugi::status_unrecognized_tag:
    case pugi::status_bad_start_element:
    case pugi::status_bad_end_element:
    case pugi::status_bad_attribute:
        return QCoreApplication::translate("BledyXml", "niedozwolony znak w znaczniku");
    default:
        return QCoreApplication::translate("BledyXml", "błąd składni (%1)").arg(QString::fromUtf8(wynik.description()));
    }
}
