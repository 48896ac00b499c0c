#pragma once

#include <QString>

// True for a folder of a file system the kernel makes up (/proc, /sys and the pseudo file
// systems under it, /dev): the file dialog reads what it lists, and some of those files
// never answer. Decided by the file system's type; /dev by its path, since devtmpfs has
// the type of any tmpfs. A folder that does not exist is judged by the nearest one above it.
bool KatalogWirtualny(const QString &katalog);
