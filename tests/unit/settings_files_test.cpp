// Reading and writing the DM settings files: "prefer.vgf" (restrictions) and "pref.vgf"
// (password).

#include <gtest/gtest.h>
#include <sodium.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "app/app.h"
#include "character/state.h"
#include "child_process.h"
#include "files/files.h"
#include "settings/dm_preferences.h"
#include "settings/dm_restrictions.h"
#include "settings/password_change.h"
#include "settings/password_entry.h"
#include "settings/password_lock.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "support/failing_device.h"
#include "support/headless_platform.h"
#include "test_folder.h"
#include "toolkit/toolkit.h"

namespace qelm {
namespace {

namespace fs = std::filesystem;

class SettingsFolder : public ::testing::Test {
protected:
    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) {
        std::ifstream in(folder / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // What the DM is told on typing `password` at each password window, each in a run of its
    // own: "Validate" of the change window that "Change Password" opens, then OK of the Enter
    // Password window that "Set Preferences / Restricitions" opens. Each is the last message
    // shown ("title: text"), or "opened" when the preferences opened without a word.
    std::array<std::string, 2> answersTo(const std::string& password) {
        std::array<std::string, 2> said;
        auto shown = [this] {
            return platform.messages.empty() ? std::string("(nothing)")
                                             : platform.messages.back().title + ": " + platform.messages.back().text;
        };
        {
            platform.messages.clear();
            App app(platform, folder);
            startProgram(app);
            app.ui.openWindow(mainWindow);
            app.ui.userClick(mainWindowControls.changePasswordItem);
            if (!app.ui.userType(passwordChangeControls.oldPasswordBox, password))
                return {"(old password box disabled)"};
            app.ui.userClick(passwordChangeControls.validateButton);
            said[0] = shown();
        }
        {
            platform.messages.clear();
            App app(platform, folder);
            startProgram(app);
            app.ui.openWindow(mainWindow);
            app.ui.userClick(mainWindowControls.dmPreferencesItem);
            app.ui.userType(passwordEntryControls.passwordBox, password);
            app.ui.userClick(passwordEntryControls.okButton);
            said[1] = app.ui.isOpen(dmPreferencesWindow) && platform.messages.empty() ? "opened" : shown();
        }
        return said;
    }

    const testing::TestFolder own{"settings"};
    fs::path folder = own.path();  // "." in a child process that left root (leaveRoot)
    tk::HeadlessPlatform platform;
};

// What both password windows say of a "pref.vgf" that cannot be read or checked, and why.
std::string uncheckedPassword(const std::string& why) {
    return "Unable to Check Password: The password cannot be checked: " + why +
           ". Removing \"pref.vgf\" from the working folder sets the password back to none, and \"Change "
           "Password\" can then set a new one.";
}
// The same of a "pref.vgf" that is another user's, `owner`, in a folder the DM may not remove it from.
std::string othersUncheckedPassword(const std::string& why, const std::string& owner) {
    return "Unable to Check Password: The password cannot be checked: " + why +
           " (\"pref.vgf\" is the file of the user " + owner +
           "). You may not remove it from the working folder: please ask the user " + owner +
           ", whose file it is, to remove it (which sets the password back to none), or start the program in a folder "
           "of your own.";
}
const std::array<std::string, 2> kRightPassword = {"Password Correct: Password Correct", "opened"};

// --- the restrictions file ----------------------------------------------------------------

TEST(RestrictionLine, TakesTheNumberAtTheStartOfTheLine) {
    struct Case {
        const char* line;
        double value;
    };
    const Case cases[] = {
        {"12", 12},   {"-3", -3},       {"+7", 7},   {"  42", 42}, {"\t5", 5}, {"18 ranks", 18},
        {"2.5", 2.5}, {"-0.25", -0.25}, {".5", 0.5}, {"65\r", 65}, {"", 0},    {"abc", 0},
        {"-", 0},     {"x12", 0},       {"007", 7},  {"3.", 3},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(restrictionLineValue(c.line), c.value) << '"' << c.line << '"';
}

TEST_F(SettingsFolder, MissingFileGivesTheWindowsValues) {
    auto values = readRestrictionValues(folder / "prefer.vgf", 8);
    EXPECT_EQ(values, kRestrictionDefaults);
    EXPECT_EQ(kRestrictionDefaults, (std::array<double, 8>{1, 0, 4, 1, 25, 65, 4, 18}));
    EXPECT_FALSE(fs::exists(folder / "prefer.vgf"));  // reading writes nothing
}

TEST_F(SettingsFolder, ShortFileGivesDefaultsForTheLinesItLacks) {
    write("prefer.vgf", "0\n100\n7");
    auto values = readRestrictionValues(folder / "prefer.vgf", 8);
    EXPECT_EQ(values, (std::array<double, 8>{0, 100, 7, 1, 25, 65, 4, 18}));
}

TEST_F(SettingsFolder, ReadsOnlyTheLinesAskedFor) {
    write("prefer.vgf", "0\n1\n2\n3\n4\n5\n6\n7\n");
    EXPECT_EQ(readRestrictionValues(folder / "prefer.vgf", 6), (std::array<double, 8>{0, 1, 2, 3, 4, 5, 4, 18}));
    EXPECT_EQ(readRestrictionValues(folder / "prefer.vgf", 8), (std::array<double, 8>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// A file written by any editor reads as the lines it holds: lines ended by "\n", "\r\n" or a
// carriage return alone, after a byte-order mark or none.
TEST_F(SettingsFolder, AnyLineEndAndAByteOrderMarkAreRead) {
    const std::string bom = "\xEF\xBB\xBF";
    const char* const texts[] = {
        "1\r\n\r\nnone\r\n2\r\n30\r\n40\r\n5\r\n17\r\n",
        "1\r\rnone\r2\r30\r40\r5\r17\r",
        "1\n\rnone\r\n2\r30\n40\r\n5\r17",
    };
    for (const char* text : texts)
        for (const std::string& mark : {std::string(), bom}) {
            write("prefer.vgf", mark + text);
            EXPECT_EQ(readRestrictionValues(folder / "prefer.vgf", 8), (std::array<double, 8>{1, 0, 0, 2, 30, 40, 5, 17}))
                << (mark.empty() ? "" : "after a byte-order mark: ") << ::testing::PrintToString(std::string(text));
        }
    // Only at the start of the file is a byte-order mark none of the line's.
    write("prefer.vgf", "1\n" + bom + "7\n");
    EXPECT_EQ(readRestrictionValues(folder / "prefer.vgf", 2)[1], 0);
}

TEST_F(SettingsFolder, ReadingRefreshesTheFirstLinesOnlyAndCutsFractions) {
    write("prefer.vgf", "1\n2.75\n3\n2\n9.9\n50\n6\n15\n");
    App app(platform, folder);
    app.session.dmRestrictions.maxRanksPerSkill = 99;
    app.session.dmRestrictions.maxAbilityScore = 98;
    readDmRestrictions(app, 6);
    const DmRestrictions& r = app.session.dmRestrictions;
    EXPECT_EQ(r.allowOptionalRaces, 1);
    EXPECT_EQ(r.extraGold, 2);
    EXPECT_EQ(r.customRaceMaxModifier, 3);
    EXPECT_EQ(r.abilityMethods, 2);
    EXPECT_EQ(r.maxRerolls, 9);
    EXPECT_EQ(r.pointPool, 50);
    EXPECT_EQ(r.maxRanksPerSkill, 99);  // lines 7 and 8 not read
    EXPECT_EQ(r.maxAbilityScore, 98);
    readDmRestrictions(app, 8);
    EXPECT_EQ(r.maxRanksPerSkill, 6);
    EXPECT_EQ(r.maxAbilityScore, 15);
}

// Each value is kept as the DM wrote it, house rules the DM window cannot write included;
// only a value beyond 999,999 either side takes the nearer edge, and one that is no number
// reads 0.
TEST_F(SettingsFolder, ValuesAreKeptAsWrittenWithinTheLimit) {
    struct Case {
        const char* text;
        std::array<double, 8> values;
    };
    constexpr double kMax = kRestrictionLimit;
    const Case cases[] = {
        // House rules: no optional races, 20 gold less, a pool of 150, 12 ranks.
        {"0\n-20\n6\n2\n30\n150\n12\n25\n", {0, -20, 6, 2, 30, 150, 12, 25}},
        {"2\n10000\n1000\n4\n1000\n100\n10\n100\n", {2, 10000, 1000, 4, 1000, 100, 10, 100}},
        // At the limit and one beyond it.
        {"999999\n-999999\n999999\n-999999\n999999\n-999999\n999999\n-999999\n",
         {kMax, -kMax, kMax, -kMax, kMax, -kMax, kMax, -kMax}},
        {"1000000\n-1000000\n2147483647\n-2147483648\n99999999999999999999999999\n1e9\n999999.5\n-999999.5\n",
         {kMax, -kMax, kMax, -kMax, kMax, 1, kMax, -kMax}},
    };
    for (const Case& c : cases) {
        write("prefer.vgf", c.text);
        EXPECT_EQ(readRestrictionValues(folder / "prefer.vgf", 8), c.values) << c.text;
        App app(platform, folder);
        readDmRestrictions(app, 8);
        for (int line = 1; line <= 8; ++line)
            EXPECT_EQ(restrictionValue(app.session.dmRestrictions, line),
                      std::trunc(c.values[static_cast<std::size_t>(line - 1)]))
                << c.text;
    }
    EXPECT_EQ(holdRestrictionValue(std::nan("")), 0);
}

TEST_F(SettingsFolder, AnOverlongLineIsCutAndHeld) {
    write("prefer.vgf", "1\n" + std::string(5000, '9') + "\n4\n");
    EXPECT_EQ(readRestrictionValues(folder / "prefer.vgf", 8),
              (std::array<double, 8>{1, kRestrictionLimit, 4, 1, 25, 65, 4, 18}));
}

// A pipe, a device or a folder named "prefer.vgf" reads as a missing file, at once.
TEST_F(SettingsFolder, ASpecialRestrictionsFileReadsAsMissing) {
    ASSERT_EQ(::mkfifo((folder / "prefer.vgf").c_str(), 0600), 0);
    EXPECT_TRUE(child_process::finishesWithin(
        5, [&] { return readRestrictionValues(folder / "prefer.vgf", 8) == kRestrictionDefaults; }));
    fs::remove(folder / "prefer.vgf");
    fs::create_symlink("/dev/zero", folder / "prefer.vgf");
    EXPECT_TRUE(child_process::finishesWithin(
        5, [&] { return readRestrictionValues(folder / "prefer.vgf", 8) == kRestrictionDefaults; }));
}

TEST(RestrictionFormat, EightWholeNumbersEachEndedByALineEnd) {
    DmRestrictions r;
    for (int line = 1; line <= 8; ++line) setRestrictionValue(r, line, line * 11 - 20);
    EXPECT_EQ(formatRestrictions(r), "-9\n2\n13\n24\n35\n46\n57\n68\n");
    for (int line = 1; line <= 8; ++line) EXPECT_EQ(restrictionValue(r, line), line * 11 - 20);
}

// What the DM sets in the DM Preferences window, each control worked as a player works it,
// reaches its line's field when its handler runs and its line of the file on Save.
TEST_F(SettingsFolder, EachPreferencesControlFillsItsLine) {
    App app(platform, folder);
    startProgram(app);
    app.ui.openWindow(dmPreferencesWindow);
    app.ui.addItem(dmPreferencesControls.methodList, abilityMethodRows());
    for (int line = 1; line <= kRestrictionLines; ++line) {
        const RestrictionLine& row = kRestrictionRows[line - 1];
        switch (row.kind) {
            case LineControl::Check: EXPECT_TRUE(app.ui.userClick(row.control)); break;        // ticked at start
            case LineControl::ListRow: EXPECT_TRUE(app.ui.userChoose(row.control, 3)); break;  // enables the pool
            case LineControl::Edit:
                EXPECT_TRUE(app.ui.userType(row.control, std::to_string(line + 1))) << row.control;
                EXPECT_TRUE(app.ui.userClick(row.control)) << row.control;  // some store on a click
                break;
        }
    }
    EXPECT_EQ(app.session.dmRestrictions, (DmRestrictions{0, 3, 4, 3, 6, 7, 8, 9}));  // the box has no handler
    EXPECT_TRUE(app.ui.userClick(dmPreferencesControls.saveButton));
    EXPECT_EQ(read("prefer.vgf"), "0\n3\n4\n3\n6\n7\n8\n9\n");
    EXPECT_EQ(app.session.dmRestrictions, (DmRestrictions{0, 3, 4, 3, 6, 7, 8, 9}));
    EXPECT_TRUE(platform.messages.empty());
}

// The DM Preferences window opens showing the rules in force: the file read as Step Two reads
// it (a missing file or line at its built-in value, a line without a number 0, a fraction cut,
// a value beyond the limit at its edge, a house rule the window could not type kept whole),
// the method's row chosen and the point pool following it. Save then writes back the rules
// read, each in the form the window holds it.
TEST_F(SettingsFolder, ThePreferencesWindowShowsTheRulesInForce) {
    struct Case {
        const char* what;
        std::optional<std::string> file;
        std::array<std::string, kRestrictionLines> shown;  // the box's tick and the chosen row as numbers
        bool poolEnabled;
        std::string saved;
    };
    const Case cases[] = {
        {"no file", std::nullopt, {"1", "0", "4", "1", "25", "65", "4", "18"}, true, "1\n0\n4\n1\n25\n65\n4\n18\n"},
        {"two lines", "0\n5\n", {"0", "5", "4", "1", "25", "65", "4", "18"}, true, "0\n5\n4\n1\n25\n65\n4\n18\n"},
        {"house rules",
         "1\r\n-20\n4\nnone\n25\n150\n12\n18\n",
         {"1", "-20", "4", "0", "25", "150", "12", "18"},
         false,
         "1\n-20\n4\n0\n25\n150\n12\n18\n"},
        {"fractions and edges",
         "2\n7.9\n4\n3\n25\n65\n4\n2000000\n",
         {"0", "7", "4", "3", "25", "65", "4", "999999"},
         true,
         "0\n7\n4\n3\n25\n65\n4\n999999\n"},
        {"a byte-order mark and carriage returns alone",
         "\xEF\xBB\xBF"
         "0\r5\r2\r2\r3\r150\r2\r16\r",
         {"0", "5", "2", "2", "3", "150", "2", "16"},
         false,
         "0\n5\n2\n2\n3\n150\n2\n16\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(folder / "prefer.vgf");
        if (c.file) write("prefer.vgf", *c.file);
        App app(platform, folder);
        startProgram(app);
        app.ui.openWindow(dmPreferencesWindow);
        app.ui.addItem(dmPreferencesControls.methodList, abilityMethodRows());
        showRulesInForce(app);
        for (int line = 1; line <= kRestrictionLines; ++line) {
            const RestrictionLine& row = kRestrictionRows[line - 1];
            const std::string& shown = c.shown[static_cast<std::size_t>(line - 1)];
            switch (row.kind) {
                case LineControl::Check: EXPECT_EQ(app.ui.isChecked(row.control), shown == "1"); break;
                case LineControl::ListRow: EXPECT_EQ(std::to_string(app.ui.chosenRow(row.control)), shown); break;
                case LineControl::Edit: EXPECT_EQ(app.ui.text(row.control), shown) << row.control; break;
            }
        }
        EXPECT_EQ(app.ui.isEnabled(dmPreferencesControls.pointPoolBox), c.poolEnabled);
        EXPECT_TRUE(app.ui.userClick(dmPreferencesControls.saveButton));
        EXPECT_EQ(read("prefer.vgf"), c.saved);
        EXPECT_EQ(formatRestrictions(app.session.dmRestrictions), c.saved);
        EXPECT_TRUE(platform.messages.empty());
    }
}

// --- the password file -------------------------------------------------------------------------

// The password file read three ways, by its first line with text: no password (no file,
// nothing but blanks, the marker, a folder), a hash the program can check (blanks, line ends
// and a byte-order mark around it read past), or something it cannot check, and why.
TEST_F(SettingsFolder, ThePasswordFileIsReadAsNoneAHashOrUnchecked) {
    using State = StoredPassword::State;
    const std::string hash = *hashPassword("abc");
    const std::string notAHash = "\"pref.vgf\" holds no password hash the program understands";
    struct Case {
        std::optional<std::string> content;  // none: no file
        State state;
        std::string hashOrWhy;
    };
    const Case cases[] = {
        {std::nullopt, State::None, ""},
        {"", State::None, ""},
        {" \r\n\n\t", State::None, ""},
        {"qmk", State::None, ""},
        {"qmk\n", State::None, ""},
        {"\xEF\xBB\xBF qmk\r\n", State::None, ""},
        {hash, State::Hash, hash},
        {"\t" + hash + " \r\n", State::Hash, hash},
        {"qmkx", State::Unchecked, notAHash},
        {"\n\nqmk\nmore", State::None, ""},
        {" \r\n" + hash + " \nmore\n", State::Hash, hash},
        {"more\n" + hash, State::Unchecked, notAHash},
        {storedHashPrefix() + "$", State::Unchecked, notAHash},
        {"$argon2id$v=19$m=65536,t=3,p=1$c2FsdHNhbHQ$aGFzaA", State::Unchecked,
         "the hash in \"pref.vgf\" was made with other settings than the program's own"},
    };
    App app(platform, folder);
    for (const Case& c : cases) {
        fs::remove(folder / "pref.vgf");
        if (c.content) write("pref.vgf", *c.content);
        const StoredPassword stored = readStoredPassword(app);
        const std::string what = c.content ? ::testing::PrintToString(*c.content) : "(no file)";
        EXPECT_EQ(stored.state, c.state) << what;
        EXPECT_EQ(c.state == State::Hash ? stored.hash : stored.why, c.hashOrWhy) << what;
        EXPECT_EQ(stored.none(), c.state == State::None) << what;
    }
    fs::remove(folder / "pref.vgf");
    fs::create_directories(folder / "pref.vgf" / "in the way");
    EXPECT_TRUE(readStoredPassword(app).none());
}

TEST(PasswordHash, OnlyTheExactPasswordMatches) {
    auto hash = hashPassword("abc");
    ASSERT_TRUE(hash);
    EXPECT_TRUE(passwordMatches(*hash, "abc"));
    for (const char* wrong : {"", "abcx", "abcxxxx", "ab", "ABC", "abd", " abc", "abc "})
        EXPECT_FALSE(passwordMatches(*hash, wrong)) << '"' << wrong << '"';
    EXPECT_FALSE(passwordMatches("qmk", "qmk"));
    EXPECT_FALSE(passwordMatches("qmk", ""));
    EXPECT_FALSE(passwordMatches("not a hash", "not a hash"));
    EXPECT_FALSE(passwordMatches(std::string(500, '$'), "abc"));
}

TEST_F(SettingsFolder, TheStoredPasswordIsASaltedArgon2idHash) {
    App app(platform, folder);
    ASSERT_TRUE(storePassword(app, "dragon7"));
    std::string first = read("pref.vgf");
    EXPECT_EQ(first.rfind("$argon2id$", 0), 0u) << first;
    EXPECT_EQ(first.find('\n'), std::string::npos);
    EXPECT_EQ(first.find("dragon7"), std::string::npos);
    EXPECT_TRUE(passwordMatches(readStoredPassword(app).hash, "dragon7"));

    ASSERT_TRUE(storePassword(app, "dragon7"));
    EXPECT_NE(read("pref.vgf"), first);  // a fresh salt each time
    EXPECT_TRUE(passwordMatches(readStoredPassword(app).hash, "dragon7"));
}

// The password file is made readable by its owner only, and a save keeps the mode the file
// has: a hash kept private stays private, and a file the DM shared stays shared.
TEST_F(SettingsFolder, ThePasswordFileIsAlwaysPrivateAndPreferencesKeepTheirMode) {
    App app(platform, folder);
    auto mode = [&](const char* name) {
        struct stat s {};
        ::stat((folder / name).c_str(), &s);
        return s.st_mode & 0777;
    };
    ASSERT_TRUE(storePassword(app, "dragon7"));
    EXPECT_EQ(mode("pref.vgf"), 0600u);
    // A wider file, such as a "qmk" file made by hand, or a link to one, is private once the
    // hash is saved into it.
    for (unsigned wide : {0640u, 0644u, 0666u}) {
        fs::permissions(folder / "pref.vgf", fs::perms(wide));
        ASSERT_TRUE(storePassword(app, "dragon8"));
        EXPECT_EQ(mode("pref.vgf"), 0600u) << std::oct << wide;
    }
    write("made by hand", "qmk");
    fs::permissions(folder / "made by hand", fs::perms(0644));
    fs::remove(folder / "pref.vgf");
    fs::create_symlink(folder / "made by hand", folder / "pref.vgf");
    ASSERT_TRUE(storePassword(app, "dragon9"));
    EXPECT_EQ(mode("pref.vgf"), 0600u);
    EXPECT_FALSE(fs::is_symlink(folder / "pref.vgf"));
    write("prefer.vgf", "1\n");
    fs::permissions(folder / "prefer.vgf", fs::perms(0604));
    ASSERT_TRUE(tk::writeTextFile(folder / "prefer.vgf", "2\n"));
    EXPECT_EQ(mode("prefer.vgf"), 0604u);
}

// The change window keeps a password's letters in lower case, so a "pref.vgf" holds the hash of
// "dragon" however "Dragon" was typed there (by this program or an earlier one). Both windows
// compare the letters typed the same way: the password in any case is right, and any other
// text is wrong.
TEST_F(SettingsFolder, BothWindowsTakeThePasswordInTheCaseItWasTyped) {
    ASSERT_TRUE(tk::writeTextFile(folder / kPasswordFile, *hashPassword("dragon"), tk::FileAccess::OwnerOnly));
    const std::array<std::string, 2> wrong = {"Password Incorrect: Password Incorrect, Please Try Again.",
                                              "Password Incorrect: Password Incorrect, Please Try Again."};
    const std::pair<const char*, bool> cases[] = {{"dragon", true},   {"Dragon", true},   {"DRAGON", true},
                                                  {"dragonx", false}, {"Dragon ", false}, {"drag0n", false}};
    for (const auto& [typed, right] : cases) EXPECT_EQ(answersTo(typed), right ? kRightPassword : wrong) << typed;
}

// A password kept in the change window under a umask that takes the owner's own bits (0277,
// 0777) is readable and writable by its owner only all the same, and the right password then
// opens the preferences.
TEST_F(SettingsFolder, ThePasswordFileIsPrivateWhateverTheUmask) {
    for (const mode_t mask : {mode_t{0277}, mode_t{0777}}) {
        SCOPED_TRACE(::testing::Message() << "umask " << std::oct << mask);
        fs::remove(folder / kPasswordFile);
        platform.messages.clear();
        App app(platform, folder);
        startProgram(app);
        app.ui.openWindow(passwordChangeWindow);
        const mode_t was = ::umask(mask);
        EXPECT_TRUE(app.ui.userType(passwordChangeControls.newPasswordBox, "dragon"));
        EXPECT_TRUE(app.ui.userClick(passwordChangeControls.keepPasswordButton));
        ::umask(was);
        struct stat s {};
        ASSERT_EQ(::stat((folder / kPasswordFile).c_str(), &s), 0);
        EXPECT_EQ(s.st_mode & 0777, 0600u);
        EXPECT_TRUE(platform.messages.empty());
        EXPECT_TRUE(app.ui.userClick(mainWindowControls.dmPreferencesItem));
        EXPECT_TRUE(app.ui.userType(passwordEntryControls.passwordBox, "dragon"));
        EXPECT_TRUE(app.ui.userClick(passwordEntryControls.okButton));
        EXPECT_TRUE(app.ui.isOpen(dmPreferencesWindow));
        EXPECT_TRUE(platform.messages.empty());
    }
}

// A save under a umask that takes the owner's own bits (0777), on a system that refuses the
// change of mode that gives them back, would leave a file its owner cannot read: the save
// fails, says so (the change of mode refused, not a folder the DM may not write in) and keeps
// the old file, so the old password still opens the preferences and
// the old rules stand. Without the refusal, a new "prefer.vgf" is its owner's to read and
// write all the same.
TEST_F(SettingsFolder, ASaveThatWouldLeaveAFileItsOwnerCannotReadFailsAndKeepsTheOldOne) {
    const std::string rules = "0\n5\n2\n2\n3\n150\n2\n16\n";
    ASSERT_TRUE(tk::writeTextFile(folder / kPasswordFile, *hashPassword("oak"), tk::FileAccess::OwnerOnly));
    write(std::string(kRestrictionsFile), rules);
    fs::permissions(folder / kRestrictionsFile, fs::perms(0644));
    auto mode = [&](std::string_view name) {
        struct stat s {};
        return ::stat((folder / name).c_str(), &s) == 0 ? s.st_mode & 0777 : 01000;
    };
    // A click that saves, under a umask of 0777 and, when `refused`, a system that refuses
    // every change of mode.
    auto clickUnderUmask0777 = [](App& app, std::string_view button, bool refused) {
        auto refusing = tk::FailingDevice::failingFrom(tk::FileCall::Chmod, 1, EPERM);
        auto counting = tk::FailingDevice::counting();
        tk::UsingFileDevice using_(refused ? refusing : counting);
        const mode_t was = ::umask(0777);
        const bool clicked = app.ui.userClick(button);
        ::umask(was);
        return clicked;
    };

    App app(platform, folder);
    startProgram(app);
    app.ui.openWindow(mainWindow);
    ASSERT_TRUE(app.ui.userClick(mainWindowControls.changePasswordItem));
    ASSERT_TRUE(app.ui.userType(passwordChangeControls.oldPasswordBox, "oak"));
    ASSERT_TRUE(app.ui.userClick(passwordChangeControls.validateButton));
    ASSERT_TRUE(app.ui.userType(passwordChangeControls.newPasswordBox, "elm"));
    platform.messages.clear();
    EXPECT_TRUE(clickUnderUmask0777(app, passwordChangeControls.keepPasswordButton, true));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Unable to Save Password");
    EXPECT_EQ(platform.messages[0].text,
              "The password could not be saved: the system refused to give the new file \"pref.vgf\" the permissions "
              "that let you read and write it, which the umask the program was started with leaves out. Please start "
              "the program with a umask that keeps them (022, for example).");
    EXPECT_EQ(mode(kPasswordFile), 0600u);
    EXPECT_EQ(answersTo("oak"), kRightPassword);

    platform.messages.clear();
    app.ui.openWindow(dmPreferencesWindow);
    app.ui.addItem(dmPreferencesControls.methodList, abilityMethodRows());
    showRulesInForce(app);
    ASSERT_TRUE(app.ui.userType(dmPreferencesControls.extraGoldBox, "9"));
    EXPECT_TRUE(clickUnderUmask0777(app, dmPreferencesControls.saveButton, true));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Unable to Save Preferences");
    EXPECT_EQ(read(std::string(kRestrictionsFile)), rules);
    EXPECT_EQ(mode(kRestrictionsFile), 0644u);

    platform.messages.clear();
    fs::remove(folder / kRestrictionsFile);
    EXPECT_TRUE(clickUnderUmask0777(app, dmPreferencesControls.saveButton, false));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(read(std::string(kRestrictionsFile)), "0\n9\n2\n2\n3\n150\n2\n16\n");  // the rules shown, gold 9
    EXPECT_EQ(mode(kRestrictionsFile), 0600u);
}

// The DM's own "prefer.vgf" at a mode that does not let the DM read it (0000, 0200): the window
// says so as it opens, and "Save Preferences" then leaves a file its owner can read and write,
// so the next opening shows the saved rules without a word. (Run as an account that is not
// root, in a folder of its own: root reads a file whatever its mode.)
TEST_F(SettingsFolder, ASaveOverPreferencesTheDmMayNotReadLeavesAFileTheDmCanRead) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(folder.c_str(), child_process::kOtherUser, child_process::kOtherGroup), 0);
    }
    for (const mode_t unreadable : {mode_t{0000}, mode_t{0200}}) {
        SCOPED_TRACE(::testing::Message() << "mode " << std::oct << unreadable);
        EXPECT_TRUE(child_process::finishesWithin(20, [&] {
            if (!child_process::leaveRoot(folder)) return false;
            const fs::path file = folder / kRestrictionsFile;
            fs::remove(file);
            write(std::string(kRestrictionsFile), "0\n5\n2\n2\n3\n150\n2\n16\n");
            fs::permissions(file, fs::perms(unreadable));
            auto open = [&](App& app) {
                platform.messages.clear();
                app.ui.openWindow(dmPreferencesWindow);
                app.ui.addItem(dmPreferencesControls.methodList, abilityMethodRows());
                showRulesInForce(app);
            };
            App app(platform, folder);
            startProgram(app);
            open(app);
            const bool warned =
                platform.messages.size() == 1 && platform.messages[0].title == "Unable to Read Preferences";
            platform.messages.clear();
            app.ui.userType(dmPreferencesControls.extraGoldBox, "9");
            app.ui.userClick(dmPreferencesControls.saveButton);
            const bool saved = platform.messages.empty();
            struct stat s {};
            const bool ownersToReadAndWrite = ::stat(file.c_str(), &s) == 0 && (s.st_mode & 0600) == 0600;
            App next(platform, folder);
            startProgram(next);
            open(next);
            const bool shownAgain = platform.messages.empty() && next.ui.text(dmPreferencesControls.extraGoldBox) == "9";
            const bool sound = warned && saved && ownersToReadAndWrite && shownAgain;
            if (!sound)
                std::fprintf(stderr, "warned %d, saved %d, mode %o, shown again %d\n", warned, saved,
                             static_cast<unsigned>(s.st_mode & 0777), shownAgain);
            return sound;
        }));
    }
}

// The preferences saved in "prefer.vgf" that the program may not read (its mode, or something
// that is no file in its place) are never shown as if they were the built-in values: as the
// DM Preferences window opens it says that they could not be read, and why, before the DM can
// save over them. The window and the steps then take the built-in values, as for no file.
TEST_F(SettingsFolder, PreferencesThatCannotBeReadAreSaidSoAsTheWindowOpens) {
    const fs::path file = folder / kRestrictionsFile;
    struct Case {
        const char* what;
        std::function<void()> make;
        bool asAnotherAccount;  // the file's mode binds only an account that is not root
        const char* why;
    };
    const Case cases[] = {
        {"a file the program may not read",
         [&] {
             write(std::string(kRestrictionsFile), "0\n5\n2\n2\n3\n150\n2\n16\n");
             fs::permissions(file, fs::perms::none);
         },
         true, "the file's permissions do not let the program read \"prefer.vgf\""},
        {"a folder", [&] { fs::create_directories(file / "rules"); }, false, "\"prefer.vgf\" is a folder, not a file"},
        {"a pipe", [&] { ::mkfifo(file.c_str(), 0600); }, false, "\"prefer.vgf\" is a pipe, not a file"},
    };
    fs::permissions(folder, fs::perms(0755));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file);
        c.make();
        const std::string expected = std::string("The saved preferences could not be read: ") + c.why +
                                     ". The window shows the built-in values, not the saved preferences.";
        // In a child of its own, which leaves root for another account where the mode must bind.
        const auto opensSayingSo = [&] {
            if (c.asAnotherAccount && !child_process::leaveRoot(folder)) return false;
            App app(platform, folder);
            startProgram(app);
            // The other account may not reach the main window's picture in a closed build tree.
            platform.messages.clear();
            app.ui.openWindow(dmPreferencesWindow);
            app.ui.addItem(dmPreferencesControls.methodList, abilityMethodRows());
            showRulesInForce(app);
            const bool told = platform.messages.size() == 1 &&
                              platform.messages.front().title == "Unable to Read Preferences" &&
                              platform.messages.front().text == expected;
            if (!told)
                for (const tk::ShownMessage& m : platform.messages)
                    std::fprintf(stderr, "shown: \"%s\" \"%s\"\n", m.title.c_str(), m.text.c_str());
            const bool builtIn = app.ui.text(dmPreferencesControls.extraGoldBox) == "0" &&
                                 app.ui.text(dmPreferencesControls.pointPoolBox) == "65" &&
                                 app.ui.chosenRow(dmPreferencesControls.methodList) == 1;
            readDmRestrictions(app, kRestrictionLines);  // as Step Two reads the file
            return told && builtIn && app.session.dmRestrictions == DmRestrictions{1, 0, 4, 1, 25, 65, 4, 18};
        };
        EXPECT_TRUE(child_process::finishesWithin(20, opensSayingSo));
    }
    fs::remove_all(file);
}

// A stored hash whose settings differ from the program's own is told apart by its form alone
// and never run: neither a right password hashed at another cost nor a crafted cost that would
// not end. Only the program's own settings, whole, are run.
TEST(PasswordHash, OnlyTheProgramsOwnCostIsRun) {
    ASSERT_GE(sodium_init(), 0);
    char other[crypto_pwhash_STRBYTES];
    ASSERT_EQ(
        crypto_pwhash_str_alg(other, "abc", 3, 3, crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13), 0);
    EXPECT_FALSE(passwordMatches(other, "abc"));  // the right password, at time cost 3
    EXPECT_EQ(hashKindOf(other), HashKind::OtherSettings);

    auto own = hashPassword("abc");
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->starts_with(storedHashPrefix())) << *own;
    EXPECT_EQ(hashKindOf(*own), HashKind::Own);
    const std::string tail = own->substr(storedHashPrefix().size());
    struct Case {
        const char* prefix;
        HashKind kind;
    };
    const Case cases[] = {
        {"$argon2id$v=19$m=65536,t=4294967295,p=1$", HashKind::OtherSettings},
        {"$argon2id$v=19$m=4194304,t=2,p=1$", HashKind::OtherSettings},
        {"$argon2id$v=19$m=65536,t=2,p=255$", HashKind::OtherSettings},
        {"$argon2i$v=19$m=65536,t=2,p=1$", HashKind::OtherSettings},
        {"$argon2d$v=19$m=65536,t=2,p=1$", HashKind::OtherSettings},
        {"$argon2id$v=19$m=065536,t=2,p=1$", HashKind::OtherSettings},
        {"$argon2id$v=19$m=65536,t=2,p=1,x=1$", HashKind::NotAHash},
        {"$argon2id$v=19$m=65536,p=1,t=2$", HashKind::NotAHash},
        {"$argon2id$v=19$m=65536,t=2$", HashKind::NotAHash},
        {"$argon2x$v=19$m=65536,t=2,p=1$", HashKind::NotAHash},
        {"$argon2id$v=19$m=,t=2,p=1$", HashKind::NotAHash},
        {"$argon2id$$m=65536,t=2,p=1$", HashKind::NotAHash},
    };
    for (const Case& c : cases) {
        const std::string crafted = c.prefix + tail;
        EXPECT_EQ(hashKindOf(crafted), c.kind) << crafted;
        EXPECT_TRUE(child_process::finishesWithin(5, [&] { return !passwordMatches(crafted, "abc"); })) << crafted;
    }
    // The program's own settings with a salt or hash cut, lengthened or not in base64.
    const std::size_t salt = tail.find('$');
    for (const std::string& damaged : {*own + "A", own->substr(0, own->size() - 1), storedHashPrefix() + tail.substr(1),
                                       storedHashPrefix() + tail.substr(0, salt) + "!" + tail.substr(salt + 1),
                                       storedHashPrefix() + tail.substr(0, salt) + "$" + tail.substr(salt), *own + "$"})
        EXPECT_EQ(hashKindOf(damaged), HashKind::NotAHash) << damaged;
}

// Something named "pref.vgf" that cannot be read (a pipe, a device, a file whose mode does
// not let the program read it, or a link to one, such as another account's password file, or a
// file the system fails to read) is read at once, at start-up too, and is a password that
// cannot be checked, never the absence of one: the change window stays locked and no password
// opens the preferences, so no one can set a password over it unchecked. Both password windows
// say so, and why, to the right password too, never "Password Incorrect". A failure of the
// system's, which may pass, is no fault of the file's: they never advise removing it (which
// would lose the password), only to try again. (A folder there holds no password, and nothing
// can be saved in its place: it reads as none.)
TEST_F(SettingsFolder, APasswordFileThatCannotBeReadIsSaidSoAndKeepsTheLockShut) {
    const fs::path file = folder / "pref.vgf";
    const std::string noRight = "the file's permissions do not let the program read \"pref.vgf\"";
    struct Case {
        const char* what;
        std::function<void()> make;
        bool asAnotherAccount;  // the file's mode binds only an account that is not root
        std::string why;
        bool passing = false;  // a failure of the system's
    };
    const Case cases[] = {
        {"a pipe", [&] { ::mkfifo(file.c_str(), 0600); }, false, "\"pref.vgf\" is a pipe, not a file"},
        // The process's own memory reads as a regular file whose first read fails (an address
        // nothing is at), as a damaged disk's file would.
        {"a file the system fails to read", [&] { fs::create_symlink("/proc/self/mem", file); }, false,
         "reading \"pref.vgf\" failed (Input/output error)", true},
        {"a device", [&] { fs::create_symlink("/dev/zero", file); }, false, "\"pref.vgf\" is a device, not a file"},
        {"a file the program may not read",
         [&] {
             write("pref.vgf", *hashPassword("oak"));
             fs::permissions(file, fs::perms::none);
         },
         true, noRight},
        {"a link to another account's private file",
         [&] {
             write("root's", *hashPassword("oak"));
             fs::permissions(folder / "root's", fs::perms::none);
             fs::create_symlink(folder / "root's", file);
         },
         true, noRight},
    };
    fs::permissions(folder, fs::perms(0755));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file);
        c.make();
        EXPECT_TRUE(child_process::finishesWithin(20, [&] {
            if (c.asAnotherAccount && !child_process::leaveRoot(folder)) return false;
            {
                App app(platform, folder);
                startProgram(app);
                if (app.ui.isEnabled(passwordChangeControls.newPasswordBox) ||
                    !app.ui.isEnabled(passwordChangeControls.oldPasswordBox))
                    return false;
            }
            // Root's file, in root's folder, is another user's to the DM when the test runs as root.
            const bool others = c.asAnotherAccount && ::geteuid() == child_process::kOtherUser;
            const std::string told =
                c.passing ? "Unable to Check Password: The password cannot be checked: " + c.why + ". Please try again."
                : others  ? othersUncheckedPassword(c.why, "root")
                          : uncheckedPassword(c.why);
            const auto said = answersTo("oak");
            for (const std::string& answer : said)
                if (answer != told) std::fprintf(stderr, "said: %s\n", answer.c_str());
            return said == std::array<std::string, 2>{told, told};
        }));
    }
    fs::remove_all(file);
}

