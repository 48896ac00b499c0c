#pragma once

#include <exception>

class QWidget;

// The standard error report: the error's text in a message box; the program goes on.
void PokazBlad(const std::exception &e, QWidget *rodzic = nullptr);
