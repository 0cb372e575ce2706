#pragma once
// Texts that describe a row. A window shows of the row a player picked (a weapon, a piece of
// armour, a feat, a spell, a skill, a race, a help topic ...) its name and its figures: a
// damage, a verdict, a yes or no, a count. After every act (a pick, Buy, Sell, Take, Remove, a
// category changed, the window opened again, New Character) each such text shows the figure the
// rules give for the very row its window names, or nothing when the window names none.
//
// The table holds, window by window, the groups of such texts: how the row a group describes is
// found from what the window shows (a list's row shown chosen, or a name text), and for each text
// the rules' figure for that row, from the functions the window, the sheet and Generate! call
// (never the window's own output). The checker reads what is shown through a Screen: the
// headless program, or the real widgets (tools/monkey/twin.h), so that the unit tests, the tests
// through the widgets and the twin's campaigns compare alike.

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reopening.h"

namespace qelm {
struct App;
}

namespace qelm::scenario {

// What a player reads of the windows.
class Screen {
public:
    virtual ~Screen() = default;
    virtual bool isOpen(std::string_view window) = 0;
    // A label's caption, an edit's text, as shown.
    virtual std::string text(std::string_view control) = 0;
    // The row a list shows chosen, from 1; 0 for none.
    virtual int chosen(std::string_view list) = 0;
    // Row k of a list, from 1; "" past its end.
    virtual std::string row(std::string_view list, int k) = 0;
    virtual int rowCount(std::string_view list) = 0;
};

// The headless program's screen: what its controls hold.
class ModelScreen : public Screen {
public:
    explicit ModelScreen(const App& app) : app_(app) {}
    bool isOpen(std::string_view window) override;
    std::string text(std::string_view control) override;
    int chosen(std::string_view list) override;
    std::string row(std::string_view list, int k) override;
    int rowCount(std::string_view list) override;

private:
    const App& app_;
};

// The row a group of texts describes, as its window names it: a number (a list's row, a slot,
// a weapon number ...: each group says which), a purchased slot where the row is one, and its
// name.
struct NamedRow {
    int number = 0;
    int slot = 0;
    std::string name;
};

// A text that describes the row, and the rules' figure of the row for it; none where the text
// shows nothing of that row. Besides nothing, a text may show its heading (`blank`) when it
// shows no figure ("Meet requirements?").
struct DescribingText {
    std::string_view control;
    std::function<std::optional<std::string>(const App&, const NamedRow&)> figure;
    std::string_view blank = {};
};

// A group of texts of one window that describe one row. `named`: the row the window names now,
// read from what it shows (and the character where a row is a slot); none when it names none.
// A group whose row is always there (a skill slot's line, the worn armour) names it always.
struct DescribingGroup {
    std::string_view window;
    std::string_view row;  // what the row is, as a report says it ("weapon shown")
    std::function<std::optional<NamedRow>(Screen&, const App&)> named;
    std::vector<DescribingText> texts;
};

// Every group of every window of the catalogue that shows texts describing a row.
const std::vector<DescribingGroup>& describingGroups();

// Why a window of the catalogue has no group: a line each, checked against the table by
// `WindowsDescribingRows.TheTableCoversTheCatalogue`.
struct DescribesNoRow {
    std::string_view window;
    std::string_view why;
};
std::span<const DescribesNoRow> windowsDescribingNoRow();

// A text that shows what the rules do not give for the row its window names.
struct StaleText {
    std::string window, control;
    std::string shown;
    std::optional<std::string> figure;  // the rules' figure; none: the text should show nothing
    std::string row;                    // the row named, as a report says it ("for the weapon shown (Dagger)")
    std::string nothing;                // what the text shows when it shows nothing ("", or its heading)
    // What the text should show: the figure, or nothing.
    std::string expected() const { return figure.value_or(nothing); }
};
// A line that says what is wrong.
std::string describe(const StaleText& stale);

// The texts of the open windows that show neither their figure for the row named nor nothing.
std::vector<StaleText> staleTexts(Screen& screen, const App& app);

// The stale texts met over a walk, each the first time it is met, with the line played before
// it ("after `click PushButton555` (line 7): ...").
class StaleLog {
public:
    void note(const Line& after, const std::vector<StaleText>& found);
    // Notes what the player's screen (`screenOf`, read afresh each time) shows wrong after each
    // line the player plays (Player::afterLine).
    void watch(Player& player, std::function<std::unique_ptr<Screen>()> screenOf);
    // "" when none was met.
    std::string report() const;

private:
    std::vector<std::string> lines_;
    std::set<std::string> seen_;
};

// A player's acts in a window: from the setting and road of a row of the table of windows
// opened again (reopening.h, by its window and list), the lines played, each an act after
// which the texts are compared (the buying and selling in each shop, taking and removing spells,
// feats, skills and languages, categories and levels changed, windows closed and opened again).
struct ActSequence {
    std::string_view name;
    std::string_view window, list;  // the row of the table of windows opened again it sets out from
    std::string_view acts;
};
const std::vector<ActSequence>& actSequences();

// Plays the setting, the road and the acts of a sequence through the player; what did not play,
// "" when all played.
std::string playActs(Player& player, const ActSequence& sequence);

}  // namespace qelm::scenario
