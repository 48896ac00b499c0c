#pragma once

#include <functional>

class QWidget;

// Key preview: the window's handler sees a key, pressed without modifiers or on the
// keypad, before the control that has the focus; a handler returning true consumes
// it. Covers the window and the controls it holds when this is called; a drop-down
// list, being a window of its own, keeps its keys.
void PodgladKlawiszy(QWidget *okno, std::function<bool(int klawisz)> obsluga);
