#pragma once
// What the toolkit asks of the platform it runs on: modal message boxes, the printer and
// font dialogs, and drawing a print job. The headless platform answers from queues that a
// script fills; the Qt front end answers with real dialogs and a real printer.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// A message box as the headless platform was asked to show it, kept for tests.
struct ShownMessage {
    std::string title;
    std::string text;
    Buttons buttons = Buttons::OkCancel;
    Answer answer = Answer::Ok;  // as the platform gave it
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

// A platform with no screen: every answer comes from a queue, and what would have been
// shown or printed is kept: the message boxes, and the printed text lines.
class HeadlessPlatform : public Platform {
public:
    struct PrintedText {
        int x = 0, y = 0;
        std::string text;
    };

    std::deque<Answer> messageAnswers;              // next answers of message boxes
    std::deque<std::string> printerAnswers;         // "" cancels
    std::deque<std::optional<FontChoice>> fontAnswers;

    std::vector<ShownMessage> messages;             // every message box, until a test clears them

    std::vector<std::string> printJobs;             // names of the jobs started
    std::vector<PrintedText> printed;               // every text drawn, in order
    int pagesStarted = 0, pagesEnded = 0, jobsEnded = 0;
    FontChoice printerFont;
    bool printerChosen = false;
    // Run while the printer or the font dialog is open: what a test lets happen meanwhile.
    std::function<void()> whileDialogOpen;

    Answer messageBox(const std::string& text, const std::string& title, Buttons buttons) override;
    std::string choosePrinter() override;
    std::optional<FontChoice> chooseFont() override;
    void setPrinterFont(const std::string& face, int points, int attributes) override;
    void startPrintJob(const std::string& name) override;
    void startPage() override;
    void setPenPos(int x, int y) override;
    void drawText(const std::string& text) override;
    void endPage() override;
    void endPrintJob() override;
    void releasePrinter() override;

private:
    int penX_ = 0, penY_ = 0;
};

}  // namespace tk
