// The Help window: layout and handlers.

#include "shell/help_window.h"

#include <optional>
#include <string_view>

#include "app/app.h"
#include "app/layout.h"

namespace qelm::help_window {

namespace {

using tk::Kind;

// clang-format off
constexpr ControlLayout kControls[] = {
    {.kind = Kind::SepButton, .x = 356, .y = 0, .w = 8, .h = 488},
    {.kind = Kind::LText, .caption = "Select a help menu item", .x = 48, .y = 8, .w = 256, .h = 20, .background = palette::Caption},
    {.kind = Kind::List, .name = helpWindowControls.topicList, .x = 32, .y = 32, .w = 288, .h = 416},
    {.kind = Kind::RichEdit, .name = helpWindowControls.topicText, .x = 400, .y = 32, .w = 308, .h = 416,
     .style = tk::style::ES_READONLY | tk::style::ES_NOHIDESEL},
    {.kind = Kind::PushButton, .name = helpWindowControls.doneButton, .caption = "Done", .x = 504, .y = 456, .w = 88, .h = 28},
};
// clang-format on

// The topics that have a text of their own.
struct TopicText {
    // Counts from 1 in the order of helpTopicRows: 1 is "Program Concepts", 2 is " Menus" and 13
    // is the Module 4 line. A topic inserted above one of these shifts the numbers, which must
    // then be changed here too.
    int row;
    std::string_view text;
};
// clang-format off
constexpr TopicText kTopicTexts[] = {
    {1,
     "                     Program Concepts \n\nWelcome to my V&W 3rd edition character creation software!  "
     "The program is broken down into 5 distinct modules."
     "To create a character just complete the modules in a linear fashion.\n"
     "For further information read the help file on each module.  If you have any suggestions for future releases or find "
     "any bugs please email them to me using the email address listed in the About menu."},
    {2, "     Menus"},
    {13, " Module 4 Picking Weapons/Spells/Equipment\n\nDue to a serious forsight issue weapon ammunition is purchased in the equipment section."},
};
// clang-format on

void setUp(App& app) { app.ui.addItem(helpWindowControls.topicList, helpTopicRows()); }

// A change of the chosen row in the list brings up its text at once, with no button to press.
constexpr HandlerBinding kHandlers[] = {
    {helpWindowControls.topicList, tk::Event::Change, showHelpTopic},
    {helpWindowControls.doneButton, tk::Event::Click, closeHelp},
};

}  // namespace

// Built on the first call and handed out by reference, so callers share one list. The leading
// blanks are part of the text and indent a topic under its heading.
const std::vector<std::string>& helpTopicRows() {
    static const std::vector<std::string> rows{
        "Program Concepts",
        " Menus",
        "  File Menu",
        "  Modify Menu",
        "    DM Preferences",
        "    Change Password",
        "  Help Menu",
        " Main Window",
        "Modules (How To)",
        "  Module 1 (Initial Character Tapestry)",
        "  Module 2 (Ability Scores/Choose Class)",
        "  Module 3 (Skills/Feats)",
        "  Module 4 (Weapons/Spells/Equipment)",
        "  Module 5 (Character Preview)",
        "  Random Character Creation",
    };
    return rows;
}

// The rows are already there, added by setUp, so opening the window again does not add them a
// second time.
void openHelp(App& app) { app.ui.openWindow(helpWindow); }

// Compares the row with each entry of kTopicTexts. A row without an entry, or one outside the list
// such as 0, gives no value instead of an error.
std::optional<std::string_view> helpTopicText(int row) {
    for (const TopicText& topic : kTopicTexts)
        if (topic.row == row) return topic.text;
    return std::nullopt;
}

// The text of the topic chosen; a topic without one shows none, not the text of another.
void showHelpTopic(App& app) {
    // The row goes through the session's categoryRow, so whatever that field held before is lost.
    app.session.positions.categoryRow = app.ui.chosenRow(helpWindowControls.topicList);
    // Row 13 finds the Module 4 text. Row 5 has no entry, so value_or supplies an empty text, and
    // writing it clears away the topic shown before.
    app.ui.setText(helpWindowControls.topicText, helpTopicText(app.session.positions.categoryRow).value_or(""));
}

// Runs on the Done button's click: the window closes first, then the main window is refreshed.
void closeHelp(App& app) {
    app.ui.closeWindow(helpWindow);
    app.ui.refreshWindow(mainWindow);
}

// setUp is handed over here, not called; it fills the topic list when the module is set up. Help
// has the role noCharacter, so New Character leaves that list alone.
WindowModule helpModule() { return {kControls, setUp, kHandlers, namesOf<helpWindowControls>(Naming::some)}; }

}  // namespace qelm::help_window
