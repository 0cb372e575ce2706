// qelm-monkey: random user actions against the program, looking for what no user action may
// cause: a crash, a hang, an error escaping a handler, or (in a sanitiser build) undefined
// behaviour and memory errors.
//
//   qelm-monkey [--seed S] [--runs N] [--actions N] [--timeout SECONDS] [--jobs J] [--out DIR] [--keep] [--qt PERCENT]
//               [--twin] [--every-window] [--until-found] [--plan P]
//   qelm-monkey --replay FILE
//
// Each run starts the program afresh with a seed of its own (S, S+1, ...) in a fresh folder,
// sometimes with hostile settings files, and performs up to N actions, each on a control that
// is shown and enabled. About every other action is the next move of a guided path where the
// player stands (the window opened last): a whole character step by step, a random character
// raised level by level, or the DM's windows and the help, by the run's plan (its seed); in the
// windows of the table of windows opened again the path leaves the window after a pick and
// opens it again (tests/runner/reopening.h). The
// others are random: clicks, typing of hostile texts, keys on the control with the focus,
// choices, spins and closes, mostly in the window the player stands in, with random answers
// queued for the message boxes, the printer and the font dialog; the level-up window is opened
// now and then too. A watchdog ends an action that takes longer than the timeout of its own
// time (its wall time less its waits for a processor: a busy machine is no hang). Runs go in
// child processes, J at a time. The end of a campaign names the actions each window got;
// with --every-window a window that got none fails the campaign, and with --until-found no
// run starts after the first finding. --plan P gives every run the plan P (a row of kPlans).
//
// A share of the runs (PERCENT of them, 25 unless given, spread evenly over the seeds) acts
// through the Qt front end on the offscreen platform: each action is a real mouse click, key
// or close on the widget that shows the control (QtDriver), a key on the widget with the
// keyboard focus, so the front end meets them too; an action on a widget that is hidden or
// greyed out is played nowhere. `--replay FILE` plays a script through the front end the same
// way, its checks of what a control shows read from the widget.
//
// Every action is written down as a scenario line before it is played, so a finding is a
// scenario file that `qelm-scenario` replays: DIR/findings/seed-S.scn, with what the child
// printed (the sanitiser's report) in seed-S.log beside it. The exit status is 1 when there
// was a finding. With --keep the scripts of the runs without a finding stay in DIR/runs.
//
// With --twin every run acts through the Qt front end, and the script it writes is played at
// the same time on a headless program of its own (its twin), from the same start in a folder
// of its own. After every action the two must agree on everything `twin::observe` reads: the
// character state, what the widgets show (read from the real widgets on the Qt side), the open
// windows and their frames' places and sizes, the message boxes (the program's own Qt boxes on
// the Qt side, read before they are answered alike), the printing and every file. The first action after which they
// differ ends the run as a finding, its script closed by comments naming both values and a
// check that holds under `qelm-monkey --replay` and fails under `qelm-scenario`. Where they
// agree, the texts that describe a row must show the rules' figures for the row their window
// names (tests/runner/describing.h): a text that does not ends the run as a finding too, closed
// by a check that fails on both programs. The runs of odd seeds type hostile texts, those of even
// seeds plain ones.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>

#include "app/app.h"
#include "describing.h"
#include "levelup/levelup.h"
#include "qt_driver.h"
#include "reopening.h"
#include "scenario.h"
#include "shell/catalogue.h"
#include "state_reader.h"
#include "steps/class_data.h"
#include "support/headless_platform.h"
#include "toolkit/platform.h"
#include "toolkit/toolkit.h"
#include "twin.h"
#include "watchdog.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    std::uint64_t seed = 1;
    long runs = 20;
    long actions = 2000;
    double timeout = 10;
    int jobs = 1;
    fs::path out = "monkey-out";
    bool keep = false;         // keep the scripts of runs without a finding too
    int qtShare = 25;          // the percentage of runs that act through the Qt front end
    bool twin = false;         // every run through the Qt front end, its twin on the headless program
    fs::path replay;           // a script to play through the Qt front end instead of a campaign
    bool everyWindow = false;  // a window that no action reached is a failure of the campaign
    bool untilFound = false;   // no run starts after the first finding
    int plan = -1;             // the plan of every run (a row of kPlans); -1: each run's seed chooses
};

// Whether the run of a seed acts through the Qt front end: every seed whose share of the
// percentage reaches a new whole run, so that the Qt runs are spread evenly.
bool throughQt(const Options& o, std::uint64_t seed) {
    if (o.twin) return true;
    const auto share = static_cast<std::uint64_t>(o.qtShare);
    return seed > 0 && seed * share / 100 != (seed - 1) * share / 100;
}

// The Qt application of a child process or a replay, on the offscreen platform unless the
// environment names another.
std::unique_ptr<QApplication> qtApplication() {
    static int argc = 1;
    static char name[] = "qelm-monkey";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

// Exit codes of a run's child process.
constexpr int kRunClean = 0;
constexpr int kRunHang = 70;
constexpr int kRunError = 71;
constexpr int kRunParted = 72;  // the twins parted
constexpr int kRunStale = 73;   // a text describing a row shows what the rules do not give for it

// The share of actions that take the next step of the guided path, and of the random actions
// that are a key on the control with the focus.
constexpr int kGuidedPercent = 55;
constexpr int kKeyPercent = 20;
// The most windows counted (the program has fewer).
constexpr int kMaxWindows = 40;
// Each job slot's counts shared with its child: the actions played, then the actions per window.
constexpr int kSlotCounts = 1 + kMaxWindows;

const std::vector<std::string> kHostileTexts = {
    "",
    " ",
    "0",
    "-1",
    "1",
    "18",
    "99",
    "9999",
    "2147483647",
    "-2147483648",
    "4294967296",
    "99999999999999999999999999999999",
    "1e308",
    "#7fffffffffffffffffffffff",
    "#FFFF",
    "@777777777777777777777",
    "!1111111111111111111111111111111111111111111111111111111111111111111",
    ".5",
    "-.",
    "+-",
    "--5",
    "5-",
    "%",
    "50%",
    "$",
    "$-12",
    "\xE2\x82\xAC"
    "12\xC2\xA2",
    "12\xC2\xA2%",
    "_ _\t_",
    "NaN",
    "inf",
    "0x10",
    "..",
    ".hidden",
    "../../../../tmp/qelm-monkey-escape",
    "/etc/passwd",
    "C:\\Windows\\x",
    "a/b\\c:d*e?f\"g<h>i|j",
    "%s%s%s%n%d",
    "\x01\x02\x1f\x7f",
    "tab\there",
    "line\nbreak",
    "\x1b",
    "\xC3\xA9l\xC3\xA9phant \xF0\x9F\x90\x89",
    "\xFF\xFE\xC0\x80",
    "   ",
    "qmk",
    "abcdefg",
    "ABCDEFGHIJ",
    std::string(7, 'x'),
    std::string(100, 'A'),
    std::string(300, 'n'),
    std::string(2000, '9'),
    std::string(600, ' ') + "x",
};

// The texts of a run with plain texts: what a player types into a box, numbers above all.
constexpr const char* kPlainTexts[] = {"1",  "2",  "3",   "4",    "5",     "6",       "8",  "10",  "12",
                                       "14", "15", "18",  "20",   "25",    "30",      "50", "100", "0",
                                       "01", "Bo", "Ann", "Brom", "Karla", "fighter", "abc"};

constexpr const char* kKeys[] = {"\n", " ", "\x1b", "a", "Z", "1", "-", ".", "\t", "x"};
constexpr const char* kAnswers[] = {"OK", "Cancel", "OK", "Cancel", "Yes", "No"};
constexpr const char* kRestrictionValues[] = {
    "-2147483648",          "-1", "0", "1",   "2", "3", "4", "18", "99", "100", "9999", "2147483647",
    "99999999999999999999", "x",  "",  "1.5", "-0"};

// The scenario file of a run, written as the run goes: every line reaches the file before it
// is played, so that a crash or a hang leaves the line that caused it.
class ScriptFile {
public:
    explicit ScriptFile(const fs::path& path)
        : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)) {}
    ~ScriptFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Appends lines that may still be taken back by `settle`.
    void propose(const std::string& lines) { put(lines); }
    // Keeps `lines` in place of everything proposed since the last settle.
    void settle(const std::string& lines) {
        if (::ftruncate(fd_, static_cast<off_t>(kept_)) != 0) return;
        written_ = kept_;
        put(lines);
        kept_ = written_;
    }
    void put(const std::string& text) {
        if (fd_ < 0) return;
        if (::pwrite(fd_, text.data(), text.size(), static_cast<off_t>(written_)) == static_cast<ssize_t>(text.size()))
            written_ += text.size();
    }

