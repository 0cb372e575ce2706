#pragma once
// The toolkit's platform on Qt: real message boxes, the printer and font dialogs, and print
// jobs drawn on the chosen printer.

#include <memory>

#include "toolkit/platform.h"

class QFont;
class QPainter;
class QPrinter;

namespace qelm::qt {

namespace qt_platform {
class QtPlatform final : public tk::Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    tk::Answer messageBox(const std::string& text, const std::string& title, tk::Buttons buttons) override;
    std::string choosePrinter() override;
    std::optional<tk::FontChoice> chooseFont() override;

    void setPrinterFont(const std::string& face, int points, int attributes) override;
    void startPrintJob(const std::string& name) override;
    void startPage() override;
    void setPenPos(int x, int y) override;
    void drawText(const std::string& text) override;
    void endPage() override;
    void endPrintJob() override;
    void releasePrinter() override;

    // The printer the dialog chose, for a caller that sets it up further (tests print to a file).
    QPrinter* printer() const { return printer_.get(); }

private:
    // The font the next text is printed in: a fixed-pitch face for the plain printout, or the
    // face chosen for this printout.
    QFont printerFont() const;
    // The distance from one printed row to the next: the program's line step, or the face's
    // own line spacing where that is more, so that rows never touch.
    int rowPitch() const;

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    tk::Font font_;
    int penX_ = 0, penY_ = 0;
    // Where the pen's rows land on the paper: a row at pen y is drawn at y * pitch / step +
    // shift_. Rows carried over from a line too wide for the paper, and sheets begun where a
    // page ran past the foot of the paper, move the rows after them by shift_.
    int shift_ = 0;
    int firstRowTop_ = -1;  // the top of the page's first row, where a continued sheet starts
    bool pageOpen_ = false;
    int pagesDrawn_ = 0;
};

}  // namespace qt_platform
using qt_platform::QtPlatform;

}  // namespace qelm::qt
