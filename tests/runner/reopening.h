#pragma once
// Windows opened again. A window a player can open more than once for one character may keep
// or refill its lists, and keep or forget what was picked in them: the player must still get
// what is shown chosen. The table holds each such window of the catalogue: how it opens, how a
// row is picked in its list, the button of its own that leaves it, and the buttons that act on
// the pick with where what they acted on shows. The walk plays what a player does: pick a row,
// leave the window (by its button, by Escape, by its close box), open it again, pick another
// row, press each button that acts on a pick. The row shown chosen is the one the window shows
// as picked and the one its buttons act on; with none shown chosen, nothing picked at an earlier
// opening shows or is taken. The walk is played through a Player: the headless program, or the
// real widgets of the Qt front end (tests/qt), so the two share the table.

#include <filesystem>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "scenario.h"
#include "window_reach.h"

namespace qelm {
struct App;
}

namespace qelm::scenario {

// Where something shows, as a player reads it: "value PATH" (a value of the state, as `expect
// value` reads it), "LIST last" (the last row of a list) or a control's name (its text).
using Probe = std::string_view;

// A button that acts on the pick, and where what it acted on shows.
struct PickAct {
    std::string_view button;
    Probe reads;
    std::string_view taken;        // what `reads` shows once the button acted on the second row picked
    std::string_view before = {};  // lines played before each press: what else the button needs
    // A press with no row chosen takes nothing (true), or acts on a choice of its own, as
    // Generate! draws a class when none is chosen (false: not pressed without a pick).
    bool takesNothingWithoutPick = true;
};

struct Reopening {
    std::string_view window;
    std::string_view setting;        // the lines up to `start` and with it
    std::string road;                // from the main window of a character to the window open
    std::string_view openAgain;      // from where each way out leaves the player to the window open
    std::string_view list;           // the list the player picks in
    std::string_view fill = {};      // what makes the list show a pick when it does not (its category chosen)
    std::string_view first, second;  // the rows picked, by their texts
    Probe shows = {};                // where the window shows the pick ("" nowhere)
    std::string_view firstShown = {}, secondShown = {};
    std::string_view button = {};  // the window's own button that leaves it so that it opens again ("" none)
    std::vector<PickAct> acts = {};
};

// Every window of the catalogue that a player can open more than once for one character and
// that holds a list whose pick shows or is acted on, with a row or more each.
const std::vector<Reopening>& reopenings();

// Why a window of the catalogue has no row, each checked: it holds no list or drop-down list;
// its lists only show what the character holds (no handler of any of them), both on the program
// as it starts; or no player reaches it (the level-up windows, behind the disabled "Level Up
// Character"), on what players open (windowsPlayersOpen).
enum class LeftOutBecause { NoList, ListsOnlyShow, Unreachable };
struct LeftOut {
    std::string_view window;
    LeftOutBecause because;
};
std::span<const LeftOut> windowsLeftOut();

// What keeps the table (its rows and the windows left out) from covering the catalogue, a line
// each: a window with neither a row nor a reason, a reason that does not hold for its window (a
// window left out as one no player reaches that `opened` names, with how a player opens it), a
// window with both, a row or reason of no window of the catalogue, and what kept the exploration
// of `opened` from being whole. Empty when the table covers it. `app`: a program started.
std::vector<std::string> catalogueGaps(const App& app, std::span<const Reopening> rows,
                                       std::span<const LeftOut> leftOut, const WindowsOpened& opened);

// The ways a player leaves the window of `row`: its own button, Escape on its list, its close
// box; each a scenario line.
std::vector<std::string> waysOut(const Reopening& row);

// One walk: a row, a way out, the first character of the run or a later one (for the windows
// that work on the character), and a name for it ("spellChoiceWindow_List702_close_later").
struct ReopeningWalk {
    const Reopening* row;
    std::string wayOut;
    bool laterCharacter;
    std::string name;
};
std::vector<ReopeningWalk> reopeningWalks();

// Plays lines and reads what a player sees: the headless program, or the real widgets.
class Player {
public:
    virtual ~Player() = default;
    // Plays the lines of a script (its includes found in the scenario folder); "" when every
    // line played and every check held, else what went wrong.
    virtual std::string play(std::string_view lines) = 0;
    // What the control shows: its text; a list's the text of the row shown chosen, "" for none.
    virtual std::string shown(std::string_view control) = 0;
    // The rows a list shows.
    virtual std::vector<std::string> rows(std::string_view list) = 0;
    virtual bool isOpen(std::string_view window) = 0;
    // The program behind what is shown.
    virtual App& app() = 0;
    // Runs after each line played whose checks held, once the program has started (a check
    // between the lines; none unless set).
    std::function<void(const Line&)> afterLine;
};

// What the walk of `row` finds wrong, a line each, left by the way out `wayOut` (a line of
// waysOut), for the first character of the run or for a later one (made after New Character).
std::vector<std::string> walkReopening(Player& player, const Reopening& row, std::string_view wayOut,
                                       bool laterCharacter);

// Plays the lines of a script one at a time through `playOne`, their includes found in
// `scriptFolder`; "" when every line played and every check held, else the reports `out`
// received meanwhile.
std::string playScript(std::string_view lines, const std::filesystem::path& scriptFolder,
                       const std::function<bool(const Line&, Result&)>& playOne, std::ostringstream& out);

// The headless program, in `workFolder`, playing scripts whose includes are in `scriptFolder`.
class HeadlessPlayer : public Player {
public:
    HeadlessPlayer(const std::filesystem::path& workFolder, const std::filesystem::path& scriptFolder);
    std::string play(std::string_view lines) override;
    std::string shown(std::string_view control) override;
    std::vector<std::string> rows(std::string_view list) override;
    bool isOpen(std::string_view window) override;
    App& app() override;

private:
    std::filesystem::path scriptFolder_;
    std::ostringstream out_;
    Session session_;
};

}  // namespace qelm::scenario