// In a working folder others may write in, "pref.vgf" may be another user's: a file the DM may
// not read (mode 0600), or one whose hash the program cannot check. Both password windows say
// whose file it is (the owner's user name, or their number where the system has none) and
// advise removing it only where the DM may: in a folder without the sticky bit; in one with it
// (1777, as /tmp), which keeps a name to its owner, they say whom to ask. (As another account,
// where a folder's mode binds as it binds a DM: root may remove any file.)
TEST_F(SettingsFolder, AnotherUsersPasswordFileSaysWhoseAndIsAdvisedRemovedOnlyWhereTheDmMay) {
    if (::geteuid() != 0) GTEST_SKIP() << "skipped: " << child_process::kNeedsTwoUsers;
    const fs::path file = folder / "pref.vgf";
    const std::string noRight = "the file's permissions do not let the program read \"pref.vgf\"";
    const std::string notAHash = "\"pref.vgf\" holds no password hash the program understands";
    struct Case {
        const char* what;
        mode_t folderMode, fileMode;
        uid_t owner;
        std::string text, why, ownerName;
        bool mayRemove;
    };
    const Case cases[] = {
        {"root's private file, a folder everyone may write in, sticky", 01777, 0600, 0, *hashPassword("oak"), noRight,
         "root", false},
        {"root's damaged file, a folder everyone may write in, sticky", 01777, 0644, 0, "oak", notAHash, "root", false},
        {"the file of a user with no name, sticky", 01777, 0600, 4242, *hashPassword("oak"), noRight, "4242", false},
        {"root's private file, a folder everyone may write in", 00777, 0600, 0, *hashPassword("oak"), noRight, "root",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(file);
        write("pref.vgf", c.text);
        ASSERT_EQ(::chown(file.c_str(), c.owner, c.owner), 0);
        fs::permissions(file, fs::perms(c.fileMode));
        fs::permissions(folder, fs::perms(c.folderMode));
        const std::string told =
            c.mayRemove ? "Unable to Check Password: The password cannot be checked: " + c.why +
                              " (\"pref.vgf\" is the file of the user " + c.ownerName +
                              "). Removing \"pref.vgf\" from the working folder sets the password back to none, and "
                              "\"Change Password\" can then set a new one."
                        : othersUncheckedPassword(c.why, c.ownerName);
        EXPECT_TRUE(child_process::finishesWithin(20, [&] {
            if (!child_process::leaveRoot(folder)) return false;
            const auto said = answersTo("oak");
            for (const std::string& answer : said)
                if (answer != told) std::fprintf(stderr, "said: %s\n", answer.c_str());
            return said == std::array<std::string, 2>{told, told};
        }));
    }
    fs::permissions(folder, fs::perms(0755));
    fs::remove_all(file);
}

// "pref.vgf" as an editor, a copy or a damaged disk may leave it. Blanks and line ends around
// the hash are read past, so the right password opens both windows; anything else the program
// cannot check is said so at both, with why and how to set the password back to none, and is
// never answered "Password Incorrect" (the DM would try for good). A hash made with other
// settings is told apart without being computed. A file larger than the program reads (1 MiB)
// cannot be checked, whatever the part read holds: blanks all through it are no password.
TEST_F(SettingsFolder, ADamagedPasswordFileIsSaidSoAtBothWindows) {
    ASSERT_GE(sodium_init(), 0);
    const std::string hash = *hashPassword("oak");
    char otherTime[crypto_pwhash_STRBYTES];
    ASSERT_EQ(crypto_pwhash_str_alg(otherTime, "oak", 3, 3, crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE,
                                    crypto_pwhash_ALG_ARGON2ID13),
              0);
    const std::string tail = hash.substr(storedHashPrefix().size());
    const std::string notAHash = "\"pref.vgf\" holds no password hash the program understands";
    const std::string otherSettings = "the hash in \"pref.vgf\" was made with other settings than the program's own";
    std::string strange = hash;
    strange[hash.size() - 10] = '!';
    struct Case {
        const char* what;
        std::string file;
        std::optional<std::string> why;  // none: the right password is taken
    };
    const Case cases[] = {
        {"a blank after", hash + " ", std::nullopt},
        {"a blank before", " " + hash, std::nullopt},
        {"line ends and tabs around", "\r\n\t" + hash + " \r\n\n", std::nullopt},
        {"a byte-order mark and a line end", "\xEF\xBB\xBF" + hash + "\n", std::nullopt},
        {"cut short", hash.substr(0, hash.size() - 5), notAHash},
        {"cut in its settings", hash.substr(0, 20), notAHash},
        {"a character that is not the hash's", strange, notAHash},
        {"a blank inside", hash.substr(0, 40) + " " + hash.substr(40), notAHash},
        {"a second line", hash + "\nqmk\n", std::nullopt},
        {"a line before", "oak\n" + hash, notAHash},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), notAHash},
        {"a zero byte first", std::string(1, '\0') + hash, notAHash},
        {"a password written as it is", "oak", notAHash},
        {"another time cost", otherTime, otherSettings},
        {"another memory cost", "$argon2id$v=19$m=4194304,t=2,p=1$" + tail, otherSettings},
        {"a crafted cost that would not end", "$argon2id$v=19$m=65536,t=4294967295,p=1$" + tail, otherSettings},
        {"another algorithm", "$argon2i$v=19$m=65536,t=2,p=1$" + tail, otherSettings},
        {"another version", "$argon2id$v=16$m=65536,t=2,p=1$" + tail, otherSettings},
        {"a hash after blanks that fill the 1 MiB read", std::string(tk::kMaxReadBytes - hash.size(), ' ') + hash,
         std::nullopt},
        {"a hash after more than 1 MiB of blanks", std::string(tk::kMaxReadBytes, ' ') + "\n" + hash,
         "\"pref.vgf\" is larger than the program reads of a file (1 MiB)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("pref.vgf", c.file);
        const auto expected =
            c.why ? std::array<std::string, 2>{uncheckedPassword(*c.why), uncheckedPassword(*c.why)} : kRightPassword;
        // In a child with a time limit: a hash computed at a crafted cost would not end.
        EXPECT_TRUE(child_process::finishesWithin(20, [&] {
            const auto said = answersTo("oak");
            for (const std::string& answer : said)
                if (answer != expected[0] && answer != expected[1]) std::fprintf(stderr, "said: %s\n", answer.c_str());
            return said == expected;
        }));
    }
}

