#include "support/headless_platform.h"

#include <utility>

namespace tk {

Answer HeadlessPlatform::messageBox(const std::string& text, const std::string& title, Buttons buttons) {
    Answer answer = buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
    if (!messageAnswers.empty()) {
        answer = messageAnswers.front();
        messageAnswers.pop_front();
    }
    // An answer the box has no button for is the one of the same sense it has, as the player
    // can give only those: Yes as OK and No as Cancel on an OK/Cancel box, OK as Yes on a
    // Yes/No/Cancel box.
    if (buttons == Buttons::OkCancel && answer == Answer::Yes) answer = Answer::Ok;
    if (buttons == Buttons::OkCancel && answer == Answer::No) answer = Answer::Cancel;
    if (buttons == Buttons::YesNoCancel && answer == Answer::Ok) answer = Answer::Yes;
    ShownMessage shown{title, text, buttons, answer, {}};
    if (screen) shown.answer = screen(shown);
    messages.push_back(std::move(shown));
    return messages.back().answer;
}

std::string HeadlessPlatform::choosePrinter() {
    if (whileDialogOpen) whileDialogOpen();
    std::string answer = "Headless Printer";
    if (!printerAnswers.empty()) {
        answer = printerAnswers.front();
        printerAnswers.pop_front();
    }
    printerChosen = !answer.empty();
    return answer;
}

std::optional<FontChoice> HeadlessPlatform::chooseFont() {
    if (whileDialogOpen) whileDialogOpen();
    if (fontAnswers.empty()) return FontChoice{"Courier New", 10, 0};
    auto answer = fontAnswers.front();
    fontAnswers.pop_front();
    return answer;
}

void HeadlessPlatform::setPrinterFont(const std::string& face, int points, int attributes) {
    printerFont = {face, points, attributes};
}
void HeadlessPlatform::startPrintJob(const std::string& name) { printJobs.push_back(name); }
void HeadlessPlatform::startPage() { ++pagesStarted; }
void HeadlessPlatform::setPenPos(int x, int y) {
    penX_ = x;
    penY_ = y;
}
void HeadlessPlatform::drawText(const std::string& text) { printed.push_back({penX_, penY_, text}); }
void HeadlessPlatform::endPage() { ++pagesEnded; }
void HeadlessPlatform::endPrintJob() { ++jobsEnded; }
void HeadlessPlatform::releasePrinter() { printerChosen = false; }

}  // namespace tk
