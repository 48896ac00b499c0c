#pragma once

class QString;
class QWidget;
class TWynLabel;

// A section caption of the dialogs: navy bold text 2 right and 1 down, on a top-to-bottom
// gradient from grey to the button face. The caller places it.
TWynLabel *NowaSekcja(QWidget *rodzic, const QString &tytul);
