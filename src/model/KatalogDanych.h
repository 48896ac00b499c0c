#pragma once

#include <QString>

// Why the program's directory (KatalogProgramu()) cannot hold its files: it is no
// directory, it cannot be made, or there is none for want of HOME. Empty when it is
// usable. Nothing else may run then: every file would fail, and a check would report
// success on no accounts at all.
QString BladKataloguDanych();
