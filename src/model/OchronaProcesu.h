#pragma once

// Guards the process before it touches a password or a file: no core file and no
// attaching by other processes of the user, since the memory holds passwords; and a
// write past the file size limit fails with an error the save reports, instead of the
// process dying without a word in the middle of a save. Called first thing in main(),
// whichever way the program runs.
void ZabezpieczProces() noexcept;