private:
    int fd_;
    std::size_t written_ = 0, kept_ = 0;
};

// Controls tried seldom, with their chance in a thousand of being kept when picked: the
// program's ways out (the Exit menu item and the EXIT button), so that a run lasts long
// enough to reach the later steps, and the buttons that run the deliberately slow password
// hash ("Validate", "Keep Password", "OK" of Enter Password), which would take most of the
// time.
struct Seldom {
    const char* name;
    int perMille;
};
constexpr Seldom kSeldom[] = {
    {"MenuItem_106", 30}, {"PushButton25", 30}, {"PushButton384", 5}, {"PushButton385", 5}, {"PushButton395", 5},
};
int keptPerMille(const std::string& name) {
    for (const Seldom& s : kSeldom)
        if (name == s.name) return s.perMille;
    return 1000;
}

// The guided path: for each window, the moves a player makes there to get on with a whole
// character, in order. A move is a scenario line in which "*" stands for a random row of the
// list, "#" for a number a player types, "@" for a name, "A|B|C" for one of those controls
// (or rows, or texts); "@list" chooses a row of a list of the window that has no choice yet;
// "@reopen" leaves the window by one of its ways out and opens it again, as the table of windows
// opened again says (tests/runner/reopening.h): the way out is the move, the clicks that open the
// window again follow as the next actions, and the window opened again goes on with the move
// after it. A move whose control is not shown and enabled is passed over.
struct GuideMove {
    std::string_view window;
    std::string_view line;
};

// A click on a class's tab in Step Two: every class's once, and a caster's twice more, so that
// the path often reaches the spell windows. Read from the class pages, so a class added is in it.
std::string_view classTabMove() {
    static const std::string move = [] {
        std::string line = "click ";
        auto add = [&line](std::string_view tab) {
            if (!line.ends_with(' ')) line += '|';
            line += tab;
        };
        for (const qelm::ClassInfo& page : qelm::kClasses) add(page.tabItem);
        for (int again = 0; again < 2; ++again)
            for (const qelm::ClassInfo& page : qelm::kClasses)
                if (page.rules().spellsPerDay) add(page.tabItem);
        return line;
    }();
    return move;
}

