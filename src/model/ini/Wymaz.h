#pragma once

#include <QByteArray>
#include <QString>

// Overwrite a buffer that held a secret before letting it go, so no plain copy is
// left in freed memory. A buffer still shared with another copy is only released:
// it lives on there, and is wiped when that copy is.
void Wymaz(QByteArray &bajty);
void Wymaz(QString &tekst);
