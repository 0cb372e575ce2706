/*
 * Plays short scenario scripts through the runner and checks both the counts it returns and the
 * report it writes. A test hands its script text to the fixture's play(), which runs it and gives
 * back a Result; the test then compares completed, passed and failed, and searches the shared
 * stream for report lines. Two kinds of trouble are told apart throughout: a failed check is
 * counted and the script goes on, while an error stops it and leaves completed false. Since play()
 * empties the stream first, a report has to be read before the next script is played.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/app.h"
#include "rules/race_class_identity.h"
#include "rules/races.h"
#include "rules/rules_tables.h"
#include "scenario.h"
#include "test_folder.h"

namespace {

namespace fs = std::filesystem;
using qelm::scenario::run;

// Googletest builds a fresh fixture for each TEST_F, so tests share neither folder nor report;
// several scripts played within one test share both.
class RunnerTest : public ::testing::Test {
protected:
    // Runs the script with the one test folder given for both folder arguments, so files a test
    // puts there and files the script names are in the same place.
    qelm::scenario::Result play(const std::string& script) {
        // Without this, text reported by an earlier script of the same test could satisfy a later
        // search.
        out.str("");
        return run(script, folder, folder, out);
    }

    // Has to stay declared before folder: members are initialised in declaration order, and folder
    // takes its path from this one.
    const qelm::testing::TestFolder own{"runner"};
    const fs::path folder = own.path();
    std::ostringstream out;
};

TEST_F(RunnerTest, MalformedLinesAreReportedWithTheirNumbersBeforeAnythingRuns) {
    auto r = play("start\nexpect mainWindow text \"open\n# fine\nexpect x text \"\\q\"\n");
    EXPECT_FALSE(r.completed);
    // One failure for each malformed line: parsing goes on after the first bad line, so a script's
    // mistakes are all reported together.
    EXPECT_EQ(r.failed, 2);
    EXPECT_NE(out.str().find("line 2: error: unclosed text"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("line 4: error: unknown escape"), std::string::npos) << out.str();
}

TEST_F(RunnerTest, UnknownNamesAndCommandsStopTheScriptAtTheirLine) {
    // Each entry holds a single mistake: an unknown control, command, value name or state, then a
    // spin direction, a zero count, a count in letters and a word too many, and last a click with
    // no start before it.
    const char* scripts[] = {
        "start\nclick NoSuchButton\n",
        "start\nfrobnicate\n",
        "start\nexpect value noSuchField \"1\"\n",
        "start\nexpect PushButton18 shiny\n",
        "start\nspin PushButton18 sideways\n",
        "start\nspin PushButton18 up 0\n",
        "start\nspin PushButton18 up two\n",
        "start\nspin PushButton18 up 2 3\n",
        "click PushButton18\n",
    };
    for (const char* script : scripts) {
        auto r = play(script);
        EXPECT_FALSE(r.completed) << script;
        // Exactly one, since the script stops at its first error and none of these scripts makes a
        // check before it.
        EXPECT_EQ(r.failed, 1) << script;
        EXPECT_NE(out.str().find("error"), std::string::npos) << script;
    }
}

TEST_F(RunnerTest, ChecksCountPassedAndFailed) {
    auto r = play(
        "start\n"
        "expect mainWindow open\n"
        "expect PushButton18 text \"Step Two\"\n"
        "expect value characterLevel \"1\"\n"
        "expect value characterLevel \"2\"\n");
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(r.passed, 2);
    EXPECT_EQ(r.failed, 2);
    EXPECT_NE(out.str().find("line 3: failed"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("line 5: failed"), std::string::npos) << out.str();
}

// A window's record of working values that `expect value` cannot read (left out of
// ModuleWorkRecords) fails the script that made it, at its end, naming the record.
struct StrayWork {
    static constexpr qelm::Lifetime lifetime = qelm::Lifetime::character;
    int strayCount = 0;
};

TEST_F(RunnerTest, ARecordTheRunnerCannotReadFailsTheScript) {
    // The run without the stray record is the control: the same script must then end with no
    // failure, so the failure in the other run can come only from the record.
    for (bool stray : {false, true}) {
        out.str("");
        qelm::scenario::Session session(folder, folder, out);
        // Registered before any line is played, because the loop below plays `start` as its first
        // line.
        if (stray) session.beforeStart([](qelm::App& app) { ++app.work<StrayWork>().strayCount; });
        qelm::scenario::Result r;
        std::vector<qelm::scenario::ParseError> errors;
        for (const qelm::scenario::Line& line : qelm::scenario::parse("start\nexpect mainWindow open\n", errors))
            session.play(line, r);
        // The counts are read only after this call, since the unreadable record is reported when
        // the session ends and not by a line of the script.
        session.end(r);
        EXPECT_EQ(r.failed, stray ? 1 : 0) << out.str();
        // Compared with stray in both directions: the message must be there with the record and
        // must not be there without it.
        EXPECT_EQ(out.str().find("StrayWork, which expect value cannot read") != std::string::npos, stray) << out.str();
    }
}

TEST_F(RunnerTest, ActionsOnWindowsNotOnScreenAreErrors) {
    auto r = play("start\nclose tapestryWindow\n");
    EXPECT_FALSE(r.completed);
    // The queued OK answers the question PushButton25 raises and the program ends, so the click
    // after it has nothing left to act on. With Cancel queued instead, the main window stays open,
    // as a later test checks.
    r = play("start\nanswer OK\nclick PushButton25\nclick PushButton18\n");
    EXPECT_FALSE(r.completed);
    EXPECT_NE(out.str().find("the program has ended"), std::string::npos) << out.str();
}

// The parts of a script one after the other. (Joined with +, some of them set off a false
// -Warray-bounds of GCC 12 inside std::string when compiled with a precompiled header.)
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string script;
    // Appends into one string, so the parts need to live only for the length of the call.
    for (std::string_view part : parts) script += part;
    return script;
}

// Step Two's ability window with the 3d6 method chosen, ready to roll.
const char* kReadyToRoll =
    "write \"prefer.vgf\" \"1\\n0\\n4\\n1\\n3\\n65\\n4\\n18\\n\"\n"
    "start\nclick PushButton18\nchoose List49 \"Elf\"\nclick PushButton61\nclick PushButton27\nclick Radio99\n";

TEST_F(RunnerTest, DiceGiveTheNextDrawsInOrderBeforeTheGeneratorGoesOn) {
    // Each die is followed by a stir: a draw of its rounds, then four draws of 1..50 a round.
    const std::string stir = " 1 50 50 50 50 ";
    for (const char* where : {"before", "after"}) {
        // The values are taken in order: 6, its five stir values, 5, its five stir values, then 4.
        // No stir follows the 4, so the queue runs out there and the generator supplies the rest.
        // The score is 6 + 5 + 4 = 15.
        std::string dice = "dice 6" + stir + "5" + stir + "4\n";
        // The same dice line is put ahead of `start` or after the whole setup; a queue filled
        // before the program starts has to survive the start.
        std::string script = std::string(where) == "before" ? dice + kReadyToRoll : kReadyToRoll + dice;
        auto r = play(script + "click PushButton81\nexpect EditText948 text \"15\"\n");
        EXPECT_TRUE(r.completed) << where << out.str();
        // This also shows that all thirteen queued values were drawn, because leftover dice would
        // count as a failure.
        EXPECT_EQ(r.failed, 0) << where << out.str();
        EXPECT_EQ(r.passed, 1) << where;
    }
}

TEST_F(RunnerTest, ADiceValueOutsideItsDrawFailsAtTheActionThatDrewIt) {
    auto r = play(joined({kReadyToRoll, "dice 7\nexpect value rollsRemaining \"3\"\nclick PushButton81\n"}));
    EXPECT_FALSE(r.completed);
    EXPECT_NE(out.str().find("line 10: error: dice value 7 is outside 1 to 6"), std::string::npos) << out.str();
}

// `dice class "NAME"` and `dice race "NAME"` queue the values that make Generate! draw the
// class and the race named, wherever their rows stand: the class by its row, the race under the
// logic chosen when the line is read, for "Use Logic" among the races of the class chosen in the
// generator's list or, with "Any" chosen, of the class queued by name before it.
TEST_F(RunnerTest, NamedDiceDrawTheClassAndTheRaceNamed) {
    // One generated character: the first three members are spliced into the script, the last two
    // are what it must produce.
    struct Case {
        // A row number of List889, written without quotes: 1 is "Use Logic" and 2 is "Complete
        // Randomization".
        const char* logic;
        // A row's text in List891. With "Any" the class is left to the draw, so those cases also
        // queue a class by name.
        const char* classRow;
        // Carries its own quotes because it may name a class and a race on one line; the class
        // must then come first, as the race can depend on it.
        const char* dice;
        const char* race;
        const char* classCode;
    };
    const Case cases[] = {
        {"1", "Fighter", "race \"Dwarf\"", "Dwarf", "f"},
        {"1", "Any", "class \"Wizard\" race \"Gnome\"", "Gnome", "w"},
        {"2", "Any", "class \"Monk\" race \"Halfling\"", "Halfling", "m"},
        {"2", "Paladin", "race \"Half Orc\"", "Half Orc", "p"},
    };
    for (const Case& c : cases) {
        // Queued values are used in order, so the eighteen plain dice are drawn before the named
        // class and race. Were the named line put first, its values would go to the wrong draws.
        auto r = play(joined({"start\nclick PushButton28\nchoose List889 ", c.logic, "\nchoose List891 \"", c.classRow,
                              "\"\ndice 6 6 6 5 5 5 4 4 4 3 3 3 2 2 2 1 1 1\ndice ", c.dice,
                              "\nclick PushButton887\nexpect value raceName \"", c.race,
                              "\"\nexpect value classCode \"", c.classCode, "\"\n"}));
        EXPECT_TRUE(r.completed) << c.dice << "\n" << out.str();
        EXPECT_EQ(r.failed, 0) << c.dice << "\n" << out.str();
        EXPECT_EQ(r.passed, 2) << c.dice;
    }

    // What no draw can give, and a race before the draw it is for is known, are errors.
    const std::string generator = "start\nclick PushButton28\n";
    const std::pair<std::string, const char*> errors[] = {
        {"dice class \"Warlock\"\n", "line 1: error: no class is named \"Warlock\""},
        {"dice race \"Human\"\n", "line 1: error: dice race comes after start"},
        {generator + "dice race \"Orc\"\n", "line 3: error: no race is named \"Orc\""},
        {generator + "dice race \"Human\"\n", "line 3: error: dice race needs a logic chosen in the generator's list"},
        {generator + "choose List889 1\ndice race \"Human\"\n",
         "line 4: error: dice race under \"Use Logic\" needs the class"},
        {generator + "choose List889 1\nchoose List891 \"Barbarian\"\ndice race \"Elf\"\n",
         "line 5: error: \"Elf\" is never drawn for a Barbarian under \"Use Logic\""},
        {generator + "choose List889 2\ndice race \"Other\"\n",
         "line 4: error: \"Other\" is never drawn under \"Complete Randomization\""},
    };
    for (const auto& [script, report] : errors) {
        auto r = play(script);
        EXPECT_FALSE(r.completed) << script;
        EXPECT_NE(out.str().find(report), std::string::npos) << script << "\n" << out.str();
    }
}

TEST_F(RunnerTest, ScriptsThatCheckNothingOrLeaveQueuedValuesUnusedFail) {
    // A script that plays to its end and fails only there, with the reason the report must give.
    struct Case {
        const char* script;
        const char* why;
    } cases[] = {
        {"start\nclick PushButton18\n", "the script holds no check"},
        {"start\nanswer OK\nexpect mainWindow open\n", "1 queued answer was never used"},
        {"start\nprinter OK\nprinter Cancel\nexpect mainWindow open\n", "2 queued printer answers were never used"},
        {"start\nfont \"Serif\" 12\nexpect mainWindow open\n", "1 queued font answer was never used"},
        {"dice 3\nstart\nexpect mainWindow open\n", "1 queued dice value was never used"},
        {"start\ndice 3 4\nexpect mainWindow open\n", "2 queued dice values were never used"},
    };
    for (const auto& c : cases) {
        auto r = play(c.script);
        EXPECT_TRUE(r.completed) << c.script;
        // The checks in these scripts pass, so the one failure is the closing one. It is counted
        // once for a kind of queue, not once for each value: two unused dice still make failed 1.
        EXPECT_EQ(r.failed, 1) << c.script << out.str();
        EXPECT_NE(out.str().find(c.why), std::string::npos) << c.script << out.str();
    }
    // Used answers leave nothing behind.
    auto r = play("start\nanswer Cancel\nclick PushButton25\nexpect mainWindow open\n");
    // PushButton25 takes the queued Cancel and the main window stays open, so neither the check
    // nor the end of the script has anything to report.
    EXPECT_EQ(r.failed, 0) << out.str();
}

TEST_F(RunnerTest, TabClicksTheKthItemAlsoWhenItIsSelected) {
    std::string toStepTwo = std::string(kReadyToRoll);
    // The first tab is selected when Step Two opens; clicking it still chooses its class.
    const std::string fighter = std::to_string(qelm::classRowNumber(qelm::ClassCode::Fighter));
    // Six checks, of which the last is wrong on purpose: the Fighter's tab is selected by then,
    // not tab 1. The empty class name before the first `tab` and the first class after it show
    // that the click acted although the tab was already selected.
    auto r = play(toStepTwo + "expect value className \"\"\nexpect TabControl105 tab 1\ntab TabControl105 1\n" +
                  "expect value className \"" + std::string(qelm::kClassNames[0]) + "\"\ntab TabControl105 " + fighter +
                  "\nexpect value className \"Fighter\"\nexpect TabControl105 tab " + fighter +
                  "\nexpect TabControl105 tab 1\n");
    EXPECT_TRUE(r.completed) << out.str();
    EXPECT_EQ(r.failed, 1) << out.str();
    EXPECT_EQ(r.passed, 5);
    EXPECT_NE(out.str().find("failed: TabControl105 has tab " + fighter + " selected"), std::string::npos) << out.str();
    // Tabs are numbered from 1, so the count plus one is the first number with no tab.
    const std::string pastTheLast = std::to_string(qelm::kClassCount + 1);
    r = play(toStepTwo + "tab TabControl105 " + pastTheLast + "\n");
    EXPECT_FALSE(r.completed);
    EXPECT_NE(out.str().find("tab " + pastTheLast + " is not in TabControl105"), std::string::npos) << out.str();
}

TEST_F(RunnerTest, ChooseZeroTakesTheChoiceAwayWithoutAClick) {
    // Rows are numbered from 1, which leaves 0 free to mean no row, both in `choose` and in
    // `expect ... chosen`.
    auto r = play(
        "start\nclick PushButton18\nchoose List49 2\nexpect List49 chosen 2\n"
        "choose List49 0\nexpect List49 chosen 0\nexpect no message\n");
    EXPECT_EQ(r.failed, 0) << out.str();
    EXPECT_EQ(r.passed, 3);
}

// A list's rows are found by their text: `choose NAME "TEXT"` chooses the first row that reads
// it, `expect NAME chosen "TEXT"` reads the chosen row, `expect NAME rows "TEXT" N` counts the
// rows that read it and `expect NAME row last "TEXT"` reads the last row, however many there
// are. A text no row reads is an error, not a choice.
TEST_F(RunnerTest, ListRowsAreFoundByTheirText) {
    // The distance from the start of the table is counted from 0 and the script's rows from 1,
    // hence the + 1. Computing it keeps the test right if the races are reordered.
    const std::string halfElf = std::to_string(qelm::raceRow(qelm::Race::HalfElf) - qelm::kRaceRows.data() + 1);
    auto r = play(
        "write \"prefer.vgf\" \"1\\n0\\n4\\n1\\n25\\n65\\n4\\n18\\n\"\n"
        "start\nclick PushButton18\nchoose List49 \"Half Elf\"\nexpect List49 chosen " +
        halfElf +
        "\n"
        "expect List49 chosen \"Half Elf\"\nexpect value raceName \"Half Elf\"\n"
        "expect List49 rows \"Other\" 1\nexpect List49 rows \"Orc\" 0\nexpect List49 row last \"Other\"\n"
        "expect List49 chosen \"Elf\"\nexpect List49 rows \"Human\" 2\nexpect List49 row last \"Human\"\n");
    EXPECT_TRUE(r.completed) << out.str();
    EXPECT_EQ(r.passed, 6) << out.str();
    EXPECT_EQ(r.failed, 3) << out.str();
    EXPECT_NE(out.str().find("line 11: failed: List49 has \"Half Elf\" chosen"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("line 12: failed: List49 has 1 rows reading \"Human\""), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("line 13: failed: List49 row last is \"Other\""), std::string::npos) << out.str();

    r = play("start\nclick PushButton18\nexpect List49 chosen \"Human\"\nchoose List49 \"Orc\"\n");
    EXPECT_FALSE(r.completed);
    EXPECT_NE(out.str().find("line 3: failed: List49 has no row chosen"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("line 4: error: no row of List49 reads \"Orc\""), std::string::npos) << out.str();
}

// Step Two's point allocation with a pool of 5, one point a step.
const char* kPointAllocation =
    "write \"prefer.vgf\" \"1\\n0\\n4\\n1\\n25\\n5\\n4\\n18\\n\"\n"
    "start\nclick PushButton18\nchoose List49 \"Halfling\"\nclick PushButton61\nclick PushButton27\nclick Radio956\n";

TEST_F(RunnerTest, SpinRepeatsAsManyTimesAsItsCountSays) {
    // Writes the same spins in one of two forms: for 3 steps, either a single line ending in 3 or
    // three lines without a count.
    auto spins = [](const char* name, const char* way, int times, bool counted) {
        std::string lines;
        if (counted) return "spin " + std::string(name) + " " + way + " " + std::to_string(times) + "\n";
        for (int k = 0; k < times; ++k) lines += "spin " + std::string(name) + " " + way + "\n";
        return lines;
    };
    // The same spins written with counts and as single lines check the same; past the pool
    // each further step is refused on its own, as single spins are.
    for (bool counted : {true, false}) {
        // The pool of 5 step by step: three up on UpDown961 leave 2, one down gives back 3, one up
        // on UpDown962 leaves 2. Of the five asked of UpDown963 only two can be paid for, so it
        // stops at position 2 with 0 left.
        auto r =
            play(std::string(kPointAllocation) + spins("UpDown961", "up", 3, counted) +
                 "expect UpDown961 position 3\nexpect abilityPointsLeftText text \"2\"\n" +
                 spins("UpDown961", "down", 1, counted) + "expect UpDown961 position 2\n" +
                 spins("UpDown962", "up", 1, counted) + spins("UpDown963", "up", 5, counted) +
                 "expect UpDown962 position 1\nexpect UpDown963 position 2\nexpect abilityPointsLeftText text \"0\"\n");
        EXPECT_EQ(r.failed, 0) << out.str();
        EXPECT_EQ(r.passed, 6) << counted;
    }
}

TEST_F(RunnerTest, PositionsAndFileExistence) {
    // `write` also makes the folders in the path. Of the five checks, three hold, the missing file
    // only fails, and asking a push button for a position is an error; it stands last because
    // nothing after it would be played.
    auto r = play(joined({"write \"sub/dir/a.txt\" \"x\"\n", kReadyToRoll,
                          "expect UpDown961 position 0\nexpect file \"sub/dir/a.txt\" exists\n"
                          "expect file \"sub/none.txt\" exists\nexpect ProgressBar897 position 0\n"
                          "expect PushButton81 position 0\n"}));
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.passed, 3) << out.str();
    EXPECT_NE(out.str().find("failed: no file sub/none.txt"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("PushButton81 is neither a progress bar nor an up-down"), std::string::npos) << out.str();
}

TEST_F(RunnerTest, IncludedFilesPlayInPlaceAndReportsNameTheirFileAndLine) {
    // Each case writes its files (path, text) into the script's folder, then plays the script.
    struct Case {
        // Printed with a failed expectation to tell which case it was.
        const char* what;
        // Paths are relative to the test folder; an empty list leaves that folder empty.
        std::vector<std::pair<const char*, const char*>> files;
        const char* script;
        bool completed;
        // Expected counts over the script and its included files together, an error counting as
        // one failure.
        int passed, failed;
        const char* report;  // the start of a line the report must hold
    } cases[] = {
        {"plain include",
         {{"shared/start.scn", "start\nexpect mainWindow open\n"}},
         "include \"shared/start.scn\"\nexpect value characterLevel \"2\"\n",
         true,
         1,
         1,
         "line 2: failed: value characterLevel"},
        {"nested include, found from the including file's folder",
         {{"shared/outer.scn", "# the outer file\ninclude \"inner/start.scn\"\nclick PushButton18\n"},
          {"shared/inner/start.scn", "start\n"}},
         "include \"shared/outer.scn\"\nexpect List49 rows 1\nexpect value characterLevel \"1\"\n",
         true,
         1,
         1,
         "line 2: failed: List49 has"},
        {"missing file",
         {},
         "start\ninclude \"shared/none.scn\"\nexpect mainWindow open\n",
         false,
         0,
         1,
         "line 2: error: cannot read included file shared/none.scn"},
        {"include cycle",
         {{"shared/a.scn", "start\ninclude \"b.scn\"\n"}, {"shared/b.scn", "\ninclude \"a.scn\"\n"}},
         "include \"shared/a.scn\"\nexpect mainWindow open\n",
         false,
         0,
         1,
         "shared/b.scn line 2: error: include cycle: shared/a.scn is already being included"},
        {"a file that includes itself",
         {{"self.scn", "include \"self.scn\"\n"}},
         "include \"self.scn\"\nstart\nexpect mainWindow open\n",
         false,
         0,
         1,
         "self.scn line 1: error: include cycle: self.scn is already being included"},
        {"include without a quoted name",
         {},
         "include shared/a.scn\nstart\nexpect mainWindow open\n",
         false,
         0,
         1,
         "line 1: error: include takes one quoted file name"},
        {"syntax error inside an included file",
         {{"shared/bad.scn", "start\n\nexpect mainWindow text \"open\n"}},
         "include \"shared/bad.scn\"\nexpect mainWindow open\n",
         false,
         0,
         1,
         "shared/bad.scn line 3: error: unclosed text"},
        {"error while playing an included file",
         {{"shared/click.scn", "start\n# a comment\nclick NoSuchButton\n"}},
         "include \"shared/click.scn\"\nexpect mainWindow open\n",
         false,
         0,
         1,
         "shared/click.scn line 3: error: unknown name NoSuchButton"},
        {"failed check inside an included file",
         {{"shared/check.scn", "start\nexpect mainWindow hidden\n"}},
         "include \"shared/check.scn\"\nexpect mainWindow open\n",
         true,
         1,
         1,
         "shared/check.scn line 2: failed: mainWindow is open"},
    };
    for (const auto& c : cases) {
        // The cases reuse names such as shared/a.scn, so a file left by an earlier case could be
        // found by one that expects it missing or different.
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& [path, text] : c.files) {
            // An output stream does not create folders, so the ones in the path have to exist
            // before the file is opened.
            fs::create_directories((folder / path).parent_path());
            // The temporary stream is closed at the end of this statement, so the text is in the
            // file before the script is played.
            std::ofstream(folder / path) << text;
        }
        auto r = play(c.script);
        EXPECT_EQ(r.completed, c.completed) << c.what << "\n" << out.str();
        EXPECT_EQ(r.passed, c.passed) << c.what << "\n" << out.str();
        EXPECT_EQ(r.failed, c.failed) << c.what << "\n" << out.str();
        EXPECT_NE(("\n" + out.str()).find(std::string("\n") + c.report), std::string::npos) << c.what << "\n"
                                                                                            << out.str();
    }
}

}  // namespace
