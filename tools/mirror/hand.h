#pragma once
// The two roads of the mirror run: a program driven by scenario lines, which keeps the script
// it played, and the build by hand of a character Generate! drew, through the step windows'
// controls.

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "plants.h"
#include "scenario.h"

namespace mirror {

// What the mirror met that is not a character figure: a step the windows refused or could not
// take (a category and what happened), or a fault of the tool itself.
struct Note {
    std::string category;
    std::string text;
    int itemSlot = 0;  // the slot of Generate!'s purchased item a note of kCoinsNotAdded is of
};

// The category of an item of Generate!'s the equipment shop refused the hand only because its
// money test takes one kind of coin at a time, where the hand's coins added up cover the cost:
// Generate! pays for its gear from the coins added up (a larger coin broken as it goes), and
// both are the program's own rules. It is no finding: the hand's items lack it, the hand keeps
// its price, and nothing else differs for it.
inline constexpr std::string_view kCoinsNotAdded = "specified: the equipment shop adds no kinds of coin";

// One program in a folder of its own, played one scenario line at a time. Every line played is
// kept, so that the road is a scenario file `qelm-scenario` replays. A plant given is planted
// in the program as soon as it has started.
class Road {
public:
    explicit Road(const std::filesystem::path& folder, const Plant* plant = nullptr);
    // Plays the lines of `text`; false when one was an error (its report is in `errors()`).
    bool play(const std::string& text);
    // Whether `start` has made the program; app() is only read then.
    bool started() { return session_.app() != nullptr; }
    qelm::App& app() { return *session_.app(); }
    tk::HeadlessPlatform& platform() { return session_.platform(); }
    const std::string& script() const { return script_; }
    std::string errors() const { return errors_.str(); }
    // The message boxes shown since the last call, as "title: text" lines.
    std::vector<std::string> newMessages();
    // The row of `list` whose text names `name` (the text itself, or it followed by a price
    // or a blank), 0 when none does.
    int rowNaming(std::string_view list, std::string_view name);

private:
    std::ostringstream errors_;
    qelm::scenario::Session session_;
    qelm::scenario::Result result_;
    std::string script_;
    std::size_t messagesSeen_ = 0;
    const Plant* plant_ = nullptr;  // planted, once the program has started
    bool planted_ = false;
};

// The DM's house rules both roads start with unless a seed draws its own: no optional races,
// every rolling method, the usual four ranks and 18 as the highest score.
inline constexpr const char* kPreferences = "0\n0\n4\n1\n25\n65\n4\n18\n";

// An actual age Step One gives a race, and the apparent age typed for it.
struct StepOneAge {
    int apparent = 0;
    int actual = 0;
};
// Step One gives an actual age only as a whole apparent age times the race's age factor,
// rounded down (an elf's 7.3 skips most ages), while Generate! draws any whole age of the
// race's range: the age nearest `age` at or below it that Step One gives (the apparent age may
// pass 100: the age edit refuses it, but the race list takes it up when the race is chosen
// after it). `age` itself whenever Step One gives it; an apparent age of 0 when none does.
StepOneAge stepOneAgeBelow(qelm::Race race, int age);

// What one piece of the coin `currency` (an item's letter: g, s, c; z or any other is free) is
// worth in copper pieces.
long copperPerPiece(char currency);

// The gold Generate! rolled for `ch`: the money left and every price it paid, in copper pieces
// (its coins change hands at their worth), taken down to whole gold pieces.
int rolledGold(const qelm::CharacterState& ch);

// The logic rows of the generator window's first list.
inline constexpr int kUseLogic = 1, kCompleteRandomization = 2;

// Makes a character with Generate! in `road` under the house rules `preferences` (seeded with
// `seed`, the logic and class rows given, with a random profile when `profile`), opens its Character Preview and
// formats its sheet.
bool generate(Road& road, std::uint64_t seed, int logicRow, int classRow, bool profile,
              const std::string& preferences = kPreferences);

// Builds `drawn` again by hand in `road` under the house rules `preferences`, through the five steps, as a player would: the same
// race, scores, class, alignment and options, skills, feats, languages, money, weapons, armour,
// gear and spells; then opens Step Five and formats the sheet. What the windows refused or
// could not do is added to `notes`. With `profile`, the age is typed in Step One and the
// height, weight, colouring, gender and unusual characteristic on the preview's second page.
void buildByHand(Road& road, const qelm::App& drawn, bool profile, std::vector<Note>& notes,
                 const std::string& preferences = kPreferences);

}  // namespace mirror
