#pragma once

#include <QString>

class QApplication;
class QMenu;
class QWidget;

// The Alt+letter keys: every menu, menu item, button and labelled field gets one, unique
// within its window (and a menu's items within the menu), in whatever language the texts
// are. A letter already marked with "&" is kept; the others go to the start of a word
// where they can, else to any letter of the text.
void NadajMnemoniki(QWidget &okno);
void NadajMnemoniki(QMenu &menu);
// Gives them to every window and menu as it is first shown.
void ZainstalujMnemoniki(QApplication &app);
// The position of the marked character, -1 when there is none ("&&" is a plain "&").
qsizetype IndeksMnemoniku(const QString &tekst);
