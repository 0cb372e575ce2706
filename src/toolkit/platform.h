#pragma once
// What the toolkit asks of the platform it runs on: modal message boxes, the printer and
// font dialogs, and drawing a print job. The Qt front end answers with real dialogs and a real
// printer; the tests' headless platform (tests/support/headless_platform.h) from queues that a
// script fills.

#include <optional>
#include <string>

#include "toolkit/kinds.h"

namespace tk {

// How far apart the program's print jobs place their lines, in the printer's device units. A
// platform may lay the lines of a face that needs more room further apart.
inline constexpr int kPrintLineStep = 50;

struct FontChoice {
    std::string face;
    int points = 10;
    int attributes = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Modal message box; Escape and the close box answer Cancel.
    virtual Answer messageBox(const std::string& text, const std::string& title, Buttons buttons) = 0;

    // The printer dialog: the printer's name, or "" when the user cancels. The chosen
    // printer takes all drawing until releasePrinter.
    virtual std::string choosePrinter() = 0;
    // The font dialog: the chosen font, or nothing when the user cancels.
    virtual std::optional<FontChoice> chooseFont() = 0;

    virtual void setPrinterFont(const std::string& face, int points, int attributes) = 0;
    virtual void startPrintJob(const std::string& name) = 0;
    virtual void startPage() = 0;
    virtual void setPenPos(int x, int y) = 0;
    virtual void drawText(const std::string& text) = 0;
    virtual void endPage() = 0;
    virtual void endPrintJob() = 0;
    virtual void releasePrinter() = 0;
};

}  // namespace tk
