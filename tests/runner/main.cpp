// qelm-scenario [--fresh-folder DIR] SCRIPT
// Plays SCRIPT against the headless program in the current folder (or in DIR, emptied
// first), then prints "N passed, M failed". Exit status 0 when every check held and the
// script ran to its end.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "scenario.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    fs::path folder = fs::current_path();
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--fresh-folder" && i + 1 < argc) {
            folder = fs::absolute(argv[++i]);
            fs::remove_all(folder);
            fs::create_directories(folder);
        } else if (scriptPath.empty()) {
            scriptPath = a;
        } else {
            std::cerr << "usage: qelm-scenario [--fresh-folder DIR] SCRIPT\n";
            return 2;
        }
    }
    if (scriptPath.empty()) {
        std::cerr << "usage: qelm-scenario [--fresh-folder DIR] SCRIPT\n";
        return 2;
    }
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << scriptPath << "\n";
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto result = qelm::scenario::run(text.str(), folder, fs::absolute(scriptPath).parent_path(), std::cout);
    if (!result.completed) std::cout << "the script did not run to its end\n";
    std::cout << result.passed << " passed, " << result.failed << " failed\n";
    return result.failed == 0 && result.completed ? 0 : 1;
}
