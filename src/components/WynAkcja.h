#pragma once

#include <QAction>

// A menu item whose check mark is the property "Checked", the name the settings
// file keeps it under.
class TWynAkcja : public QAction {
    Q_OBJECT
    Q_PROPERTY(bool Checked READ isChecked WRITE setChecked)
public:
    using QAction::QAction;
};
