/*
 * Plays the walk of a player who picks a row of a list, leaves the window, opens it again and
 * picks another row, and reports where the texts or the buttons do not follow the pick.
 * `reopenings` holds the script lines and expected readings, `reopeningWalks` turns each row into
 * walks, and `walkReopening` plays one of them through a `Player`. `catalogueGaps` holds the table
 * and the list of windows left out against the program's catalogue. `HeadlessPlayer` runs the
 * lines in a session by way of `playScript`. Failures travel as text, so an empty string or vector
 * means that nothing went wrong. The setting is played first, because its `start` line has to run
 * before controls and values can be read.
 */
#include "reopening.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

#include "app/app.h"
#include "shell/catalogue.h"
#include "shell/main_window.h"
#include "state_reader.h"
#include "toolkit/kinds.h"

namespace qelm::scenario {

namespace fs = std::filesystem;

namespace {

// The settings and roads of the characters the rows make: Brom, a human fighter, and Vel, a
// human sorcerer (tests/scenarios/shared), and the DM's password "dragon".
constexpr std::string_view kBromSetting = "write \"prefer.vgf\" \"0\\n0\\n4\\n1\\n25\\n65\\n4\\n18\\n\"\nstart\n";
// The doubled backslashes keep \n as an escape inside the script's quoted text, while a plain \n
// ends a line of the script itself. Mixing them up would cut the `write` line in two.
constexpr std::string_view kVelSetting =
    "write \"prefer.vgf\" \"0\\n7\\n4\\n3\\n25\\n500\\n4\\n18\\n\"\nseed 5\nstart\n";
// Both files are written before `start`, so they are in place by the time the program starts.
constexpr std::string_view kDmSetting =
    "write \"pref.vgf\" "
    "\"$argon2id$v=19$m=65536,t=2,p=1$EIWT50l+Sj6ApKwvq8nqXA$+JxhGApbjZZPy/QT3YYdNyQsbEZRhxlsQwxI4CotPks\"\n"
    "write \"prefer.vgf\" \"0\\n5\\n3\\n2\\n3\\n40\\n2\\n16\\n\"\nstart\n";
// Serves both as the road and as the way to open the window again, so the password is typed at
// each opening and not only at the first.
constexpr std::string_view kDmWindow = "click Level2MenuItem_118\ntype EditText394 \"dragon\"\nclick PushButton395\n";
// The include is looked up from the script folder handed to `playScript`, not from the folder of
// this source. It ends its line, so that `then` can append to it.
constexpr std::string_view kBromStepThree = "include \"shared/brom_road_step_three.scn\"\n";
constexpr std::string_view kBromPurchases = "include \"shared/brom_road_purchases.scn\"\n";

// A road on from another: the lines of `from`, then `more`.
std::string then(std::string_view from, std::string_view more) {
    // The two parts are joined with nothing between them, so `from` has to end with a newline.
    // Without it, its last line and the first line of `more` would run together into one.
    std::string road(from);
    road.append(more);
    return road;
}

// What a probe reads through the player.
std::string read(Player& player, Probe probe) {
    // A probe has three forms. "value weaponSlots[2].hasFocus" drops its first 6 characters and
    // reads that path from the character's record. A path that does not exist gives a "<no value
    // ...>" text, which matches no expected reading and so turns up in the failure, where an empty
    // string might pass for a blank value.
    if (probe.starts_with("value "))
        return readValue(player.app(), probe.substr(6)).value_or("<no value " + std::string(probe) + ">");
    // "List554 last" drops its 5 last characters and reads the bottom row of List554, which is
    // where the table expects a fresh purchase to stand. A list without rows reads as "".
    if (probe.ends_with(" last")) {
        const std::vector<std::string> rows = player.rows(probe.substr(0, probe.size() - 5));
        return rows.empty() ? std::string() : rows.back();
    }
    // Anything else is the name of a control: a list gives the text of its chosen row, another
    // control its own text.
    return player.shown(probe);
}

// Quoting keeps a row such as "Gauntlet (2 GP)" one argument of `choose` in spite of its spaces,
// and lets an empty reading be seen in a failure message.
std::string inQuotes(std::string_view text) { return quote(std::string(text)); }

}  // namespace

// `first` is picked before the window is left and `second` after it is opened again, so the two
// have to differ for an old pick to be told from a new one. The text shown may differ from the
// row: "Dagger (2 GP)" shows as "Dagger". A window with two lists has a row for each. For a list
// of things already taken, the road takes both, `second` last; once Dagger is removed from
// List554, its last row is Gauntlet, the value in `taken`.
const std::vector<Reopening>& reopenings() {
    // Built once and kept for the whole run: `reopeningWalks` stores pointers to these rows, so
    // the vector must not be rebuilt or changed after the first call.
    static const std::vector<Reopening> rows = {
        {.window = "tapestryWindow",
         .setting = "start\n",
         .road = "click PushButton18\n",
         .openAgain = "click PushButton18\n",
         .list = "List49",
         .first = "Human",
         .second = "Dwarf",
         .shows = "tapestryCurrentRaceText",
         .firstShown = "Human",
         .secondShown = "Dwarf",
         .acts = {{.button = "PushButton61", .reads = "value raceName", .taken = "Dwarf"}}},
        {.window = "helpWindow",
         .setting = "start\n",
         .road = "click MenuItem_114\n",
         .openAgain = "click MenuItem_114\n",
         .list = "List512",
         .first = " Menus",
         .second = "  Module 4 (Weapons/Spells/Equipment)",
         .shows = "helpTopicText",
         .firstShown = "     Menus",
         .secondShown = " Module 4 Picking Weapons/Spells/Equipment\n\nDue to a serious forsight issue weapon "
                        "ammunition is purchased in the equipment section.",
         .button = "PushButton76"},
        {.window = "abilityClassWindow",
         .setting = kBromSetting,
         .road = "include \"shared/brom_road_step_two.scn\"\n",
         .openAgain = "click PushButton27\n",
         .list = "List273",
         .fill = "click TabItem110\n",
         .first = "Lawful Good",
         .second = "Chaotic Neutral",
         .shows = "value alignment",
         .firstShown = "Lawful Good",
         .secondShown = "Chaotic Neutral",
         .acts = {{.button = "PushButton117", .reads = "value alignment", .taken = "Chaotic Neutral"}}},
        {.window = "skillWindow",
         .setting = kBromSetting,
         .road = then(kBromStepThree, "click PushButton24\n"),
         .openAgain = "click PushButton24\n",
         .list = "List205",
         .first = "Climb",
         .second = "Ride",
         .shows = "skillChosenNameText",
         .firstShown = "Climb",
         .secondShown = "Ride",
         .acts = {{.button = "PushButton315", .reads = "skillSlot1NameText", .taken = "Ride"}}},
        {.window = "skillLanguageWindow",
         .setting = kBromSetting,
         .road = then(kBromStepThree, "click PushButton24\nclick PushButton1389\n"),
         .openAgain = "click PushButton1389\n",
         .list = "List1391",
         .first = "Abyssal",
         .second = "Aquan",
         .button = "PushButton1393",
         .acts = {{.button = "PushButton1394", .reads = "value languagesKnown[2]", .taken = "Aquan"}}},
        {.window = "featWindow",
         .setting = kBromSetting,
         .road = then(kBromStepThree, "click PushButton24\nclick PushButton204\n"),
         .openAgain = "click PushButton24\nclick PushButton204\n",
         .list = "List362",
         .first = "Alertness",
         .second = "Iron Will",
         .shows = "featNameText",
         .firstShown = "Alertness",
         .secondShown = "Iron Will",
         .acts = {{.button = "PushButton364", .reads = "featSlot8Text", .taken = "Iron Will"}}},
        {.window = "bonusLanguageWindow",
         .setting = kBromSetting,
         .road = then(kBromStepThree,
                      "include \"shared/brom_skills_first.scn\"\ninclude \"shared/brom_skills_rest.scn\"\n"
                      "include \"shared/brom_pick_feats.scn\"\ninclude \"shared/brom_feats.scn\"\n"
                      "click PushButton423\n"),
         .openAgain = "click PushButton24\n",
         .list = "List872",
         .first = "Abyssal",
         .second = "Aquan",
         .acts = {{.button = "PushButton874", .reads = "List873 last", .taken = "Aquan"}}},
        {.window = "bonusLanguageWindow",
         .setting = kBromSetting,
         .road = then(kBromStepThree,
                      "include \"shared/brom_skills_first.scn\"\ninclude \"shared/brom_skills_rest.scn\"\n"
                      "include \"shared/brom_pick_feats.scn\"\ninclude \"shared/brom_feats.scn\"\n"
                      "click PushButton423\nchoose List872 \"Abyssal\"\nclick PushButton874\n"
                      "choose List872 \"Aquan\"\nclick PushButton874\n"),
         .openAgain = "click PushButton24\n",
         .list = "List873",
         .first = "Abyssal",
         .second = "Aquan",
         .acts = {{.button = "PushButton1141", .reads = "List873 last", .taken = "Abyssal"}}},
        {.window = "weaponShopWindow",
         .setting = kBromSetting,
         .road = then(kBromPurchases, "click PushButton533\n"),
         .openAgain = "click PushButton533\n",
         .list = "List520",
         .fill = "choose List522 1\n",
         .first = "Gauntlet (2 GP)",
         .second = "Dagger (2 GP)",
         .shows = "weaponNameText",
         .firstShown = "Gauntlet",
         .secondShown = "Dagger",
         .button = "PushButton428",
         .acts = {{.button = "PushButton523", .reads = "List554 last", .taken = "Dagger"}}},
        {.window = "armorShopWindow",
         .setting = kBromSetting,
         .road = then(kBromPurchases, "click PushButton534\n"),
         .openAgain = "click PushButton534\n",
         .list = "List620",
         .fill = "choose List621 1\n",
         .first = "Padded (5 GP)",
         .second = "Leather (10 GP)",
         .shows = "armorNameText",
         .firstShown = "Padded",
         .secondShown = "Leather",
         .button = "PushButton659",
         .acts = {{.button = "PushButton625", .reads = "List622 last", .taken = "Leather"}}},
        {.window = "equipmentShopWindow",
         .setting = kBromSetting,
         .road = then(kBromPurchases, "click PushButton535\n"),
         .openAgain = "click PushButton535\n",
         .list = "List668",
         .fill = "choose List667 1\n",
         .first = "Bedroll (1 SP)",
         .second = "Bell (1 GP)",
         .button = "PushButton671",
         .acts = {{.button = "PushButton672", .reads = "List674 last", .taken = "Bell"}}},
        {.window = "weaponShopWindow",
         .setting = kBromSetting,
         .road = then(kBromPurchases,
                      "click PushButton533\nchoose List522 1\nchoose List520 \"Gauntlet (2 GP)\"\n"
                      "click PushButton523\nchoose List520 \"Dagger (2 GP)\"\nclick PushButton523\n"),
         .openAgain = "click PushButton533\n",
         .list = "List554",
         .first = "Gauntlet",
         .second = "Dagger",
         .button = "PushButton428",
         .acts = {{.button = "PushButton589", .reads = "value weaponSlots[2].hasFocus", .taken = "1"},
                  {.button = "PushButton555", .reads = "List554 last", .taken = "Gauntlet"}}},
        {.window = "armorShopWindow",
         .setting = kBromSetting,
         .road = then(kBromPurchases,
                      "click PushButton534\nchoose List621 1\nchoose List620 \"Padded (5 GP)\"\n"
                      "click PushButton625\nchoose List620 \"Leather (10 GP)\"\nclick PushButton625\n"),
         .openAgain = "click PushButton534\n",
         .list = "List622",
         .first = "Padded",
         .second = "Leather",
         .button = "PushButton659",
         .acts = {{.button = "PushButton627", .reads = "armorPrimaryArmorText", .taken = "Leather"},
                  {.button = "PushButton626", .reads = "List622 last", .taken = "Padded"}}},
        {.window = "equipmentShopWindow",
         .setting = kBromSetting,
         .road = then(kBromPurchases,
                      "click PushButton535\nchoose List667 1\nchoose List668 \"Bedroll (1 SP)\"\n"
                      "click PushButton672\nchoose List668 \"Bell (1 GP)\"\nclick PushButton672\n"),
         .openAgain = "click PushButton535\n",
         .list = "List674",
         .first = "Bedroll",
         .second = "Bell",
         .button = "PushButton671",
         .acts = {{.button = "PushButton673",
                   .reads = "List674 last",
                   .taken = "Bedroll",
                   .before = "type equipmentSellQuantityEdit \"1\"\n"}}},
        {.window = "spellChoiceWindow",
         .setting = kVelSetting,
         .road = "include \"shared/vel_road.scn\"\nclick PushButton26\ndice 1 2 3\nclick PushButton436\n"
                 "click PushButton433\nclick PushButton536\n",
         .openAgain = "click PushButton536\n",
         .list = "List702",
         .fill = "choose List699 2\n",
         .first = "Shield",
         .second = "Hold Portal",
         .shows = "spellNameText",
         .firstShown = "Shield",
         .secondShown = "Hold Portal",
         .button = "PushButton697",
         .acts = {{.button = "PushButton705", .reads = "List707 last", .taken = "Hold Portal"}}},
        {.window = "spellChoiceWindow",
         .setting = kVelSetting,
         .road = "include \"shared/vel_road.scn\"\nclick PushButton26\ndice 1 2 3\nclick PushButton436\n"
                 "click PushButton433\nclick PushButton536\nchoose List699 2\nchoose List702 \"Shield\"\n"
                 "click PushButton705\nchoose List702 \"Hold Portal\"\nclick PushButton705\n",
         .openAgain = "click PushButton536\n",
         .list = "List707",
         .first = "Shield",
         .second = "Hold Portal",
         .button = "PushButton697",
         .acts = {{.button = "PushButton783", .reads = "value knownSpells[2].feat1", .taken = "Spell Quicken"},
                  {.button = "PushButton706", .reads = "List707 last", .taken = "Shield"}}},
        {.window = "randomGeneratorWindow",
         .setting = "start\n",
         .road = "click PushButton28\n",
         .openAgain = "click PushButton28\n",
         .list = "List891",
         .first = "Fighter",
         .second = "Wizard",
         .button = "PushButton886",
         .acts = {{.button = "PushButton887",
                   .reads = "value className",
                   .taken = "Wizard",
                   .before = "choose List889 1\n",
                   .takesNothingWithoutPick = false}}},
        {.window = "randomGeneratorWindow",
         .setting = "start\n",
         .road = "click PushButton28\n",
         .openAgain = "click PushButton28\n",
         .list = "List1022",
         .first = "5000",
         .second = "10000",
         .shows = "value randomPauseIndex",
         .firstShown = "1",
         .secondShown = "2",
         .button = "PushButton886"},
        {.window = "dmPreferencesWindow",
         .setting = kDmSetting,
         .road = std::string(kDmWindow),
         .openAgain = kDmWindow,
         .list = "List921",
         .first = "Disable High Dice Methods",
         .second = "Allow Point Allocation Method",
         .shows = "value dmRestrictions.abilityMethods",
         .firstShown = "2",
         .secondShown = "3",
         .button = "PushButton926",
         .acts = {{.button = "PushButton925", .reads = "value dmRestrictions.abilityMethods", .taken = "3"}}},
    };
    return rows;
}

std::span<const LeftOut> windowsLeftOut() {
    // Static, because the function returns a span over this array and the array has to outlive the
    // call.
    static constexpr LeftOut kLeftOut[] = {
        {"mainWindow", LeftOutBecause::NoList},
        {"passwordChangeWindow", LeftOutBecause::NoList},
        {"passwordEntryWindow", LeftOutBecause::NoList},
        {"startingMoneyWindow", LeftOutBecause::NoList},
        {"purchaseMenuWindow", LeftOutBecause::NoList},
        {"aboutWindow", LeftOutBecause::NoList},
        {"characterPreviewWindow", LeftOutBecause::ListsOnlyShow},
        {"previewPage2Window", LeftOutBecause::ListsOnlyShow},
        {"levelUpWindow", LeftOutBecause::Unreachable},
        {"multiclassKickerWindow", LeftOutBecause::Unreachable},
        {"advanceClassKickerWindow", LeftOutBecause::Unreachable},
        {"advancementWorksheetWindow", LeftOutBecause::Unreachable},
        {"abilityIncreaseWindow", LeftOutBecause::Unreachable},
    };
    return kLeftOut;
}

// Checks both ways: each row and each window left out must name a window of the catalogue, and
// each window of the catalogue must have a row or a reason. A reason is tested too, not taken on
// trust, so one that stops being true is reported. All gaps are gathered before returning, and an
// empty result means that table and catalogue agree.
std::vector<std::string> catalogueGaps(const App& app, std::span<const Reopening> rows,
                                       std::span<const LeftOut> leftOut, const WindowsOpened& opened) {
    const tk::Toolkit& ui = app.ui;
    std::vector<std::string> gaps;
    // The lists of a window, by id.
    auto listsOf = [&ui](std::string_view window) {
        std::vector<tk::Id> lists;
        const tk::Id w = ui.find(window);
        // Ids count from 1 up to and including `controlCount()`, as 0 stands for no control. `id
        // != w` keeps the window's own control out of its lists.
        for (tk::Id id = 1; static_cast<std::size_t>(id) <= ui.controlCount(); ++id)
            if (ui.control(id).window == w && id != w && tk::isList(ui.control(id).kind)) lists.push_back(id);
        return lists;
    };
    auto inCatalogue = [](std::string_view window) {
        const auto catalogue = windowCatalogue();
        return std::any_of(catalogue.begin(), catalogue.end(),
                           [&](const CatalogueEntry& e) { return e.window.name == window; });
    };
    auto hasRow = [rows](std::string_view window) {
        return std::any_of(rows.begin(), rows.end(), [&](const Reopening& r) { return r.window == window; });
    };
    for (const Reopening& r : rows)
        if (!inCatalogue(r.window))
            gaps.push_back("a row names " + std::string(r.window) + ", no window of the catalogue");
    // One entry can give several gaps, for instance when a window has both a row and a reason that
    // no longer holds.
    for (const LeftOut& left : leftOut) {
        const std::string name(left.window);
        if (!inCatalogue(left.window)) gaps.push_back(name + " is left out, but it is no window of the catalogue");
        if (hasRow(left.window)) gaps.push_back(name + " is left out and has a row");
        switch (left.because) {
            case LeftOutBecause::NoList:
                // One list is enough to refute this reason: a window that gains a list then needs
                // a row in `reopenings` or another reason here.
                if (!listsOf(left.window).empty())
                    gaps.push_back(name + " is left out for holding no list, but holds one");
                break;
            case LeftOutBecause::ListsOnlyShow:
                // A list only shows if no event of it has a handler. Each event is tried on each
                // list, and the message names the handler found, which tells what a pick there
                // would set off.
                for (tk::Id list : listsOf(left.window))
                    for (int event = 0; event < tk::kEventCount; ++event)
                        if (!ui.handlerOf(list, static_cast<tk::Event>(event)).empty())
                            gaps.push_back(name + " is left out for lists that only show, but " + ui.control(list).name +
                                           " runs " + std::string(ui.handlerOf(list, static_cast<tk::Event>(event))));
                break;
            case LeftOutBecause::Unreachable:
                // `opened` is the record of the windows players got open. A window found in it can
                // be reached, and `how` tells the way, from which a road for a new row can be
                // written.
                for (const WindowOpened& w : opened.windows)
                    if (w.window == left.window)
                        gaps.push_back(name + " is left out as unreachable, but a player opens it: " + w.how);
                break;
        }
    }
    // The reverse check: this is what catches a window newly added to the catalogue that nobody
    // has entered in either table.
    for (const CatalogueEntry& e : windowCatalogue()) {
        if (!hasRow(e.window.name) &&
            std::none_of(leftOut.begin(), leftOut.end(), [&](const LeftOut& l) { return l.window == e.window.name; }))
            gaps.push_back(std::string(e.window.name) + " has neither a row nor a reason to be left out");
    }
    // The check for unreachable windows is only as good as the record of opened windows. A fault
    // in gathering that record therefore counts as a gap, or a window could pass as unreachable
    // merely because the search for it broke off.
    for (const std::string& fault : opened.faults) gaps.push_back("what players open is not known whole: " + fault);
    return gaps;
}

// Gives two or three ways, since a row without `button` has no closing button to press:
// tapestryWindow gives only the escape key and the close. Each is one script line without its
// newline, which `walkReopening` adds. `reopeningWalks` tells the ways apart by their first word,
// so a change of wording here has to be made there as well.
std::vector<std::string> waysOut(const Reopening& row) {
    std::vector<std::string> ways;
    if (!row.button.empty()) ways.push_back("click " + std::string(row.button));
    ways.push_back("key " + std::string(row.list) + " \"\\e\"");
    ways.push_back("close " + std::string(row.window));
    return ways;
}

// Makes one walk for each row and way out, and a second one with a later character where
// `characterWindows` lists the window. A row with a button thus gives 3 walks, or 6 for a window
// of the character.
std::vector<ReopeningWalk> reopeningWalks() {
    std::vector<ReopeningWalk> walks;
    const auto characters = characterWindows();
    for (const Reopening& row : reopenings()) {
        const bool ofCharacter = std::find(characters.begin(), characters.end(), row.window) != characters.end();
        for (const std::string& way : waysOut(row)) {
            // Relies on the first word of the lines made by `waysOut`; whatever starts with
            // neither "click" nor "key" is taken for the close.
            const std::string kind = way.starts_with("click") ? "button" : way.starts_with("key") ? "escape" : "close";
            for (bool later : {false, true}) {
                if (later && !ofCharacter) continue;
                // The name holds the list as well as the window, because some windows have two
                // rows: without it, the walks of List520 and List554 in weaponShopWindow would
                // share their names. An example is "weaponShopWindow_List554_escape_first". The
                // walk points into the table of `reopenings` and does not own its row.
                walks.push_back({&row, way, later,
                                 std::string(row.window) + "_" + std::string(row.list) + "_" + kind +
                                     (later ? "_later" : "_first")});
            }
        }
    }
    return walks;
}

// Plays one walk and returns its failures, each headed by window, character and way out. A line
// that does not play, or a window in the wrong state, ends the walk, since later readings would
// mean nothing. A wrong reading is only noted and the walk goes on, so one walk can report
// several.
std::vector<std::string> walkReopening(Player& player, const Reopening& row, std::string_view wayOut,
                                       bool laterCharacter) {
    std::vector<std::string> failures;
    const std::string where = std::string(row.window) +
                              (laterCharacter ? ", a later character" : ", the first character") + ", left by " +
                              std::string(wayOut) + ": ";
    auto fail = [&](const std::string& what) { failures.push_back(where + what); };
    // Plays lines; false, with the failure noted, when they did not play.
    auto play = [&](std::string_view lines, std::string_view what) {
        // An empty report means that each line played; otherwise `what` says which stage of the
        // walk broke off.
        const std::string report = player.play(lines);
        if (!report.empty()) fail(std::string(what) + ": " + report);
        return report.empty();
    };
    // Picks a row as the player does: fills the list first when it does not show the row.
    auto pick = [&](std::string_view text) {
        // The row is looked for by its whole text. `fill`, such as choosing a category, is played
        // only when the row is missing, so that a list which kept its rows over the reopening is
        // used just as the player finds it.
        const std::vector<std::string> rows = player.rows(row.list);
        if (std::find(rows.begin(), rows.end(), text) == rows.end() && !play(row.fill, "filling the list"))
            return false;
        return play("choose " + std::string(row.list) + " " + inQuotes(text) + "\n", "picking " + inQuotes(text));
    };
    auto expectShows = [&](std::string_view expected, std::string_view when) {
        // Some rows, such as those of equipmentShopWindow, name nothing that shows the pick; for
        // them only the list's choice and the buttons are compared.
        if (row.shows.empty()) return;
        const std::string seen = read(player, row.shows);
        if (seen != expected)
            fail(std::string(when) + ", " + std::string(row.shows) + " reads " + inQuotes(seen) + ", not " +
                 inQuotes(expected));
    };

    if (!play(row.setting, "the setting")) return failures;
    // New Character is pressed after the setting and before the road, so the road is walked whole
    // by the character that follows the one the program started with.
    if (laterCharacter && !play("click " + std::string(mainWindowControls.newCharacterItem) + "\n", "New Character"))
        return failures;
    if (!play(row.road, "the road to the window")) return failures;
    if (!player.isOpen(row.window)) {
        fail("the road does not open the window");
        return failures;
    }
    if (!pick(row.first)) return failures;
    expectShows(row.firstShown, "the first row picked");
    if (!play(std::string(wayOut) + "\n", "leaving")) return failures;
    // Without this check a way out that does nothing would let the rest of the walk pass on a
    // window that never closed.
    if (player.isOpen(row.window)) {
        fail("the way out leaves the window open");
        return failures;
    }
    if (!play(row.openAgain, "opening again")) return failures;
    if (!player.isOpen(row.window)) {
        fail("the window does not open again");
        return failures;
    }

    // Opened again: a row shown chosen is the one picked, shown as picked; with none, nothing
    // picked before shows, and the buttons take nothing.
    const std::string chosen = player.shown(row.list);
    // Three outcomes for weaponShopWindow, left with "Gauntlet (2 GP)" picked: the same row
    // chosen, and weaponNameText must read "Gauntlet"; no row chosen, and it must not read
    // "Gauntlet"; any other row chosen, which is a failure. The buttons are tried without a pick
    // only in the second case.
    if (chosen == row.first) {
        expectShows(row.firstShown, "opened again with the first row shown chosen");
    } else if (!chosen.empty()) {
        fail("opened again, the list shows " + inQuotes(chosen) + " chosen, which the player never picked");
    } else {
        // Only the earlier pick counts as wrong here. Another text is accepted, since a control
        // may show a heading or a value of its own when no row is chosen.
        if (!row.shows.empty() && read(player, row.shows) == row.firstShown)
            fail("opened again with no row chosen, " + std::string(row.shows) + " still shows the earlier pick " +
                 inQuotes(row.firstShown));
        for (const PickAct& act : row.acts) {
            // Some buttons work without a pick, as PushButton887 of randomGeneratorWindow does;
            // pressing them here would change the character and prove nothing.
            if (!act.takesNothingWithoutPick) continue;
            // Read ahead of the act's `before` lines, so those lines must not change what `reads`
            // names, or their effect would be blamed on the button.
            const std::string before = read(player, act.reads);
            if (!play(std::string(act.before) + "click " + std::string(act.button) + "\n",
                      "pressing " + std::string(act.button)))
                return failures;
            const std::string after = read(player, act.reads);
            if (after != before)
                fail(std::string(act.button) + " with no row chosen took " + inQuotes(after) + " (" +
                     std::string(act.reads) + " read " + inQuotes(before) + ")");
            // A button may close its window. It is opened again so that the next act, and the pick
            // of the second row below, find it open.
            if (!player.isOpen(row.window) && !play(row.openAgain, "opening again after " + std::string(act.button)))
                return failures;
        }
    }

    // Another row picked: it shows, and each button acts on it.
    if (!pick(row.second)) return failures;
    expectShows(row.secondShown, "the second row picked after opening again");
    // The acts run in the table's order on one single pick, so an act that removes the row has to
    // stand last. For List554, PushButton589 first sets the focus of slot 2, and then
    // PushButton555 takes the Dagger away.
    for (const PickAct& act : row.acts) {
        // An act that closes the window ends the walk without a failure, and the acts after it are
        // not tried.
        if (!player.isOpen(row.window)) break;
        if (!play(std::string(act.before) + "click " + std::string(act.button) + "\n",
                  "pressing " + std::string(act.button)))
            return failures;
        const std::string seen = read(player, act.reads);
        if (seen != act.taken)
            fail(std::string(act.button) + " on the second row picked: " + std::string(act.reads) + " reads " +
                 inQuotes(seen) + ", not " + inQuotes(act.taken));
    }
    return failures;
}

// --- the headless program -----------------------------------------------------------------------

std::string playScript(std::string_view lines, const fs::path& scriptFolder,
                       const std::function<bool(const Line&, Result&)>& playOne, std::ostringstream& out) {
    std::vector<ParseError> errors;
    const std::vector<Line> parsed = parseWithIncludes(std::string(lines), scriptFolder, errors);
    std::string report;
    // Parse errors are all gathered, and then nothing is played, so a broken script does not leave
    // the program halfway along a road.
    for (const ParseError& e : errors) report += where(e.file, e.line) + ": " + e.message + "\n";
    if (!report.empty()) return report;
    // The stream is shared by all calls and the session reports into it. Left uncleared, it would
    // add the text of an earlier call to the report of this one.
    out.str({});
    Result result;
    for (const Line& line : parsed) {
        // Stops at the first line that does not play or that fails a check. `result` is new for
        // each call, so failures of earlier calls do not count.
        if (playOne(line, result) && result.failed == 0) continue;
        // A line can be refused without a word. Its file and number are then the report, because
        // an empty string would tell the caller that everything played.
        return out.str().empty() ? where(line.file, line.number) + " did not play" : out.str();
    }
    return {};
}

// `out_` goes to the session by reference and is the stream that `play` hands to `playScript`, so
// it has to live as long as the session does.
HeadlessPlayer::HeadlessPlayer(const fs::path& workFolder, const fs::path& scriptFolder)
    : scriptFolder_(scriptFolder), session_(workFolder, scriptFolder, out_) {}

// Can be called again and again: the session keeps the program's state between calls, which is how
// a walk plays setting, road and picks one after another.
std::string HeadlessPlayer::play(std::string_view lines) {
    return playScript(
        lines, scriptFolder_,
        [this](const Line& line, Result& result) {
            const bool played = session_.play(line, result);
            // `afterLine` is told only of lines that played without a failed check, and only once
            // there is an app to look at: the `write` lines of a setting come before its `start`.
            if (played && result.failed == 0 && afterLine && session_.app()) afterLine(line);
            return played;
        },
        out_);
}

std::string HeadlessPlayer::shown(std::string_view control) {
    const tk::Toolkit& ui = app().ui;
    const tk::Id id = ui.find(control);
    // A misspelt name gives this text instead of "", so it shows up in a failure and is not
    // mistaken for an empty control or a list with nothing chosen.
    if (id == 0) return "<no control " + std::string(control) + ">";
    return tk::isList(ui.control(id).kind) ? ui.chosenText(id) : ui.text(id);
}

std::vector<std::string> HeadlessPlayer::rows(std::string_view list) {
    const tk::Toolkit& ui = app().ui;
    const tk::Id id = ui.find(list);
    // An unknown list looks the same as an empty one here, unlike in `shown`.
    return id == 0 ? std::vector<std::string>{} : ui.control(id).rows;
}

// The name is looked up first, so an unknown window simply counts as closed.
bool HeadlessPlayer::isOpen(std::string_view window) { return app().ui.find(window) != 0 && app().ui.isOpen(window); }

// Needs a session that has its app, so a script with `start` must have played before this is
// called. `shown`, `rows` and `isOpen` go through it and share that condition.
App& HeadlessPlayer::app() { return *session_.app(); }

}  // namespace qelm::scenario
