#pragma once

#include "model/KontoSts.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

// Replaces the list with the calls of the call table on the page, in page order.
// Rows whose date, time or duration does not read are left out; never fails.
void CzytajListeRozmow(TPolKonta &lista, const QString &strona);

// Cuts the first row, up to its "</td></tr>", off the table text and adds its call.
// False when no row is left.
bool CzytajWiersz(QStringView &tabela, TPolKonta &lista);

// Converts the cells of one row and appends the call, or drops the row.
void DodajRozmowe(QStringView wiersz, TPolKonta &lista);

// Cuts the next cell, up to its "</td>", off the row (the rest of the row when there
// is no "</td>") and returns its text without tags and surrounding blanks.
QString WytnijKomorke(QStringView &wiersz);

// A cost in euro as cents; 0 for a text that is no amount ("FREE!").
std::int32_t KosztZTekstu(QStringView tekst);

// A duration written as a time of day, h:m or h:m:s, in seconds; nothing when the
// text is no such time.
std::optional<std::int32_t> CzasZTekstu(QStringView tekst);
