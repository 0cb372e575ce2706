// Every fixed text the player reads, recorded in tests/fixed_texts.txt: a change to one (a
// caption, a list row, a message) changes that list in the same commit, where review sees it,
// and a text changed unmeant (a rename of a name in the code that reached a string) fails here.
//
// The list has two parts. The windows: each window's caption and, in creation order, each
// control's caption or start text, its rows and its hint, read from the program's own windows
// as start-up builds them from the layout tables (with the fixed lists filled). The texts the
// handlers hold: every string literal of the sources of the layers that hold windows and
// handlers, file by file in source order, except the names of windows and controls and the
// texts the first part already lists.
//
// After a text is changed on purpose, write the list again and commit it with the change:
//
//     QELM_WRITE_FIXED_TEXTS=1 build/tests/qelm_unit_tests --gtest_filter='FixedTexts.*'

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "shell/startup.h"
#include "support/headless_platform.h"
#include "toolkit/kinds.h"
#include "toolkit/toolkit.h"

namespace qelm::fixed_texts_test {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceFolder = QELM_SOURCE_FOLDER;
const fs::path kListFile = kSourceFolder / "tests" / "fixed_texts.txt";
// The layers whose sources hold windows, handlers and the texts they show, below src/.
constexpr std::string_view kHandlerLayers[] = {"app",   "character", "shell",   "settings",      "steps",
                                               "sheet", "random",    "levelup", "skill_language"};

// A text as the list writes it: in double quotes, a quote, a backslash and every control
// character escaped, so that each entry is one line and a blank at an end shows.
std::string inQuotes(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    out += "\\x";
                    out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
                    out += kHex[static_cast<unsigned char>(c) & 0xF];
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// The string literals of a C++ source, as the compiler reads them: escapes decoded, adjacent
// literals joined into one, none from a comment, a character literal or a preprocessor line
// (the names of included files).
class LiteralReader {
public:
    explicit LiteralReader(std::string_view source) : s_(source) {}

    std::vector<std::string> read() {
        std::vector<std::string> out;
        bool joining = false;  // the last token was a literal: the next one joins it
        bool lineStart = true;
        while (at_ < s_.size()) {
            const char c = s_[at_];
            if (c == '\n') {
                lineStart = true;
                ++at_;
                continue;
            }
            if (c == ' ' || c == '\t' || c == '\r') {
                ++at_;
                continue;
            }
            if (lineStart && c == '#') {  // a preprocessor line, with its continuations
                while (at_ < s_.size() && !(s_[at_] == '\n' && s_[at_ - 1] != '\\')) ++at_;
                continue;
            }
            lineStart = false;
            if (s_.substr(at_, 2) == "//") {
                at_ = std::min(s_.find('\n', at_), s_.size());
                continue;
            }
            if (s_.substr(at_, 2) == "/*") {
                at_ = std::min(s_.find("*/", at_ + 2), s_.size()) + 2;
                continue;
            }
            if (const Start start = literalStart(); start.quote != std::string_view::npos) {
                std::string text = start.raw ? rawLiteral(start.quote) : literal(start.quote);
                if (joining) out.back() += text;
                else out.push_back(std::move(text));
                joining = true;
                continue;
            }
            if (c == '\'' && !(at_ > 0 && std::isxdigit(static_cast<unsigned char>(s_[at_ - 1])))) {
                literal(at_);  // a character literal, read past (a digit separator is not one)
                joining = false;
                continue;
            }
            // Any other token: an identifier or a number whole, so that a literal's prefix is
            // told from the end of a name ("fooR" is no raw literal).
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
                while (at_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[at_])) || s_[at_] == '_')) ++at_;
            } else {
                ++at_;
            }
            joining = false;
        }
        return out;
    }

