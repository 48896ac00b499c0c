#pragma once

// A file system without Unix permissions, injected: while set to an errno (EPERM,
// ENOTSUP), every fchmod() and chmod() of the process fails with it, as on vfat.
// Linking OdmowaPraw.cpp into a test puts it in place of the C library's.
extern int gOdmowaPraw;
