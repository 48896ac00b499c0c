#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>

// An XML element's text as a value. The empty text is the absent value.
// A text that does not convert raises EBlad.
QString WartoscTekst(const QString &wartosc);
std::int32_t WartoscInt(const QString &wartosc);
double WartoscReal(const QString &wartosc);
bool WartoscBool(const QString &wartosc);
// The same from the text's UTF-8 bytes, without a QString where they are ASCII.
std::int32_t WartoscIntZBajtow(QByteArrayView utf8);
double WartoscRealZBajtow(QByteArrayView utf8);

// The texts the files hold for a Boolean.
QString TekstBool(bool b);
