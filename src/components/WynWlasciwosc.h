#pragma once

#include <QMetaProperty>
#include <QString>
#include <optional>

class QObject;

// One "Component.Property" entry resolved on a form.
struct TWlasciwoscFormy {
    QObject *obiekt = nullptr;
    QMetaProperty wlasciwosc;
};

// The entry's declared names: "MemoInfo.Height".
QString KluczWlasciwosci(const TWlasciwoscFormy &w);

// The first descendant of the form named as the entry says and the first of its
// properties of that name (its own class first, then the classes it derives from),
// both compared without regard to letter case. Nothing for
// an entry without "." or with an empty part, for the form itself, for a nested path.
std::optional<TWlasciwoscFormy> ZnajdzWlasciwosc(const QObject *forma, const QString &wpis);

// The property's value as stored in the settings file, trimmed. No value at all for
// the kinds that are not stored, and for an empty text of a kind that stores none.
std::optional<QString> TekstWlasciwosci(const TWlasciwoscFormy &w);

// Applies a stored text by the property's kind. A floating-point text that does not
// convert raises EBlad; other texts that name nothing leave the property unchanged.
void UstawWlasciwosc(const TWlasciwoscFormy &w, const QString &tekst);
