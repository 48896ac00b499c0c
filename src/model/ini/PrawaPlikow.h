#pragma once

#include <QString>
#include <functional>
#include <sys/types.h>

// Sets the rights of an open file of the program's own (fchmod). A file system without
// Unix permissions (vfat, exFAT) refuses that with EPERM or ENOTSUP: the file is used all
// the same and the refusal is told, once a run. False, with errno, for any other failure,
// and for a refusal about a file that belongs to somebody else.
bool UstawPrawa(int fd, mode_t prawa, const QString &nazwa);
// The same for a file or directory by its name (chmod).
bool UstawPrawa(const QString &nazwa, mode_t prawa);

// Where the refusal is told. One met before this is set is told at once when it is set;
// empty stops telling.
void UstawZgloszenieBrakuPraw(std::function<void(const QString &tekst)> zglos);
