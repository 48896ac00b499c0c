#pragma once

#include <QPlainTextEdit>

// A multi-line text pane whose height is the property "Height". Inside a splitter the
// height is taken from the pane that follows it, so the splitter keeps its total.
class TWynMemo : public QPlainTextEdit {
    Q_OBJECT
    Q_PROPERTY(int Height READ height WRITE UstawHeight)
public:
    using QPlainTextEdit::QPlainTextEdit;
    void UstawHeight(int h);
};
