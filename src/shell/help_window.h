#pragma once
// The Help window: fifteen topics beside the text of the topic chosen.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/layout.h"

namespace qelm {

// The window's name.
inline constexpr std::string_view helpWindow = "helpWindow";

// The Help window's controls, by what they do.
struct HelpWindowControls {
    std::string_view topicList = "List512";
    std::string_view topicText = "helpTopicText";
    std::string_view doneButton = "PushButton76";
};
inline constexpr HelpWindowControls helpWindowControls{};

struct App;

namespace help_window {
WindowModule helpModule();

const std::vector<std::string>& helpTopicRows();
// The text of topic row 1 to 15, for the topics that have one; nothing for the others.
std::optional<std::string_view> helpTopicText(int row);

void openHelp(App& app);
void showHelpTopic(App& app);
void closeHelp(App& app);
}  // namespace help_window
using help_window::helpModule, help_window::helpTopicRows, help_window::helpTopicText, help_window::openHelp,
    help_window::showHelpTopic, help_window::closeHelp;

}  // namespace qelm