const GuideMove kGuide[] = {
    {"tapestryWindow", "type EditText44 @"},
    {"tapestryWindow", "type EditText45 #"},
    {"tapestryWindow", "choose List49 *"},
    {"tapestryWindow", "@reopen"},
    {"tapestryWindow", "click PushButton61"},
    {"abilityClassWindow", "click Radio96|Radio97|Radio98|Radio99|Radio100|Radio101"},
    {"abilityClassWindow", "click PushButton81"},
    {"abilityClassWindow", classTabMove()},
    {"abilityClassWindow", "@list"},
    {"abilityClassWindow", "@list"},
    {"abilityClassWindow", "@list"},
    {"abilityClassWindow", "@reopen"},
    {"abilityClassWindow", "click PushButton117"},
    {"skillWindow", "choose List205 *"},
    {"skillWindow", "@reopen"},
    {"skillWindow", "click PushButton315"},
    {"skillWindow", "type EditText222|EditText223|EditText224|EditText339|EditText340 1|2|3|4"},
    {"skillWindow", "choose List205 *"},
    {"skillWindow", "click PushButton315"},
    {"skillWindow", "click PushButton1389"},
    {"skillWindow", "click PushButton204"},
    {"skillLanguageWindow", "choose List1391 *"},
    {"skillLanguageWindow", "@reopen"},
    {"skillLanguageWindow", "click PushButton1394"},
    {"featWindow", "choose List362 1|2|11|16|17|20|21|36|42|59|60|61|*"},
    {"featWindow", "choose List377 *"},
    {"featWindow", "@reopen"},
    {"featWindow", "click PushButton364"},
    {"featWindow", "choose List362 1|2|11|16|17|20|21|36|42|59|60|61"},
    {"featWindow", "click PushButton364"},
    {"featWindow", "click PushButton423"},
    {"bonusLanguageWindow", "choose List872 *"},
    {"bonusLanguageWindow", "@reopen"},
    {"bonusLanguageWindow", "click PushButton874"},
    {"bonusLanguageWindow", "choose List873 *"},
    {"bonusLanguageWindow", "click PushButton1141"},
    {"bonusLanguageWindow", "click PushButton876"},
    {"startingMoneyWindow", "click PushButton436"},
    {"startingMoneyWindow", "click PushButton433"},
    {"purchaseMenuWindow", "click PushButton536"},
    {"purchaseMenuWindow", "click PushButton533"},
    {"purchaseMenuWindow", "click PushButton534"},
    {"purchaseMenuWindow", "click PushButton535"},
    {"purchaseMenuWindow", "click PushButton537"},
    {"weaponShopWindow", "choose List522 *"},
    {"weaponShopWindow", "choose List520 *"},
    {"weaponShopWindow", "@reopen"},
    {"weaponShopWindow", "click PushButton523"},
    {"weaponShopWindow", "choose List554 *"},
    {"weaponShopWindow", "click PushButton589|PushButton555"},
    {"weaponShopWindow", "click PushButton428"},
    {"armorShopWindow", "choose List621 *"},
    {"armorShopWindow", "choose List620 *"},
    {"armorShopWindow", "@reopen"},
    {"armorShopWindow", "click PushButton625"},
    {"armorShopWindow", "choose List622 *"},
    {"armorShopWindow", "click PushButton627|PushButton626"},
    {"armorShopWindow", "click PushButton659"},
    {"equipmentShopWindow", "choose List667 *"},
    {"equipmentShopWindow", "choose List668 *"},
    {"equipmentShopWindow", "@reopen"},
    {"equipmentShopWindow", "type equipmentBuyQuantityEdit #"},
    {"equipmentShopWindow", "click PushButton672"},
    {"equipmentShopWindow", "choose List674 *"},
    {"equipmentShopWindow", "click PushButton673"},
    {"equipmentShopWindow", "click PushButton671"},
    {"spellChoiceWindow", "choose List699 *"},
    {"spellChoiceWindow", "choose List702 *"},
    {"spellChoiceWindow", "@reopen"},
    {"spellChoiceWindow", "click PushButton705"},
    {"spellChoiceWindow", "choose List707 *"},
    {"spellChoiceWindow", "click PushButton782|PushButton783"},
    {"spellChoiceWindow", "click PushButton706"},
    {"spellChoiceWindow", "click PushButton697"},
    {"characterPreviewWindow", "type EditText1211 @"},
    {"characterPreviewWindow", "click MenuItem_1705"},
    {"characterPreviewWindow", "click PushButton1212"},
    {"characterPreviewWindow", "click MenuItem_1706|MenuItem_1715"},
    {"characterPreviewWindow", "click MenuItem_1713"},
    {"characterPreviewWindow", "click MenuItem_1704"},
    {"previewPage2Window", "type EditText1242|EditText1243 #"},
    {"previewPage2Window", "type EditText1244|EditText1245 @"},
    {"previewPage2Window", "click Radio1249"},
    {"previewPage2Window", "type MleText1254|MleText1260 @"},
    {"previewPage2Window", "click PushButton1255"},
    {"randomGeneratorWindow", "choose List889 *"},
    {"randomGeneratorWindow", "choose List891 *"},
    {"randomGeneratorWindow", "@reopen"},
    {"randomGeneratorWindow", "click PushButton887"},
    {"randomGeneratorWindow", "click PushButton888"},
    {"randomGeneratorWindow", "click PushButton886"},
    {"helpWindow", "choose List512 *"},
    {"helpWindow", "@reopen"},
    {"helpWindow", "click PushButton76"},
    {"aboutWindow", "close aboutWindow"},
    {"passwordChangeWindow", "type EditText381 \"wyrm\""},
    {"passwordChangeWindow", "click PushButton384"},
    {"passwordChangeWindow", "type EditText380 \"wyrm\""},
    {"passwordChangeWindow", "click PushButton385"},
    {"passwordChangeWindow", "close passwordChangeWindow"},
    {"passwordEntryWindow", "type EditText394 \"wyrm\""},
    {"passwordEntryWindow", "click PushButton395"},
    {"passwordEntryWindow", "close passwordEntryWindow"},
    {"dmPreferencesWindow", "choose List921 *"},
    {"dmPreferencesWindow", "@reopen"},
    {"dmPreferencesWindow", "type EditText923|EditText929|EditText932|EditText942|EditText945|EditText958 #"},
    {"dmPreferencesWindow", "click dmOptionalRacesCheck"},
    {"dmPreferencesWindow", "click PushButton925"},
    {"dmPreferencesWindow", "click PushButton926"},
    {"levelUpWindow", "click levelUpAdvanceRadio|levelUpAddClassRadio"},
    {"levelUpWindow", "click PushButton1087"},
    {"multiclassKickerWindow", "choose List1089 *"},
    {"multiclassKickerWindow", "click PushButton1090"},
    {"advanceClassKickerWindow", "choose List1093 *"},
    {"advanceClassKickerWindow", "click PushButton1094"},
    {"advancementWorksheetWindow", "click TabItem1099"},
    {"advancementWorksheetWindow", "type EditText1341|EditText1374|EditText1377 #"},
    {"advancementWorksheetWindow", "click TabItem1100"},
    {"advancementWorksheetWindow", "choose List1467 *"},
    {"advancementWorksheetWindow", "click PushButton1479"},
    {"advancementWorksheetWindow", "click TabItem1098"},
    {"advancementWorksheetWindow", "click PushButton1112"},
    {"advancementWorksheetWindow", "click worksheetFinishTabItem"},
    {"advancementWorksheetWindow", "click PushButton1286"},
    {"abilityIncreaseWindow",
     "click increaseStrengthRadio|increaseDexterityRadio|increaseConstitutionRadio|increaseIntelligenceRadio|"
     "increaseWisdomRadio|increaseCharismaRadio"},
    {"abilityIncreaseWindow", "click PushButton1181"},
};

// The main window's moves, by the plan of a run (its seed, or --plan): a character step by step
// (the first kCharacterPlans plans: the button of the first step not done yet, then the rest);
// the level-up window opened before the character has a class, then a character rolled at
// random and raised level by level (so that the level-up's lists change their rows between the
// two, whatever class is rolled); the DM's windows and the help.
constexpr std::size_t kCharacterPlans = 2;
constexpr const char* kStepsDone[] = {"stepOneDone", "stepTwoDone", "stepThreeDone", "stepFourDone"};
constexpr std::string_view kPlans[][6] = {
    {"click PushButton18", "click PushButton27", "click PushButton24", "click PushButton26", "click PushButton38",
     "click PushButton28"},
    {"click PushButton18", "click PushButton27", "click PushButton24", "click PushButton26", "click PushButton38",
     "click MenuItem_114"},
    {"open levelUpWindow", "click PushButton28", "open levelUpWindow", "open levelUpWindow", "open levelUpWindow",
     "click PushButton38"},
    {"click DMMenuItem_117", "click Level2MenuItem_118", "click MenuItem_114", "click MenuItem_115",
     "click PushButton18", "open levelUpWindow"},
};

// The plain texts a guided move types: names (two with a letter of two bytes, so that a caret
// after it counts characters, not bytes), and numbers a player gives.
constexpr const char* kNames[] = {"Bo", "Ann", "Brom", "Karla", "Wyn", "\xC3\x89owyn", "\xC3\x85sa"};
constexpr const char* kNumbers[] = {"0", "1", "2", "3", "4", "5", "8", "12", "16", "18", "20", "25", "70", "180"};

