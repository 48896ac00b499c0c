#pragma once

#include <QString>
#include <cstdio>

// Writes the text to the stream as UTF-8, at once.
void Pisz(std::FILE *strumien, const QString &tekst);

// One line on standard error, after the program's name.
void PiszBlad(const QString &tekst);
