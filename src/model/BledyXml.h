#pragma once

#include <QByteArray>
#include <QString>
#include <pugixml.hpp>

// What a parse error of an XML file means, in the user's language, for a message: a table of
// the errors a damaged file shows (cut off, tags that do not match, a character that
// cannot stand in a tag, nothing in it); any other keeps the library's own text in
// parentheses. dane are the parsed bytes, so that an error at their very end, or an end
// tag the data ends in, reads as a file cut off.
QString OpisBleduXml(const pugi::xml_parse_result &wynik, const QByteArray &dane);