private:
    // Where the opening quote of a string literal starting here stands, after its prefix (u8,
    // u, U, L, each with R for a raw one); npos when none starts here.
    struct Start {
        std::size_t quote = std::string_view::npos;
        bool raw = false;
    };
    Start literalStart() const {
        for (std::string_view prefix : {"u8R", "uR", "UR", "LR", "R", "u8", "u", "U", "L", ""})
            if (s_.substr(at_, prefix.size()) == prefix && s_.substr(at_ + prefix.size(), 1) == "\"")
                return {at_ + prefix.size(), prefix.ends_with('R')};
        return {};
    }

    std::string rawLiteral(std::size_t quote) {
        const std::size_t open = s_.find('(', quote);
        const std::string close = ")" + std::string(s_.substr(quote + 1, open - quote - 1)) + "\"";
        const std::size_t end = s_.find(close, open);
        at_ = end + close.size();
        return std::string(s_.substr(open + 1, end - open - 1));
    }

    // A quoted literal (string or character) from its opening quote, escapes decoded.
    std::string literal(std::size_t quote) {
        const char mark = s_[quote];
        std::string out;
        std::size_t k = quote + 1;
        while (k < s_.size() && s_[k] != mark) {
            if (s_[k] != '\\') {
                out += s_[k++];
                continue;
            }
            const char e = s_[k + 1];
            k += 2;
            switch (e) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'a': out += '\a'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'v': out += '\v'; break;
                case 'e': out += '\x1b'; break;
                case 'x': {
                    unsigned value = 0;
                    for (; k < s_.size() && std::isxdigit(static_cast<unsigned char>(s_[k])); ++k)
                        value = value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(s_[k]))
                                                                       ? s_[k] - '0'
                                                                       : std::tolower(s_[k]) - 'a' + 10);
                    out += static_cast<char>(value);
                    break;
                }
                default:
                    if (e >= '0' && e <= '7') {
                        unsigned value = static_cast<unsigned>(e - '0');
                        for (int n = 0; n < 2 && k < s_.size() && s_[k] >= '0' && s_[k] <= '7'; ++n)
                            value = value * 8 + static_cast<unsigned>(s_[k++] - '0');
                        out += static_cast<char>(value);
                    } else {
                        out += e;  // \" \' \\ \?
                    }
            }
        }
        at_ = k + 1;
        return out;
    }

    std::string_view s_;
    std::size_t at_ = 0;
};

std::vector<std::string> literalsOf(std::string_view source) { return LiteralReader(source).read(); }

// The first part: every window as start-up builds it, its caption and its controls' texts.
std::vector<std::string> windowTexts(const tk::Toolkit& ui, std::set<std::string>& listed) {
    std::vector<std::string> out;
    auto note = [&](const std::string& line, const std::string& text) {
        out.push_back(line);
        listed.insert(text);
    };
    for (const tk::Id w : ui.windows()) {
        const tk::Control& window = ui.control(w);
        note("window " + window.name + " " + inQuotes(window.text), window.text);
        for (tk::Id id = 1; ui.exists(id); ++id) {
            const tk::Control& c = ui.control(id);
            if (c.window != w || id == w) continue;
            const std::string who = "  " + (c.name.empty() ? "-" : c.name) + " " + std::string(tk::kindName(c.kind));
            if (!c.text.empty()) note(who + " " + inQuotes(c.text), c.text);
            for (const std::string& row : c.rows) note(who + " row " + inQuotes(row), row);
            if (!c.hint.empty()) note(who + " hint " + inQuotes(c.hint), c.hint);
        }
    }
    return out;
}

// The second part: the literals of the handlers' sources that are texts, file by file.
std::vector<std::string> handlerTexts(const tk::Toolkit& ui, const std::set<std::string>& listed) {
    std::vector<std::string> out;
    for (std::string_view layer : kHandlerLayers) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(kSourceFolder / "src" / layer))
            if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            std::set<std::string> seen;
            bool named = false;
            for (const std::string& text : literalsOf(source)) {
                const bool blank = text.find_first_not_of(' ') == std::string::npos;
                if (blank || ui.find(text) != 0 || listed.contains(text) || !seen.insert(text).second) continue;
                if (!named) out.push_back("file src/" + std::string(layer) + "/" + file.filename().string());
                named = true;
                out.push_back("  " + inQuotes(text));
            }
        }
    }
    return out;
}

std::vector<std::string> fixedTexts() {
    tk::HeadlessPlatform platform;
    App app(platform, fs::temp_directory_path());
    qelm::startProgram(app);
    std::set<std::string> listed;
    std::vector<std::string> lines = windowTexts(app.ui, listed);
    const std::vector<std::string> handlers = handlerTexts(app.ui, listed);
    lines.insert(lines.end(), handlers.begin(), handlers.end());
    return lines;
}

