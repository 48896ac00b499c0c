#pragma once

#include <QString>
#include <cstddef>
#include <pugixml.hpp>

// What a parse error of an XML file means, in the user's language, for a message: a table of
// the errors a damaged file shows (cut off, tags that do not match, a character that
// cannot stand in a tag, nothing in it); any other keeps the library's own text in
// parentheses. rozmiar is the length of the parsed data, so that an error at its very
// end reads as a file cut off.
QString OpisBleduXml(const pugi::xml_parse_result &wynik, std::size_t rozmiar);
