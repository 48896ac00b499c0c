#include "Dziennik.h"

#include <httplib.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

TDziennik::TDziennik(const QString &plik) : FPlik(plik)
{
    if (!FPlik.open(QIODevice::WriteOnly | QIODevice::Append))
        throw std::runtime_error("cannot open log " + plik.toStdString());
}

void TDziennik::Zapisz(const httplib::Request &req)
{
    const auto tekst = [](const std::string &s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); };
    QJsonObject o;
    o[u"method"] = tekst(req.method);
    o[u"target"] = tekst(req.target);
    o[u"path"] = tekst(req.path);
    o[u"host"] = tekst(req.get_header_value("Host"));
    o[u"cookie"] = tekst(req.get_header_value("Cookie"));
    o[u"contentType"] = tekst(req.get_header_value("Content-Type"));
    o[u"userAgent"] = tekst(req.get_header_value("User-Agent"));
    o[u"bodyHex"] = QString::fromLatin1(QByteArray::fromStdString(req.body).toHex());
    const std::lock_guard blokada(FMutex);
    FPlik.write(QJsonDocument(o).toJson(QJsonDocument::Compact) + '\n');
    FPlik.flush();
}