std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// The lines of `a` that `b` lacks, in the order of `a`, each as often as `a` holds it more.
std::vector<std::string> missingFrom(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::map<std::string, int> left;
    for (const std::string& line : b) ++left[line];
    std::vector<std::string> out;
    for (const std::string& line : a)
        if (left[line]-- <= 0) out.push_back(line);
    return out;
}

TEST(FixedTexts, ReaderTakesTheLiteralsAsTheCompilerDoes) {
    struct Case {
        const char* what;
        const char* source;
        std::vector<std::string> literals;
    };
    const Case cases[] = {
        {"escapes decoded", R"(f("a\tb\n\"c\" \\ \x41\101");)", {"a\tb\n\"c\" \\ AA"}},
        {"adjacent literals joined",
         "f(\"Exiting will \"\n  // a comment \"no\"\n  \"lose it\", \"Title\");",
         {"Exiting will lose it", "Title"}},
        {"comments and character literals read past", "/* \"x\" */ char q = '\"'; s = \"y\"; // \"z\"", {"y"}},
        {"no include, a raw literal",
         "#include \"app/app.h\"\nauto t = R\"x(a \"quoted\" (text))x\";",
         {"a \"quoted\" (text)"}},
        {"a name ending in R and a digit separator", "int fooR = 1'000; g(fooR, \"z\");", {"z"}},
    };
    for (const Case& c : cases) EXPECT_EQ(literalsOf(c.source), c.literals) << c.what;
}

// The list is sensitive to every caption: one letter changed in any window's caption or any
// control's (an edit's start text aside: setting it runs the program's handlers) changes the
// list in that one line.
TEST(FixedTexts, OneLetterChangedInAnyCaptionChangesItsLine) {
    tk::HeadlessPlatform platform;
    App app(platform, fs::temp_directory_path());
    startProgram(app);
    std::set<std::string> listed;
    const std::vector<std::string> before = windowTexts(app.ui, listed);
    int changed = 0;
    for (tk::Id id = 1; app.ui.exists(id); ++id) {
        const tk::Control& c = app.ui.control(id);
        if (c.text.empty() || tk::isEdit(c.kind)) continue;
        const std::string caption = c.text;
        std::string planted = caption;
        planted.back() = planted.back() == 'x' ? 'y' : 'x';
        app.ui.setText(id, planted);
        const std::vector<std::string> after = windowTexts(app.ui, listed);
        const auto gone = missingFrom(before, after);
        ASSERT_EQ(gone.size(), 1u) << caption;
        EXPECT_NE(gone.front().find(inQuotes(caption)), std::string::npos) << caption;
        app.ui.setText(id, caption);
        ++changed;
    }
    EXPECT_GT(changed, 500);
    EXPECT_EQ(windowTexts(app.ui, listed), before);
}

// The list the program shows today is the list recorded; after a text changed on purpose,
// QELM_WRITE_FIXED_TEXTS=1 writes it again (see the top of this file).
TEST(FixedTexts, EveryTextThePlayerReadsIsTheOneRecorded) {
    const std::vector<std::string> now = fixedTexts();
    ASSERT_GT(now.size(), 1000u);
    if (const char* write = std::getenv("QELM_WRITE_FIXED_TEXTS"); write && std::string_view(write) == "1") {
        std::ofstream out(kListFile, std::ios::binary);
        for (const std::string& line : now) out << line << '\n';
        ASSERT_TRUE(out.good()) << kListFile;
        GTEST_SKIP() << "wrote " << kListFile;
    }
    const std::vector<std::string> recorded = linesOf(kListFile);
    ASSERT_FALSE(recorded.empty()) << kListFile << " is missing or empty";
    if (now == recorded) return;
    std::ostringstream report;
    const auto gone = missingFrom(recorded, now);
    const auto added = missingFrom(now, recorded);
    for (const std::string& line : gone) report << "- " << line << '\n';
    for (const std::string& line : added) report << "+ " << line << '\n';
    if (gone.empty() && added.empty()) report << "the same texts, in another order\n";
    ADD_FAILURE() << "The program's fixed texts differ from " << kListFile.string() << " (- recorded, + the program's):\n"
                  << report.str()
                  << "A text changed on purpose: write the list again with QELM_WRITE_FIXED_TEXTS=1 "
                     "build/tests/qelm_unit_tests --gtest_filter='FixedTexts.*' and commit it with the change.";
}

}  // namespace
}  // namespace qelm::fixed_texts_test
