#pragma once

#include "components/Nazwany.h"

#include <QIcon>

// The looks the account list editor and the account edit dialog share.

// The pictures of the editor's tool bar, in the order of its actions: add, edit,
// remove, move up, move down. Any other number gives an empty icon.
QIcon IkonaAkcjiKont(int nr);
