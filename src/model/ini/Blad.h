#pragma once

#include <QString>
#include <stdexcept>

// The program's error: a message in the user's language, shown to the user as it stands.
class EBlad : public std::runtime_error {
public:
    explicit EBlad(const QString &tekst) : std::runtime_error(tekst.toStdString()), FTekst(tekst) {}
    const QString &Tekst() const noexcept { return FTekst; }

private:
    QString FTekst;
};

// The message of any exception, for the standard error report.
QString TekstBledu(const std::exception &e);