// The keys a player presses on the control with the focus: those that type a character, then
// those that do not.
constexpr const char* kPlayerCharacters[] = {"\t", " ", "\n", "\x1b", "a", "h", "Z", "1", "-", "."};
constexpr const char* kPlayerNamedKeys[] = {"Up",  "Down",   "Left",     "Right",  "Home",
                                            "End", "PageUp", "PageDown", "Backtab"};

class Run {
public:
    // `counter`: the actions played, then one count for each window of the program, in the
    // order of ui.windows(): the actions played on it.
    Run(const Options& options, std::uint64_t seed, const fs::path& folder, const fs::path& script, long* counter)
        : options_(options), seed_(seed), folder_(folder), script_(script), counter_(counter), random_(seed) {}

    int go() {
        std::ostringstream errors;
        const bool qt = throughQt(options_, seed_);
        const std::unique_ptr<QApplication> qtApp = qt ? qtApplication() : nullptr;
        qelm::scenario::Session session(folder_, folder_, errors);
        const std::unique_ptr<QtDriver> driver = qt ? std::make_unique<QtDriver>(session, errors) : nullptr;
        driver_ = driver.get();
        qelm::scenario::Result result;
        // The twin: the same script on the headless program, in a folder of its own.
        const fs::path twinFolder = folder_.string() + ".twin";
        std::unique_ptr<qelm::scenario::Session> twin;
        if (options_.twin) {
            fs::create_directories(twinFolder);
            twin = std::make_unique<qelm::scenario::Session>(twinFolder, twinFolder, twinErrors_);
        }
        twin_ = twin.get();
        hostile_ = !options_.twin || seed_ % 2 == 1;

        std::string opening = "# qelm-monkey, seed " + std::to_string(seed_) +
                              (qt ? ", through the Qt front end (replay it with: qelm-monkey --replay FILE)" : "") +
                              "\n";
        if (chance(50)) {
            std::string text;
            for (int line = 0; line < 8; ++line) text += pick(kRestrictionValues) + std::string("\n");
            opening += "write \"prefer.vgf\" " + qelm::scenario::quote(text) + "\n";
        }
        if (chance(30))
            opening +=
                "write \"pref.vgf\" " +
                qelm::scenario::quote(chance(50) ? "qmk" : "$argon2id$v=19$m=65536,t=4294967295,p=1$c2FsdHNhbHQ$aGFzaA") +
                "\n";
        opening += "seed " + std::to_string(seed_ % 1000000000) + "\nstart\n";
        script_.settle(opening);
        if (!play(session, result, opening)) return finish(errors);
        if (!sameAsTwin(session, twinFolder)) return finish(errors);
        plan_ = options_.plan >= 0 ? static_cast<std::size_t>(options_.plan)
                                   : static_cast<std::size_t>(seed_ % std::size(kPlans));
        if (session.app()) followWindows(session.app()->ui);

        watchdog_.emplace(options_.timeout, [this] {
            script_.put("# hang: the action above took more than " + std::to_string(options_.timeout) +
                        " s of its own (not counting its waits for a processor)\n");
            std::_Exit(kRunHang);
        });
        for (long k = 0; k < options_.actions; ++k) {
            qelm::App* app = session.app();
            if (!app || app->ui.exited()) break;
            if (!act(session, result)) return finish(errors);
            ++*counter_;
            followWindows(session.app()->ui);
            if (!sameAsTwin(session, twinFolder)) return finish(errors);
        }
        return finish(errors);
    }

private:
    bool chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(random_) < percent; }
    template <class T, std::size_t N>
    const T& pick(const T (&items)[N]) {
        return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random_)];
    }
    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random_)];
    }
    int upTo(int n) { return std::uniform_int_distribution<int>(1, n)(random_); }

    bool play(qelm::scenario::Session& session, qelm::scenario::Result& result, const std::string& lines) {
        std::vector<qelm::scenario::ParseError> errors;
        for (const auto& line : qelm::scenario::parse(lines, errors)) {
            if (!(driver_ ? driver_->play(line, result) : session.play(line, result))) return false;
            if (twin_ && !twin_->play(line, twinResult_) && parted_.empty())
                parted_ = "# twin: the headless program failed the last line: " + twinErrors_.str() + "\n";
        }
        return errors.empty();
    }

    // After each action of a twin run: the program behind the real widgets and the headless
    // program agree, or the difference ends the run as a finding.
    bool sameAsTwin(qelm::scenario::Session& session, const fs::path& twinFolder) {
        if (!twin_ || !session.app()) return true;
        if (parted_.empty()) {
            if (!twin_->app()) {
                parted_ = "# twin: the headless program did not start\n";
            } else {
                const twin::Observed headless = twin::observe(*twin_->app(), twin_->platform(), twinFolder, nullptr);
                const twin::Observed qt = twin::observeFramed(
                    [&] {
                        return twin::observe(*session.app(), session.platform(), folder_,
                                             driver_ ? driver_->frontEnd() : nullptr);
                    },
                    headless);
                if (twin::firstDifference(qt, headless)) parted_ = twin::findingLines(qt, headless);
            }
        }
        // What the level-up windows (no player reaches them: "Level Up Character" stays
        // disabled) change under another window's texts is no player's sight: once one has
        // opened, the run compares no more of them.
        for (const qelm::scenario::LeftOut& left : qelm::scenario::windowsLeftOut())
            if (left.because == qelm::scenario::LeftOutBecause::Unreachable && session.app()->ui.isOpen(left.window))
                pastPlayersReach_ = true;
        if (parted_.empty() && !pastPlayersReach_ && driver_ && driver_->frontEnd()) {
            // The two agree; what they show of a row is the rules' figure for the row named.
            twin::WidgetsScreen screen(*driver_->frontEnd(), session.app()->ui);
            const std::vector<qelm::scenario::StaleText> stale = qelm::scenario::staleTexts(screen, *session.app());
            if (!stale.empty()) {
                stale_ = twin::staleFindingLines(stale);
                script_.put(stale_);
                return false;
            }
        }
        if (parted_.empty()) return true;
        script_.put(parted_);
        return false;
    }

    // A random text: a hostile one, or a few random characters of the edit's kind; in a run
    // of plain texts, what a player types, often the box's own text with a digit or two more.
    std::string someText(const tk::Control& edit) {
        if (!hostile_) {
            if (chance(30) && !edit.text.empty() && edit.text.size() < 8)
                return edit.text + (chance(50) ? std::string(1, static_cast<char>('0' + upTo(10) - 1)) : "");
            return pick(kPlainTexts);
        }
        if (chance(70)) return pick(kHostileTexts);
        std::string s;
        const int n = upTo(12);
        for (int k = 0; k < n; ++k) s += static_cast<char>(std::uniform_int_distribution<int>(32, 126)(random_));
        return s;
    }

    // Whether Enter in an edit is kept: as often as a click on the default button after it.
    bool keptAsItsButton(const tk::Toolkit& ui, const tk::Control& edit) {
        for (tk::Id id = edit.id + 1; static_cast<std::size_t>(id) <= ui.controlCount(); ++id) {
            const tk::Control& b = ui.control(id);
            if (b.window == edit.window && b.kind == tk::Kind::PushButton && b.has(tk::style::BS_DEFPUSHBUTTON))
                return std::uniform_int_distribution<int>(0, 999)(random_) < keptPerMille(b.name);
        }
        return true;
    }

    // The action on one control, as a scenario line; empty when the control takes none.
    std::string actionOn(const tk::Toolkit& ui, const tk::Control& c) {
        const std::string& name = c.name;
        if (tk::isEdit(c.kind)) {
            if (chance(65)) return "type " + name + " " + qelm::scenario::quote(someText(c)) + "\n";
            if (chance(50)) {
                // Enter presses the button that confirms the edit: kept as seldom as a click on it.
                const std::string key = pick(kKeys);
                if (key == "\n" && !keptAsItsButton(ui, c)) return "click " + name + "\n";
                // Through the widgets the key goes in at the caret, where a click or a refused
                // key left it: the script says where.
                std::string at;
                if (const auto caret = driver_ ? driver_->caret(c.id) : std::nullopt)
                    at = " at " + std::to_string(caret->from) +
                         (caret->count > 0 ? " " + std::to_string(caret->count) : std::string());
                return "key " + name + " " + qelm::scenario::quote(key) + at + "\n";
            }
            return "click " + name + "\n";
        }
        if (tk::isList(c.kind)) {
            const int rows = ui.getCount(c.id);
            if (rows > 0 && chance(85)) return "choose " + name + " " + std::to_string(upTo(rows)) + "\n";
            return chance(50) ? "click " + name + "\n" : "key " + name + " " + qelm::scenario::quote(pick(kKeys)) + "\n";
        }
        switch (c.kind) {
            case tk::Kind::UpDown: return "spin " + name + (chance(50) ? " up\n" : " down\n");
            case tk::Kind::Menu:
            case tk::Kind::Group:
            case tk::Kind::ProgressBar: return {};
            case tk::Kind::PushButton:
                return chance(90) ? "click " + name + "\n"
                                  : "key " + name + " " + qelm::scenario::quote(pick(kKeys)) + "\n";
            default: return "click " + name + "\n";
        }
    }

    // The windows open, in the order they opened: the last is where the player stands. A
    // window that opens starts its guided moves from the first.
    void followWindows(const tk::Toolkit& ui) {
        std::erase_if(open_, [&](tk::Id w) { return !ui.isOpen(w); });
        for (tk::Id w : ui.windows()) {
            if (!ui.isOpen(w) || std::find(open_.begin(), open_.end(), w) != open_.end()) continue;
            open_.push_back(w);
            // A window opened again by its "@reopen" goes on after that move.
            const auto reopened = reopenedAt_.find(w);
            guided_[w] = reopened == reopenedAt_.end() ? 0 : reopened->second;
            if (reopened != reopenedAt_.end()) reopenedAt_.erase(reopened);
        }
    }
    tk::Id standing(const tk::Toolkit& ui) const { return open_.empty() ? ui.mainWindow() : open_.back(); }

    // Whether the player can act on a control: shown and enabled.
    static bool usable(const tk::Toolkit& ui, tk::Id id) { return id != 0 && ui.control(id).enabled && ui.isShown(id); }

    // A move of the guided path as a scenario line, or "" where it takes no control now.
    std::string guideLine(const tk::Toolkit& ui, tk::Id window, std::string_view move) {
        std::vector<std::string> words;
        for (std::size_t at = 0; at < move.size();) {
            if (move[at] == ' ') {
                ++at;
                continue;
            }
            const std::size_t end =
                move[at] == '"' ? move.find('"', at + 1) + 1 : std::min(move.find(' ', at), move.size());
            words.emplace_back(move.substr(at, end - at));
            at = end;
        }
        if (words[0] == "@list") {
            std::vector<tk::Id> lists;
            for (tk::Id id = 1; static_cast<std::size_t>(id) <= ui.controlCount(); ++id) {
                const tk::Control& c = ui.control(id);
                if (c.window == window && tk::isList(c.kind) && !c.name.empty() && c.chosen == 0 && !c.rows.empty() &&
                    usable(ui, id))
                    lists.push_back(id);
            }
            if (lists.empty()) return {};
            const tk::Control& list = ui.control(pick(lists));
            return "choose " + list.name + " " + std::to_string(upTo(static_cast<int>(list.rows.size()))) + "\n";
        }
        if (words[0] == "open") return ui.isOpen(words[1]) ? std::string() : "open " + words[1] + "\n";
        if (words[0] == "close") return ui.isOpen(words[1]) ? "close " + words[1] + "\n" : std::string();
        std::vector<std::string> names;
        for (std::size_t at = 0; at <= words[1].size();) {
            const std::size_t end = std::min(words[1].find('|', at), words[1].size());
            const std::string name = words[1].substr(at, end - at);
            if (usable(ui, ui.find(name))) names.push_back(name);
            at = end + 1;
        }
        if (names.empty()) return {};
        const std::string& name = pick(names);
        std::string line = words[0] + " " + name;
        if (words.size() > 2) {
            // One of the rows or texts given, then what it stands for.
            std::vector<std::string> choices;
            for (std::size_t at = 0; at <= words[2].size();) {
                const std::size_t end = std::min(words[2].find('|', at), words[2].size());
                choices.push_back(words[2].substr(at, end - at));
                at = end + 1;
            }
            const std::string& choice = pick(choices);
            if (choice == "*") {
                const int rows = ui.getCount(name);
                if (rows == 0) return {};
                line += " " + std::to_string(upTo(rows));
            } else if (choice == "#") {
                line += " " + qelm::scenario::quote(pick(kNumbers));
            } else if (choice == "@") {
                line += " " + qelm::scenario::quote(pick(kNames));
            } else {
                line += " " + (words[0] == "type" && !choice.starts_with('"') ? qelm::scenario::quote(choice) : choice);
            }
        }
        return line + "\n";
    }

    // The next move of the guided path where the player stands, passing over those that take
    // no control now; "" when none does.
    std::string guidedAction(const qelm::App& app) {
        const tk::Toolkit& ui = app.ui;
        const tk::Id window = standing(ui);
        std::vector<std::string_view> moves;
        if (window == ui.mainWindow()) {
            // A character step by step: the first step not done yet, once all are, the plan's rest.
            if (plan_ < kCharacterPlans) {
                std::size_t done = 0;
                while (done < std::size(kStepsDone) && qelm::readValue(app, kStepsDone[done]) == "1") ++done;
                if (done < std::size(kStepsDone))
                    if (std::string line = guideLine(ui, window, kPlans[plan_][done]); !line.empty()) return line;
            }
            for (std::string_view move : kPlans[plan_]) moves.push_back(move);
        } else {
            for (const GuideMove& m : kGuide)
                if (m.window == ui.control(window).name) moves.push_back(m.line);
        }
        std::size_t& next = guided_[window];
        for (std::size_t tried = 0; tried < moves.size(); ++tried) {
            const std::string_view move = moves[next++ % moves.size()];
            std::string line = move == "@reopen" ? leaveToReopen(ui, window) : guideLine(ui, window, move);
            if (move == "@reopen" && !line.empty()) reopenedAt_[window] = next % moves.size();
            if (!line.empty()) return line;
        }
        return {};
    }

    // "@reopen": a way out of the window, from a row of the table of windows opened again, as a
    // scenario line; the lines that open the window again wait in `reopening_`, each played as
    // an action of its own. "" where the window has no row or the way out is not usable now.
    std::string leaveToReopen(const tk::Toolkit& ui, tk::Id window) {
        std::vector<const qelm::scenario::Reopening*> rows;
        for (const qelm::scenario::Reopening& r : qelm::scenario::reopenings())
            if (r.window == ui.control(window).name) rows.push_back(&r);
        if (rows.empty()) return {};
        const qelm::scenario::Reopening& row = *pick(rows);
        const std::string way = pick(qelm::scenario::waysOut(row));
        std::istringstream words(way);
        std::string command, name;
        words >> command >> name;
        if (command != "close" && !usable(ui, ui.find(name))) return {};
        reopening_.clear();
        std::istringstream lines{std::string(row.openAgain)};
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) reopening_.push_back(line + "\n");
        return way + "\n";
    }

    // The next line that opens a window again, while its control is usable; "" when none waits
    // (or the control is not usable, which ends the reopening).
    std::string reopeningAction(const tk::Toolkit& ui) {
        if (reopening_.empty()) return {};
        std::string line = reopening_.front();
        reopening_.pop_front();
        std::istringstream words(line);
        std::string command, name;
        words >> command >> name;
        if (usable(ui, ui.find(name))) return line;
        reopening_.clear();
        return {};
    }

    // A key as the player presses it: on the control with the keyboard focus (through the
    // widgets; the picked control elsewhere), a key that types a character or one that does not.
    std::string keyAction(const tk::Toolkit& ui, const tk::Control& picked) {
        const tk::Control* c = &picked;
        if (driver_) {
            const tk::Id focused = ui.find(driver_->focused());
            if (!usable(ui, focused)) return {};
            c = &ui.control(focused);
        }
        if (chance(40)) {
            const std::string key = pick(kPlayerNamedKeys);
            const std::string page = tk::isList(c->kind) && key.starts_with("Page") && driver_
                                         ? " " + std::to_string(driver_->page(c->id))
                                         : std::string();
            return "key " + c->name + " " + key + page + "\n";
        }
        const std::string key = pick(kPlayerCharacters);
        // A key that presses a button is kept as seldom as a click on it.
        if (std::uniform_int_distribution<int>(0, 999)(random_) >= keptPerMille(c->name)) return {};
        if (tk::isEdit(c->kind) && key == "\n" && !keptAsItsButton(ui, *c)) return {};
        std::string at;
        if (tk::isEdit(c->kind))
            if (const auto caret = driver_ ? driver_->caret(c->id) : std::nullopt)
                at = " at " + std::to_string(caret->from) +
                     (caret->count > 0 ? " " + std::to_string(caret->count) : std::string());
        return "key " + c->name + " " + qelm::scenario::quote(key) + at + "\n";
    }

    std::string chooseAction(const qelm::App& app) {
        const tk::Toolkit& ui = app.ui;
        if (std::string line = reopeningAction(ui); !line.empty()) return line;
        // The level-up window now and then, but not in the runs that make a character step by
        // step: its worksheet holds a player long, and those runs are the only ones to reach the
        // shops and the spells.
        if (plan_ >= kCharacterPlans && chance(1) && !ui.isOpen(qelm::levelUpWindow)) return "open levelUpWindow\n";
        if (chance(1)) {
            std::vector<tk::Id> open;
            for (tk::Id w : ui.windows())  // the main window's close box is the Exit menu's, which runs already
                if (ui.isOpen(w) && !ui.control(w).name.empty() && w != ui.mainWindow()) open.push_back(w);
            if (!open.empty()) return "close " + ui.control(pick(open)).name + "\n";
        }
        if (chance(kGuidedPercent))
            if (std::string line = guidedAction(app); !line.empty()) return line;
        // Otherwise an action where the player stands, or now and then in any open window: a
        // window first, then a control on it, so that the few controls of a small window are
        // tried as often as the many of the main window.
        std::map<tk::Id, std::vector<tk::Id>> byWindow;
        for (tk::Id id = 1; static_cast<std::size_t>(id) <= ui.controlCount(); ++id) {
            const tk::Control& c = ui.control(id);
            if (c.kind == tk::Kind::Window || c.name.empty() || !c.enabled || !ui.isShown(id)) continue;
            byWindow[c.window].push_back(id);
        }
        std::vector<const std::vector<tk::Id>*> windows;
        for (const auto& [window, controls] : byWindow) windows.push_back(&controls);
        const std::vector<tk::Id> none;
        const auto here = byWindow.find(standing(ui));
        const std::vector<tk::Id>& targets = here != byWindow.end() && chance(60) ? here->second
                                             : windows.empty()                    ? none
                                                                                  : *pick(windows);
        for (int tries = 0; tries < 20 && !targets.empty(); ++tries) {
            const tk::Control& c = ui.control(pick(targets));
            if (std::uniform_int_distribution<int>(0, 999)(random_) >= keptPerMille(c.name)) continue;
            if (chance(kKeyPercent))
                if (std::string key = keyAction(ui, c); !key.empty()) return key;
            std::string action = actionOn(ui, c);
            if (!action.empty()) return action;
        }
        return "close " + ui.control(ui.mainWindow()).name + "\n";
    }

    bool act(qelm::scenario::Session& session, qelm::scenario::Result& result) {
        tk::HeadlessPlatform& platform = session.platform();
        for (tk::HeadlessPlatform* p : {&platform, twin_ ? &twin_->platform() : nullptr}) {
            if (!p) continue;
            p->messageAnswers.clear();
            p->printerAnswers.clear();
            p->fontAnswers.clear();
            p->printJobs.clear();  // what this action prints, for the twins to compare
            p->printed.clear();
        }
        std::vector<std::string> answers, printers, fonts;
        for (int n = upTo(3); n > 0; --n) answers.push_back(std::string("answer ") + pick(kAnswers) + "\n");
        if (chance(15)) printers.push_back(chance(50) ? "printer OK\n" : "printer Cancel\n");
        if (chance(15)) fonts.push_back(chance(50) ? "font \"Arial\" 12\n" : "font Cancel\n");
        const std::string action = chooseAction(*session.app());

        std::string queued;
        for (const auto* group : {&answers, &printers, &fonts})
            for (const std::string& line : *group) queued += line;
        script_.propose(queued + action);
        if (!play(session, result, queued)) return false;

        // A fault planted in the program itself acts on both programs of a twin run alike.
        Plant* plant = driver_ ? driver_->plant() : nullptr;
        const std::vector<qelm::App*> programs{session.app(), twin_ ? twin_->app() : nullptr};
        if (plant) plant->beforeActionOnPrograms(action, programs);
        watchdog_->begin();
        const bool ok = play(session, result, action);
        watchdog_->end();
        if (plant) plant->afterActionOnPrograms(programs);
        if (!ok) return false;

        // Only the answers that were used stay in the script.
        std::string used;
        auto keep = [&used](const std::vector<std::string>& lines, std::size_t left) {
            for (std::size_t k = 0; k + left < lines.size(); ++k) used += lines[k];
        };
        keep(answers, platform.messageAnswers.size());
        keep(printers, platform.printerAnswers.size());
        keep(fonts, platform.fontAnswers.size());
        script_.settle(used + action);
        countWindow(session.app()->ui, action);
        return true;
    }

    // One more action on the window of the control that the action line names.
    void countWindow(const tk::Toolkit& ui, const std::string& action) {
        std::istringstream words(action);
        std::string command, name;
        words >> command >> name;
        const tk::Id id = ui.find(name);
        if (id == 0) return;
        const std::vector<tk::Id>& windows = ui.windows();
        const auto at = std::find(windows.begin(), windows.end(), ui.control(id).window);
        if (at != windows.end() && at - windows.begin() < kMaxWindows) ++counter_[1 + (at - windows.begin())];
    }

    int finish(const std::ostringstream& errors) {
        watchdog_.reset();
        if (!parted_.empty() && errors.str().empty()) return kRunParted;
        if (!stale_.empty() && errors.str().empty()) return kRunStale;
        if (errors.str().empty()) return kRunClean;
        std::string comment;
        std::istringstream in(errors.str());
        for (std::string line; std::getline(in, line);) comment += "# error: " + line + "\n";
        script_.put(comment);
        return kRunError;
    }

    const Options& options_;
    std::uint64_t seed_;
    QtDriver* driver_ = nullptr;               // acts through the Qt front end when set
    qelm::scenario::Session* twin_ = nullptr;  // the headless twin of a twin run
    std::ostringstream twinErrors_;
    qelm::scenario::Result twinResult_;
    std::vector<tk::Id> open_;                  // the open windows, in the order they opened
    std::map<tk::Id, std::size_t> guided_;      // each window's next guided move
    std::map<tk::Id, std::size_t> reopenedAt_;  // a window left by "@reopen": its next guided move once open again
    std::deque<std::string> reopening_;         // the lines that open the window left by "@reopen", still to play
    std::size_t plan_ = 0;                      // the main window's moves: kPlans[plan_]
    std::string parted_;                        // how the twins parted: the finding's closing lines
    std::string stale_;                         // the texts that show another row's figures: the same
    bool pastPlayersReach_ = false;             // a window no player reaches has opened
    bool hostile_ = true;                       // the texts typed are hostile ones (else plain ones)
    fs::path folder_;
    ScriptFile script_;
    long* counter_;
    std::mt19937_64 random_;
    std::optional<monkey::Watchdog> watchdog_;  // on the run's thread, from its first action
};

bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--keep") {
            o.keep = true;
            continue;
        }
        if (a == "--twin") {
            o.twin = true;
            continue;
        }
        if (a == "--every-window") {
            o.everyWindow = true;
            continue;
        }
        if (a == "--until-found") {
            o.untilFound = true;
            continue;
        }
        if (a == "--replay" && i + 1 < argc) {
            o.replay = argv[++i];
            return true;
        }
        if (i + 1 >= argc) return false;
        const char* v = argv[++i];
        if (a == "--seed") o.seed = std::strtoull(v, nullptr, 10);
        else if (a == "--runs") o.runs = std::strtol(v, nullptr, 10);
        else if (a == "--actions") o.actions = std::strtol(v, nullptr, 10);
        else if (a == "--timeout") o.timeout = std::strtod(v, nullptr);
        else if (a == "--jobs") o.jobs = static_cast<int>(std::strtol(v, nullptr, 10));
        else if (a == "--out") o.out = v;
        else if (a == "--qt") o.qtShare = static_cast<int>(std::strtol(v, nullptr, 10));
        else if (a == "--plan") o.plan = static_cast<int>(std::strtol(v, nullptr, 10));
        else return false;
    }
    return o.runs > 0 && o.actions > 0 && o.timeout > 0 && o.jobs > 0 && o.qtShare >= 0 && o.qtShare <= 100 &&
           o.plan >= -1 && o.plan < static_cast<int>(std::size(kPlans));
}

