#pragma once

class QCoreApplication;

// Installs the toolkit's Polish texts (file dialogs, the edit fields' context menu, standard
// buttons), so that the program speaks one language whatever the system's locale.
// Returns false when the translation files are not installed; the toolkit then stays English.
bool ZainstalujTlumaczeniaQt(QCoreApplication &app);
