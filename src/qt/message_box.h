#pragma once
// The program's message boxes as Qt shows them.

#include <QMessageBox>

#include <memory>
#include <string>

#include "toolkit/kinds.h"

namespace qelm::qt {

// A message box with its text, title and buttons (OK and Cancel, or Yes, No and Cancel; Escape
// and the close box answer Cancel), over `parent`. It is wide enough for its whole title in
// the title bar, beside the window manager's buttons, however short its text.
std::unique_ptr<QMessageBox> makeMessageBox(const std::string& text, const std::string& title, tk::Buttons buttons,
                                            QWidget* parent);

// The width a window needs for its title shown whole in its title bar.
int titleBarWidth(const QString& title);

}  // namespace qelm::qt
