#include "PisarzXml.h"

void TPisarzXml::Wciecie()
{
    for (int i = 0; i < FPoziom; ++i)
        FWynik.append("  ", 2);
}

void TPisarzXml::Otworz(QByteArrayView nazwa)
{
    Wciecie();
    FWynik.append('<').append(nazwa).append(">\r\n", 3);
    ++FPoziom;
}

void TPisarzXml::Zamknij(QByteArrayView nazwa)
{
    --FPoziom;
    Wciecie();
    FWynik.append("</", 2).append(nazwa).append(">\r\n", 3);
}

// The escapes of the tree writer: markup characters, and control characters as
// two-digit references, a line feed as CR LF and a CR as a reference, so both survive a reading.
// A value ends at its first NUL, as the tree's C strings do.
void TPisarzXml::Tekst(QByteArrayView utf8)
{
    for (const char c : utf8) {
        switch (c) {
        case '\0':
            return;
        case '&':
            FWynik.append("&amp;", 5);
            break;
        case '<':
            FWynik.append("&lt;", 4);
            break;
        case '>':
            FWynik.append("&gt;", 4);
            break;
        case '\n':
            FWynik.append("\r\n", 2);
            break;
        case '\t':
            FWynik.append(c);
            break;
        default:
            if (static_cast<unsigned char>(c) < 32)
                FWynik.append("&#", 2).append(char('0' + c / 10)).append(char('0' + c % 10)).append(';');
            else
                FWynik.append(c);
        }
    }
}

void TPisarzXml::Wartosc(QByteArrayView nazwa, QStringView tekst)
{
    Wciecie();
    FWynik.append('<').append(nazwa).append('>');
    Tekst(tekst.toUtf8());
    FWynik.append("</", 2).append(nazwa).append(">\r\n", 3);
}

void TPisarzXml::Wartosc(QByteArrayView nazwa, std::int64_t liczba)
{
    Wciecie();
    FWynik.append('<').append(nazwa).append('>').append(QByteArray::number(liczba));
    FWynik.append("</", 2).append(nazwa).append(">\r\n", 3);
}

QByteArray NazwaZIndeksem(const char *nazwa, qsizetype index)
{
    return QByteArray(nazwa).append(QByteArray::number(index));
}