// Each password button decides from "pref.vgf" as it is when clicked, not as it was when the
// program started: another copy of the program in the same folder may have set, changed or (the
// file removed) reset the password meanwhile. "Keep Password" keeps a new password without the
// old one only while no password is stored, or the one this window was unlocked by; otherwise
// it locks the window and asks for the old one. "Validate" with no password stored unlocks.
TEST_F(SettingsFolder, EachPasswordButtonReadsTheFileAsItIsWhenClicked) {
    auto storedIs = [this](std::string_view password) {
        App reader(platform, folder);
        return passwordMatches(readStoredPassword(reader).hash, password);
    };
    auto setElsewhere = [this](std::string_view password) {  // by another copy of the program
        tk::HeadlessPlatform elsewhere;
        App other(elsewhere, folder);
        ASSERT_TRUE(storePassword(other, password));
    };
    struct Copy {  // this copy of the program, started with what the folder holds
        tk::HeadlessPlatform& platform;
        App app;
        explicit Copy(tk::HeadlessPlatform& p, const fs::path& folder) : platform(p), app(p, folder) {
            startProgram(app);
            app.ui.openWindow(mainWindow);
            app.ui.userClick(mainWindowControls.changePasswordItem);
        }
        std::string click(std::string_view button) {
            platform.messages.clear();
            app.ui.userClick(button);
            return platform.messages.empty() ? "" : platform.messages.back().title;
        }
        std::string validate(std::string_view old) {
            app.ui.userType(passwordChangeControls.oldPasswordBox, old);
            return click(passwordChangeControls.validateButton);
        }
        std::string keep(std::string_view password) {
            if (!app.ui.userType(passwordChangeControls.newPasswordBox, password)) return "(new password box disabled)";
            return click(passwordChangeControls.keepPasswordButton);
        }
        bool locked() const {
            return app.ui.isEnabled(passwordChangeControls.oldPasswordBox) &&
                   !app.ui.isEnabled(passwordChangeControls.newPasswordBox);
        }
    };
    const std::string refused =
        "The DM password has been set or changed meanwhile. Please type it as the old password and click "
        "\"Validate\" first.";
    // A new password refused while `stored` (set elsewhere) is not typed, then kept once it is.
    auto askedForThenKept = [&](Copy& copy, std::string_view stored, std::string_view next) {
        EXPECT_EQ(copy.keep(next), "Old Password Needed");
        EXPECT_EQ(platform.messages.back().text, refused);
        EXPECT_TRUE(copy.locked());
        EXPECT_TRUE(storedIs(stored));
        EXPECT_EQ(copy.validate(stored), "Password Correct");
        EXPECT_EQ(copy.keep(next), "");
        EXPECT_TRUE(storedIs(next));
    };

    {
        SCOPED_TRACE("a first password set by another copy after the window opened");
        Copy copy(platform, folder);
        ASSERT_FALSE(copy.locked());
        setElsewhere("dragon");
        askedForThenKept(copy, "dragon", "wyrm");
    }
    {
        SCOPED_TRACE("the password changed by another copy after Validate");
        Copy copy(platform, folder);
        ASSERT_TRUE(copy.locked());
        EXPECT_EQ(copy.validate("wyrm"), "Password Correct");
        setElsewhere("ash");
        askedForThenKept(copy, "ash", "elm");
    }
    {
        SCOPED_TRACE("the password changed by another copy after the Enter Password window's OK");
        Copy copy(platform, folder);
        copy.app.ui.userClick(mainWindowControls.dmPreferencesItem);
        copy.app.ui.userType(passwordEntryControls.passwordBox, "elm");
        EXPECT_EQ(copy.click(passwordEntryControls.okButton), "");
        ASSERT_TRUE(copy.app.ui.isOpen(dmPreferencesWindow));
        setElsewhere("oak");
        askedForThenKept(copy, "oak", "ash");
    }
    {
        SCOPED_TRACE("the password file removed after the start");
        Copy copy(platform, folder);
        ASSERT_TRUE(copy.locked());
        fs::remove(folder / kPasswordFile);
        EXPECT_EQ(copy.validate("ash"), "Password not set");
        EXPECT_EQ(platform.messages.back().text,
                  "No password is set, so none is needed: type the new password and click \"Keep Password\".");
        EXPECT_FALSE(copy.locked());
        EXPECT_EQ(copy.keep("yew"), "");
        EXPECT_TRUE(storedIs("yew"));
    }
    {
        SCOPED_TRACE("a password file that cannot be checked any more");
        fs::remove(folder / kPasswordFile);
        Copy copy(platform, folder);
        write(std::string(kPasswordFile), "$argon2id$damaged");
        EXPECT_EQ(copy.keep("yew"), "Unable to Check Password");
        EXPECT_EQ(read(std::string(kPasswordFile)), "$argon2id$damaged");
    }
}

