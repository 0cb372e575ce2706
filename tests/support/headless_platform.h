#pragma once
// A platform for tests and tools, never linked into the program: it answers from queues and
// keeps what would have been shown or printed.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/platform.h"

namespace tk {

// A message box as the headless platform was asked to show it, kept for tests.
struct ShownMessage {
    std::string title;
    std::string text;
    Buttons buttons = Buttons::OkCancel;
    Answer answer = Answer::Ok;  // as the platform gave it
    // The box as a screen showed it (HeadlessPlatform::screen): its title, text, buttons,
    // default and Escape button as read from it; "" where no screen showed it.
    std::string seen;
};

// A platform with no screen: every answer comes from a queue, and what would have been
// shown or printed is kept: the message boxes, and the printed text lines.
class HeadlessPlatform : public Platform {
public:
    struct PrintedText {
        int x = 0, y = 0;
        std::string text;
    };

    std::deque<Answer>
        messageAnswers;  // next answers of message boxes (Yes on an OK/Cancel box is OK, No Cancel; OK on a Yes/No/Cancel box Yes)
    std::deque<std::string> printerAnswers;  // "" cancels
    std::deque<std::optional<FontChoice>> fontAnswers;

    std::vector<ShownMessage> messages;  // every message box, until a test clears them

    std::vector<std::string> printJobs;  // names of the jobs started
    std::vector<PrintedText> printed;    // every text drawn, in order
    int pagesStarted = 0, pagesEnded = 0, jobsEnded = 0;
    FontChoice printerFont;
    bool printerChosen = false;
    // Run while the printer or the font dialog is open: what a test lets happen meanwhile.
    std::function<void()> whileDialogOpen;
    // A screen that shows each message box (a front end's real boxes): it gets the box with the
    // answer its queue holds, answers it on the box, tells how the box looked (`seen`) and
    // returns the box's answer. None: the queue answers.
    std::function<Answer(ShownMessage& box)> screen;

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
