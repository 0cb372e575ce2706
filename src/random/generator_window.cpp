// The Random Character Generator window: layout and handlers.

#include "random/generator_window.h"

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "random/generator_handlers.h"
#include "random/generator_run.h"
#include "rules/rules_tables.h"

namespace qelm::generator_window {

namespace {

using tk::Kind;

constexpr tk::Colour kLabel = palette::Caption;
constexpr tk::Colour kCheck = palette::ValueBox;

// clang-format off
constexpr ControlLayout kControls[] = {
    {.kind = Kind::CText, .name = "generatorLogicLabel", .caption = "Logic", .x = 60, .y = 44, .w = 148, .h = 20, .background = kLabel},
    {.kind = Kind::CText, .name = "generatorClassLabel", .caption = "Use Specified Class", .x = 252, .y = 44, .w = 148, .h = 20, .background = kLabel},
    {.kind = Kind::DropDownList, .name = generatorControls.logicList, .x = 60, .y = 68, .w = 148, .h = 408, .hint = "Choose if logic is applied."},
    {.kind = Kind::List, .name = generatorControls.classList, .x = 252, .y = 68, .w = 148, .h = 120, .hint = "Select class if you want a particular class."},
    {.kind = Kind::PushButton, .name = generatorControls.generateButton, .caption = "Generate!", .x = 452, .y = 88, .w = 116, .h = 28},
    {.kind = Kind::ProgressBar, .name = generatorControls.progressBar, .x = 436, .y = 128, .w = 148, .h = 28},
    {.kind = Kind::LText, .name = "generatorPauseLabel", .caption = "Random Pause Adjust:", .x = 76, .y = 164, .w = 124, .h = 20, .background = kLabel},
    {.kind = Kind::DropDownList, .name = generatorControls.pauseList, .x = 68, .y = 184, .w = 136, .h = 624,
     .hint = "Adjust randomization pause.  Will improve randomness if raised."},
    {.kind = Kind::CheckBox, .name = generatorControls.randomProfileCheck, .caption = "Randomly generate Character Profile", .x = 252, .y = 200, .w = 212, .h = 20, .background = kCheck},
    {.kind = Kind::PushButton, .name = generatorControls.previewButton, .caption = "Character Preview", .x = 536, .y = 200, .w = 112, .h = 28},
    {.kind = Kind::CheckBox, .name = generatorControls.randomRerollLowCheck, .caption = "Reroll if total of ability scores is under 72", .x = 252, .y = 224, .w = 212, .h = 20, .background = kCheck},
    {.kind = Kind::PushButton, .name = generatorControls.exitButton, .caption = "Exit", .x = 536, .y = 252, .w = 112, .h = 28},
};
// clang-format on

struct ListRows {
    // The control's name as a view, not a copy, so the name must outlive the static table that
    // holds it.
    std::string_view list;
    // In display order. Handlers keep only the chosen row's number, counted from 1 with 0 for no
    // choice, so reordering rows changes what a choice means.
    std::vector<std::string> rows;
};

// The classes in the per-class order, then "Any".
std::vector<std::string> classRows() {
    // The names must stay in the order classAtRow expects, because chooseGeneratorClass turns the
    // bare row number into a class through it.
    std::vector<std::string> rows(std::begin(kClassNames), std::end(kClassNames));
    rows.emplace_back("Any");
    return rows;
}

// Built on the first call and shared afterwards. The pause texts are only labels: pauseLimitOfRow
// looks the row up in kPauseLimits, so both lists must change together. Row 7, for example, shows
// "350000" and gives kPauseLimits[6], which is 350000.
const std::vector<ListRows>& generatorLists() {
    // clang-format off
    static const std::vector<ListRows> lists{
        {generatorControls.logicList, {"Use Logic", "Complete Randomization"}},
        {generatorControls.classList, classRows()},
        {generatorControls.pauseList, {"5000", "10000", "25000", "50000", "100000", "200000", "350000", "500000", "750000", "1000000"}},
    };
    // clang-format on
    return lists;
}

// There is no generated character to show yet. generateCharacterWith enables this button once its
// phases have run, and disables "Generate!" at the same point.
void setUp(App& app) { app.ui.setEnable(generatorControls.previewButton, false); }

}  // namespace

void fillGeneratorLists(App& app) {
    for (const ListRows& l : generatorLists()) {
        // Emptied first so that filling the lists again does not double their rows.
        app.ui.clearList(l.list);
        app.ui.addItem(l.list, l.rows);
    }
    // The pause list shows the pause Generate! takes: the one chosen at an earlier opening, kept
    // for the run, or the start one.
    app.ui.chooseRow(generatorControls.pauseList, app.work<GeneratorChoices>().randomPauseIndex);
}

// The handler span refers to a static array, so it stays valid after this returns. It has no entry
// for the "Character Preview" button, which is bound elsewhere.
WindowModule randomGeneratorModule() {
    return {kControls, setUp, generatorHandlers(), namesOf<generatorControls>(Naming::some)};
}

}  // namespace qelm::generator_window