// Plays a script through the Qt front end in a fresh folder, as a run of the campaign acts.
int replay(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::cerr << "qelm-monkey: cannot read " << file.string() << "\n";
        return 2;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<qelm::scenario::ParseError> errors;
    const auto lines = qelm::scenario::parseWithIncludes(text, file.parent_path(), errors);
    for (const auto& e : errors) std::cout << qelm::scenario::where(e.file, e.line) << ": " << e.message << "\n";
    if (!errors.empty()) return 2;
    const fs::path folder = fs::temp_directory_path() / ("qelm-monkey-replay-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    qelm::scenario::Result result;
    {
        const auto qtApp = qtApplication();
        qelm::scenario::Session session(folder, file.parent_path(), std::cout);
        QtDriver driver(session, std::cout);
        bool ran = true;
        for (const auto& line : lines) {
            if (driver.play(line, result)) continue;
            ran = false;
            break;
        }
        if (ran) session.end(result);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    std::cout << result.passed << " passed, " << result.failed << " failed\n";
    return result.failed == 0 && result.completed ? 0 : 1;
}

std::string describe(int status) {
    if (WIFSIGNALED(status)) return "the program died of signal " + std::to_string(WTERMSIG(status));
    switch (WEXITSTATUS(status)) {
        case kRunHang: return "an action hung";
        case kRunError: return "an action ended in an error";
        case kRunParted: return "the headless program parted from the program behind the Qt widgets";
        case kRunStale: return "a text shows what the rules do not give for the row its window names";
        default:
            return "the program ended with status " + std::to_string(WEXITSTATUS(status)) + " (a sanitiser report?)";
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseOptions(argc, argv, o)) {
        std::cerr << "usage: qelm-monkey [--seed S] [--runs N] [--actions N] [--timeout SECONDS] [--jobs J] [--out "
                     "DIR] [--keep] [--qt PERCENT] [--twin] [--every-window] [--until-found] [--plan P]\n"
                     "       qelm-monkey --replay FILE\n";
        return 2;
    }
    if (!o.replay.empty()) return replay(o.replay);
    // Every window of the table of windows opened again is left and opened again on the path.
    for (const qelm::scenario::Reopening& row : qelm::scenario::reopenings()) {
        if (std::none_of(std::begin(kGuide), std::end(kGuide),
                         [&](const GuideMove& m) { return m.window == row.window && m.line == "@reopen"; })) {
            std::cerr << "qelm-monkey: the guided path has no \"@reopen\" move in " << row.window << "\n";
            return 2;
        }
    }
    const fs::path runs = fs::absolute(o.out) / "runs", findings = fs::absolute(o.out) / "findings";
    fs::create_directories(runs);
    fs::create_directories(findings);

    // One action counter per job slot, shared with the children.
    const std::size_t slotBytes = sizeof(long) * kSlotCounts;
    auto* counters = static_cast<long*>(::mmap(nullptr, slotBytes * static_cast<std::size_t>(o.jobs),
                                               PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (counters == MAP_FAILED) return 2;
    long actions = 0, found = 0, qtRuns = 0, parted = 0, started = 0;
    std::vector<long> perWindow(kMaxWindows, 0);
    const auto begun = std::chrono::steady_clock::now();
    struct Child {
        std::uint64_t seed;
        int slot;
    };
    std::map<pid_t, Child> children;
    std::vector<int> freeSlots;
    for (int s = o.jobs - 1; s >= 0; --s) freeSlots.push_back(s);
    long next = 0, ended = 0;

    auto base = [&](std::uint64_t seed) { return runs / ("seed-" + std::to_string(seed)); };
    while ((next < o.runs && !(o.untilFound && found > 0)) || !children.empty()) {
        while (next < o.runs && !(o.untilFound && found > 0) && !freeSlots.empty()) {
            const std::uint64_t seed = o.seed + static_cast<std::uint64_t>(next++);
            const int slot = freeSlots.back();
            freeSlots.pop_back();
            long* slotCounts = counters + static_cast<std::ptrdiff_t>(slot) * kSlotCounts;
            std::fill(slotCounts, slotCounts + kSlotCounts, 0L);
            ++started;
            std::cout.flush();
            const pid_t pid = ::fork();
            if (pid == 0) {
                const fs::path folder = base(seed).string() + ".work";
                fs::remove_all(folder);
                fs::create_directories(folder);
                const int log = ::open((base(seed).string() + ".log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (log >= 0) {
                    ::dup2(log, 1);
                    ::dup2(log, 2);
                }
                Run run(o, seed, folder, base(seed).string() + ".scn", slotCounts);
                std::_Exit(run.go());
            }
            if (pid < 0) return 2;
            children[pid] = {seed, slot};
            if (throughQt(o, seed)) ++qtRuns;
        }
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, 0);
        if (pid < 0) break;
        const Child child = children.at(pid);
        children.erase(pid);
        const long* slotCounts = counters + static_cast<std::ptrdiff_t>(child.slot) * kSlotCounts;
        actions += slotCounts[0];
        for (int w = 0; w < kMaxWindows; ++w) perWindow[static_cast<std::size_t>(w)] += slotCounts[1 + w];
        freeSlots.push_back(child.slot);
        const std::string b = base(child.seed).string();
        std::error_code ignored;
        fs::remove_all(b + ".work", ignored);
        fs::remove_all(b + ".work.twin", ignored);
        if (++ended % 100 == 0)
            std::cout << ended << " runs, " << actions << " actions, " << found << " findings (" << parted
                      << " where the twins parted) so far" << std::endl;
        if (WIFEXITED(status) && WEXITSTATUS(status) == kRunClean) {
            if (!o.keep) {
                fs::remove(b + ".scn", ignored);
                fs::remove(b + ".log", ignored);
            }
            continue;
        }
        ++found;
        std::string what = describe(status);
        if (WIFEXITED(status) && (WEXITSTATUS(status) == kRunParted || WEXITSTATUS(status) == kRunStale)) {
            if (WEXITSTATUS(status) == kRunParted) ++parted;
            if (const std::string key = twin::firstPartedKey(b + ".scn"); !key.empty()) what += " at " + key;
        } else {
            std::ofstream script(b + ".scn", std::ios::app);
            script << "# finding: " << what << " on the last action above\n"
                   << "# the script reproduces it when it crashes, hangs or fails before this check\n"
                   << "expect mainWindow open\n";
        }
        const fs::path target = findings / ("seed-" + std::to_string(child.seed));
        fs::rename(b + ".scn", target.string() + ".scn", ignored);
        fs::rename(b + ".log", target.string() + ".log", ignored);
        std::cout << "finding: seed " << child.seed << ": " << what << ": " << target.string() << ".scn\n";
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    // The actions each window got, and the windows none reached.
    const auto catalogue = qelm::windowCatalogue();
    std::vector<std::string> unreached;
    std::cout << "actions per window:";
    for (std::size_t w = 0; w < catalogue.size() && w < perWindow.size(); ++w) {
        const std::string name(catalogue[w].window.name);
        std::cout << (w % 4 == 0 ? "\n  " : "  ") << name << " " << perWindow[w];
        if (perWindow[w] == 0) unreached.push_back(name);
    }
    std::cout << "\n";
    std::cout << started << " runs (" << qtRuns << " through the Qt front end" << (o.twin ? ", each with its twin" : "")
              << "), " << actions << " actions, " << found << " findings (" << parted << " where the twins parted)\n"
              << "in " << static_cast<long>(seconds) << " s ("
              << static_cast<long>(static_cast<double>(actions) / (seconds > 0 ? seconds : 1)) << " actions/s)\n";
    if (o.everyWindow && !unreached.empty()) {
        std::cout << "no action reached " << unreached.size() << " window" << (unreached.size() == 1 ? "" : "s") << ":";
        for (const std::string& name : unreached) std::cout << " " << name;
        std::cout << "\n";
        return 1;
    }
    return found == 0 ? 0 : 1;
}
