#pragma once
// The twin of a run through the Qt front end: what a player sees and what the program keeps,
// read the same way from the program behind the real widgets and from the headless program
// that replays the same script, so that the two can be compared after every action.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "describing.h"
#include "toolkit/toolkit.h"

class QMessageBox;
class QWidget;
namespace tk {
class HeadlessPlatform;
}
namespace qelm {
struct App;
}
namespace qelm::qt {
class FrontEnd;
}

namespace twin {

// What is looked at, by a key that says what it is ("value hitPoints", "control
// PushButton25 enabled", "window skillWindow", "message", "file characters/Bo1page1.txt").
using Observed = std::map<std::string, std::string>;

// The whole character state (every value `expect value` reads that can change), each named
// control's visibility and, when it is shown, its text or caption, check, choice, rows, tab,
// position and enabled state; the open windows, their titles, their frames' places and sizes
// (`geometry`, where a Qt application has a screen) and the control each one's keyboard focus
// stands on; the message boxes (title, text, buttons, default and Escape button, answer) and the
// printing of the last action; the end of the program; every file and folder under `folder`,
// byte for byte.
// `folder` in a text reads as "WORK", and the process number and counter in the program's own hidden file names
// as "PID-N", so that two programs in two folders read alike. With `front`, what a control's
// widget shows is read from the widget (widgetShown, widgetEnabled, widgetValue), not the model,
// and a message box as the screen showed it (`tk::ShownMessage::seen`). Without it, a window's
// geometry is where the program's rule places it on the screen, and a message box is the one
// the program asked for.
Observed observe(const qelm::App& app, const tk::HeadlessPlatform& platform, const std::filesystem::path& folder,
                 const qelm::qt::FrontEnd* front);

// What the widget of a control shows, read from the widget alone: whether it is shown (a
// window: open), whether it takes actions, and a value by the name the scenario language's
// checks give it: "text" (an edit's text, any other control's caption), "title", "focus" and
// "geometry" (windows: the frame's place and size, "X,Y WxH"), "checked", "tab", "chosen",
// "rows", "row K". Nothing where the control has no widget yet or the widget shows no such value.
std::optional<bool> widgetShown(const qelm::qt::FrontEnd& front, const tk::Toolkit& ui, tk::Id id);
std::optional<bool> widgetEnabled(const qelm::qt::FrontEnd& front, const tk::Toolkit& ui, tk::Id id);
std::optional<std::string> widgetValue(const qelm::qt::FrontEnd& front, const tk::Toolkit& ui, tk::Id id,
                                       const std::string& what);
// The control a widget speaks for (or the nearest widget that holds it); 0 for none.
tk::Id controlOf(const qelm::qt::FrontEnd& front, const tk::Toolkit& ui, const QWidget* widget);
// The name of the control whose widget has the keyboard focus; "" for none.
std::string focusedControl(const qelm::qt::FrontEnd& front, const tk::Toolkit& ui);

// What a player reads of the windows through the real widgets, for the checks of texts that
// describe a row (describing.h): each control as its widget shows it, as the model holds it
// while it has no widget yet.
class WidgetsScreen : public qelm::scenario::Screen {
public:
    WidgetsScreen(const qelm::qt::FrontEnd& front, const tk::Toolkit& ui) : front_(front), ui_(ui) {}
    bool isOpen(std::string_view window) override;
    std::string text(std::string_view control) override;
    int chosen(std::string_view list) override;
    std::string row(std::string_view list, int k) override;
    int rowCount(std::string_view list) override;

private:
    // What the widget of a control shows of `what`, or the model's `model` without a widget.
    std::string seen(std::string_view control, const std::string& what, const std::string& model);

    const qelm::qt::FrontEnd& front_;
    const tk::Toolkit& ui_;
};

// A message box as the player reads it: its title and text, then its buttons (in the order OK,
// Yes, No, Cancel), the default button and the one Escape presses (by their texts, "none" for
// none), as `observe` compares it with the box the headless program asked for.
std::string shownBox(const QMessageBox& box);

// The first of the keys whose values differ, with both values: through the Qt front end and
// on the headless program. A message box's keys come first, then the others in order: what the
// box showed comes before what its answer did.
struct Difference {
    std::string key, qt, headless;
};
std::optional<Difference> firstDifference(const Observed& qt, const Observed& headless);

// What `observe` reads through the Qt front end once the window manager, where there is one,
// has framed and placed the windows: it does so a moment after a window shows (seconds later on
// a busy machine), so while the first difference from the headless program is a window's
// geometry, the Qt side is read again, until it agrees or two minutes have passed (a window
// manager that never answers). On a platform without one (offscreen) the first reading.
Observed observeFramed(const std::function<Observed()>& observeQt, const Observed& headless);

// A finding's closing lines: comments naming both values of each difference (at most a few),
// then a check that holds for the program behind the real widgets and fails on the headless
// program at the first of them, where the scenario language can say it.
std::string findingLines(const Observed& qt, const Observed& headless);

// A finding's closing lines where, after an action, texts that describe a row show what the
// rules do not give for the row their window names (describing.h): comments naming each (at
// most a few), then a check of the first that fails on both programs, through the Qt front end
// (qelm-monkey --replay) and on the headless one (qelm-scenario): the program itself is wrong.
std::string staleFindingLines(const std::vector<qelm::scenario::StaleText>& stale);

// The key of the first difference a finding's closing lines name ("control skillWindow
// geometry"), or of the first stale text ("control weaponProficientText text"), read from its
// script; "" where they name none.
std::string firstPartedKey(const std::filesystem::path& script);

}  // namespace twin
