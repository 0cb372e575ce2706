#pragma once
// The scenario runner: plays a script of user actions against the headless program and
// checks what the user would see and what the character state holds.

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace qelm::scenario {

struct Line {
    int number = 0;
    std::vector<std::string> words;  // the command and its arguments, quotes taken off
    std::vector<bool> quoted;        // whether each word was a quoted text
};

struct ParseError {
    int line = 0;
    std::string message;
};

// Splits a script into command lines; syntax errors are collected, not thrown.
std::vector<Line> parse(const std::string& script, std::vector<ParseError>& errors);

struct Result {
    int passed = 0;
    int failed = 0;
    bool completed = false;  // the script ran to its end
};

// Runs the script with the program's working folder `workFolder`; fixtures named by
// `expect file ... same-as` are found in `scriptFolder`. Reports go to `out`.
Result run(const std::string& script, const std::filesystem::path& workFolder,
           const std::filesystem::path& scriptFolder, std::ostream& out);

}  // namespace qelm::scenario