// Two copies of the program in one folder, no password set, both keeping a new password at
// once (within the time a hash takes): whichever comes second reads the first one's password
// before it would replace the file, and is told that the old password is needed, never that it
// kept its own; the file holds the first one's. One copy is held (stopped) at a moment of its
// "Keep Password" while the other runs: just after its first look at "pref.vgf" (the other then
// keeps its password first), or between the look it decides on and the replacement (the other
// then waits for it, and it keeps its password first).
TEST_F(SettingsFolder, TwoCopiesKeepingAPasswordAtOnceAreNeverBothToldItWasKept) {
    // "Keep Password" of a copy in a process of its own, through `device`; its exit code: 0 when
    // the window closed without a word (kept), 1 for "Old Password Needed", 2 for anything else.
    auto keepIn = [this](std::string_view password, const std::function<void(tk::ScriptedDevice&)>& script) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            tk::HeadlessPlatform copyPlatform;
            App app(copyPlatform, folder);
            startProgram(app);
            app.ui.openWindow(passwordChangeWindow);
            if (!app.ui.userType(passwordChangeControls.newPasswordBox, password)) ::_exit(2);
            tk::ScriptedDevice device;
            script(device);
            tk::UsingFileDevice using_(device);
            app.ui.userClick(passwordChangeControls.keepPasswordButton);
            if (copyPlatform.messages.empty() && !app.ui.isOpen(passwordChangeWindow)) ::_exit(0);
            ::_exit(copyPlatform.messages.size() == 1 && copyPlatform.messages[0].title == "Old Password Needed" ? 1 : 2);
        }
        return child;
    };
    auto storedIs = [this](std::string_view password) {
        App reader(platform, folder);
        return passwordMatches(readStoredPassword(reader).hash, password);
    };
    struct Case {
        const char* what;
        std::function<bool(const tk::ScriptedDevice::Call&)> heldAt;  // the held copy's call it stops before
        bool heldKeeps;                                               // the held copy comes first
    };
    const Case cases[] = {
        {"held after its first look", [](const tk::ScriptedDevice::Call& call) { return call.ofAll == 1; }, false},
        {"held between the look it decides on and its rename",
         [](const tk::ScriptedDevice::Call& call) { return call.kind == tk::FileCall::Rename; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(folder / kPasswordFile);
        const pid_t held = keepIn("dragon", [&c](tk::ScriptedDevice& device) {
            device.onBefore = [&c](const tk::ScriptedDevice::Call& call) {
                if (c.heldAt(call)) ::raise(SIGSTOP);
                return 0;
            };
        });
        int heldStatus = 0;
        ::waitpid(held, &heldStatus, WUNTRACED);
        ASSERT_TRUE(WIFSTOPPED(heldStatus));
        // The other runs until it waits on the held copy's lock, or to its end; when it waits,
        // it goes on once the held one has ended.
        int waiting[2], go[2];
        ASSERT_EQ(::pipe(waiting), 0);
        ASSERT_EQ(::pipe(go), 0);
        const pid_t other = keepIn("wyrm", [&](tk::ScriptedDevice& device) {
            ::close(waiting[0]);
            ::close(go[1]);
            device.onLockWait = [&] {
                char x = 0;
                if (::write(waiting[1], "w", 1) != 1 || ::read(go[0], &x, 1) != 1) ::_exit(3);
            };
        });
        ::close(waiting[1]);
        ::close(go[0]);
        char x = 0;
        const bool otherWaits = ::read(waiting[0], &x, 1) == 1;
        ::kill(held, SIGCONT);
        ::waitpid(held, &heldStatus, 0);
        if (otherWaits) {
            EXPECT_EQ(::write(go[1], "g", 1), 1);
        }
        int otherStatus = 0;
        ::waitpid(other, &otherStatus, 0);
        for (int fd : {waiting[0], go[1]}) ::close(fd);
        ASSERT_TRUE(WIFEXITED(heldStatus) && WIFEXITED(otherStatus));
        EXPECT_EQ(WEXITSTATUS(heldStatus), c.heldKeeps ? 0 : 1);
        EXPECT_EQ(WEXITSTATUS(otherStatus), c.heldKeeps ? 1 : 0);
        EXPECT_TRUE(storedIs(c.heldKeeps ? "dragon" : "wyrm"));
    }
}

// The DM's two saves take their turn with another copy of the program's save in the same
// folder: while it holds the folder's lock for longer than a save waits, each says so and keeps
// the old file.
TEST_F(SettingsFolder, ADmSaveWhileAnotherCopySavesSaysSo) {
    write(std::string(kRestrictionsFile), "1\n2\n3\n");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    std::fflush(nullptr);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const int fd = ::open((folder / ".qelm-replace.journal").c_str(), O_RDWR | O_CREAT, 0600);
        if (::flock(fd, LOCK_EX) != 0 || ::write(ready[1], "x", 1) != 1) ::_exit(1);
        ::pause();
    }
    char x = 0;
    ASSERT_EQ(::read(ready[0], &x, 1), 1);
    App app(platform, folder);
    startProgram(app);
    platform.messages.clear();
    app.ui.openWindow(dmPreferencesWindow);
    app.ui.userClick(dmPreferencesControls.saveButton);
    app.ui.openWindow(passwordChangeWindow);
    app.ui.userType(passwordChangeControls.newPasswordBox, "wyrm");
    app.ui.userClick(passwordChangeControls.keepPasswordButton);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(platform.messages.size(), 2u);
    for (const auto& [message, what] :
         {std::pair{platform.messages[0], "preferences"}, {platform.messages[1], "password"}})
        EXPECT_EQ(message.text, "The " + std::string(what) +
                                    " could not be saved: another copy of the program is saving in the working folder. "
                                    "Please try again in a moment.");
    EXPECT_EQ(read(std::string(kRestrictionsFile)), "1\n2\n3\n");
    EXPECT_FALSE(fs::exists(folder / kPasswordFile));
}

// The DM's two saves, where the DM may not write, say why and what to do and keep the old file:
// a working folder of mode 0555, and in a folder everyone may write in (mode 1777) a file of
// another user's, which only its owner may replace. (Run as a second account, where a folder's
// mode binds: root writes whatever the mode.)
TEST_F(SettingsFolder, ADmSaveWhereTheDmMayNotWriteSaysWhy) {
    if (::geteuid() != 0) GTEST_SKIP() << "skipped: " << child_process::kNeedsTwoUsers;
    struct Case {
        const char* what;
        mode_t folderMode;
        uid_t filesOwner;
        std::function<void(App&)> save;
        std::string title, told;
    };
    auto savePreferences = [](App& app) {
        app.ui.openWindow(dmPreferencesWindow);
        app.ui.userClick(dmPreferencesControls.saveButton);
    };
    auto keepPassword = [](App& app) {
        app.ui.openWindow(mainWindow);
        app.ui.userClick(mainWindowControls.changePasswordItem);
        app.ui.userType(passwordChangeControls.newPasswordBox, "wyrm");
        app.ui.userClick(passwordChangeControls.keepPasswordButton);
    };
    const Case cases[] = {
        {"preferences in a folder of mode 0555", 0555, child_process::kOtherUser, savePreferences,
         "Unable to Save Preferences",
         "The preferences could not be saved: you may not write in the working folder. Please start the program in a "
         "folder you may write in."},
        {"preferences of another user's", 01777, 0, savePreferences, "Unable to Save Preferences",
         "The preferences could not be saved: \"prefer.vgf\" is another user's file, which only they may replace "
         "there. Please ask them to remove it, or start the program in a folder of your own."},
        {"a password file of another user's", 01777, 0, keepPassword, "Unable to Save Password",
         "The password could not be saved: \"pref.vgf\" is another user's file, which only they may replace there. "
         "Please ask them to remove it, or start the program in a folder of your own."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::permissions(folder, fs::perms(0755));
        write(std::string(kRestrictionsFile), "1\n2\n3\n");
        write(std::string(kPasswordFile), "qmk");
        for (const char* name : {kRestrictionsFile.data(), kPasswordFile.data()}) {
            ASSERT_EQ(::chown((folder / name).c_str(), c.filesOwner, c.filesOwner), 0);
            fs::permissions(folder / name, fs::perms(0644));
        }
        ASSERT_EQ(::chown(folder.c_str(), c.folderMode == 0555 ? child_process::kOtherUser : 0, 0), 0);
        fs::permissions(folder, fs::perms(c.folderMode));
        EXPECT_TRUE(child_process::finishesWithin(20, [&] {
            if (!child_process::leaveRoot(folder)) return false;
            tk::HeadlessPlatform dm;
            App app(dm, folder);
            startProgram(app);
            c.save(app);
            const std::string shown =
                dm.messages.empty() ? "(nothing)" : dm.messages.back().title + ": " + dm.messages.back().text;
            const bool kept =
                read(std::string(kRestrictionsFile)) == "1\n2\n3\n" && read(std::string(kPasswordFile)) == "qmk";
            if (shown != c.title + ": " + c.told || !kept)
                std::fprintf(stderr, "shown: %s\nkept: %d\n", shown.c_str(), kept);
            return shown == c.title + ": " + c.told && kept;
        }));
    }
    fs::permissions(folder, fs::perms(0755));
}

// A huge password file is read only up to the caps: its line is cut and matches nothing.
TEST_F(SettingsFolder, AHugePasswordFileIsNoHash) {
    write("pref.vgf", storedHashPrefix() + std::string(3u << 20, 'A'));
    App app(platform, folder);
    EXPECT_EQ(readStoredPassword(app).state, StoredPassword::State::Unchecked);
}

TEST_F(SettingsFolder, StoringFailsWhereTheFileCannotBeWritten) {
    App app(platform, folder / "missing");
    EXPECT_FALSE(storePassword(app, "abc"));
}

}  // namespace
}  // namespace qelm
